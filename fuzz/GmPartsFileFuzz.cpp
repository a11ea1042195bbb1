// Fuzz target for the reader of parts files: any bytes must give either
// every figure of a whole file (page objects, owned by the caller, none
// twice) or nothing with a reason, never a crash or a leak.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds a driver that replays the files named
// on the command line or, without arguments, every prefix and every
// single-byte change of a parts file holding the sample page.

#include <cstdint>
#include <cstdlib>
#include <set>

#include "document/GmDocument.h"
#include "document/GmPartsFile.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "../tests/common/TestFigures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegisterTestFigures();
  {
    GmDocument document;  // the figure kinds a page knows
    std::vector<GmObject*> objects;
    std::string problem;
    const bool read = GmPartsFile::ReadBytes(data, size, objects, problem);
    const std::set<GmObject*> distinct(objects.begin(), objects.end());
    if (read == objects.empty() || distinct.size() != objects.size() || distinct.count(nullptr) != 0) std::abort();
    for (GmObject* object : objects) object->DeleteUnclaimed();
  }
  GmModelManager::DestroyInstance();
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include "FuzzReplay.h"
#include "FuzzSamplePage.h"

int main(int argc, char** argv) {
  RegisterTestFigures();
  std::vector<std::uint8_t> sample;
  {
    GmDocument document;
    AddSampleObjects();
    const std::vector<GmObject*> page = GmModelManager::GetInstance().GetDatabase().GetObjects();
    sample = GmPartsFile::Bytes(std::vector<GkObject*>(page.begin(), page.end()));
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return RunFuzzReplay(argc, argv, sample);
}

#endif
