// Fuzz target for pasting figures another program put on the clipboard:
// whatever the bytes, the paste yields page objects only, all of them or
// none, and what it yields can go onto the page and move there without a
// crash or a leak.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds a driver that replays the files named
// on the command line or, without arguments, every prefix and every
// single-byte change of a built-in sample clipboard.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "../tests/common/TestFigures.h"
#include "controllers/GcPageClipboard.h"
#include "figures/GmFigureKinds.h"
#include "model/GmModelManager.h"
#include "platform/testing/GkMemoryClipboard.h"

namespace {

void Prepare() {
  RegisterFigureKinds();
  RegisterTestFigures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Prepare();
  {
    GkMemoryClipboard system;
    system.entries = {{std::string(GcPageClipboard::kFormatName), std::vector<std::uint8_t>(data, data + size)}};
    GcPageClipboard clipboard;
    clipboard.Register();
    GcObjectList objects;
    const bool pasted = clipboard.Paste(objects);
    if (pasted == objects.empty()) std::abort();
    GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
    for (GkObject* element : objects) {
      auto* object = dynamic_cast<GmObject*>(element);
      if (object == nullptr || !page.AddObject(object, false)) std::abort();
      object->Move(400, 400);
    }
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include <vector>

#include "FuzzReplay.h"
#include "FuzzSamplePage.h"

namespace {

/// What the selection tool copies from the sample page, all of it.
std::vector<std::uint8_t> SampleInput() {
  Prepare();
  std::vector<std::uint8_t> bytes;
  {
    AddSampleObjects();
    const std::vector<GmObject*> objects = GmModelManager::GetInstance().GetDatabase().GetObjects();
    const GcObjectList copied(objects.begin(), objects.end());
    GkMemoryClipboard system;
    GcPageClipboard clipboard;
    clipboard.Register();
    clipboard.Copy(copied);
    bytes = system.entries.at(0).data;
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return bytes;
}

}  // namespace

int main(int argc, char** argv) { return RunFuzzReplay(argc, argv, SampleInput()); }

#endif
