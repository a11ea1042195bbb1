// Fuzz target for the reader of a document's "Contents" stream: header,
// embedded items and the page with nested groups. Any input must end in a
// successful read or a refusal, never in a crash, a leak or a page that is
// half replaced.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds a driver that replays the files named
// on the command line or, without arguments, every prefix and every
// single-byte change of a built-in sample document.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "document/GmDocument.h"
#include "../tests/common/TestFigures.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "platform/GkMessage.h"

namespace {

class Silent final : public GkMessageSink {
 public:
  int Show(std::string_view, UINT style) override { return GkSafeAnswer(style); }
};

void Prepare() {
  static Silent silent;
  GkSetMessageSink(&silent);
  RegisterTestFigures();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Prepare();
  {
    GmDocument document;
    GkMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    GkArchive ar(stream, GkArchive::kLoading);
    try {
      document.Serialize(ar);
    } catch (const GkArchiveException&) {
    } catch (const GmDocument::HeaderRefused&) {
    }
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include "FuzzReplay.h"
#include "SampleContents.h"

int main(int argc, char** argv) {
  Prepare();
  return RunFuzzReplay(argc, argv, SampleContents());
}

#endif
