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

#include "app/GmDocument.h"
#include "model/GmFigure.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "platform/GkMessage.h"
#include "platform/GkSurface.h"

namespace {

/// A segment as figures store themselves: the figure part and two points.
class FuzzSegment : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  GkPoint from, to{100, 100};
  void Render(int, const GmPreview& preview, GkSurface* s) override {
    s->MoveTo(PlacePoint(from.x, from.y, preview));
    s->LineTo(PlacePoint(to.x, to.y, preview));
  }
  void Serialize(GkArchive& ar) override {
    GmFigure::Serialize(ar);
    if (ar.IsStoring()) {
      ar << from.x << from.y << to.x << to.y;
    } else {
      ar >> from.x >> from.y >> to.x >> to.y;
    }
  }
};

const GkClassInfo FuzzSegment::kClassInfo{"FuzzSegment", 100, &GmFigure::kClassInfo,
                                          []() -> GkObject* { return new FuzzSegment; }};

class Silent final : public GkMessageSink {
 public:
  int Show(std::string_view, UINT style) override { return GkSafeAnswer(style); }
};

void Prepare() {
  static Silent silent;
  GkSetMessageSink(&silent);
  GkClassRegistry::Register(FuzzSegment::kClassInfo);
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

#include <fstream>
#include <iterator>
#include <vector>

#include "model/GmGroup.h"

namespace {

std::vector<std::uint8_t> SampleInput() {
  Prepare();
  std::vector<std::uint8_t> bytes;
  {
    GmDocument document;
    GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
    auto* group = new GmGroup;
    group->AddMember(new FuzzSegment);
    auto* inner = new GmGroup;
    inner->AddMember(new FuzzSegment);
    group->AddMember(inner);
    page.AddObject(new FuzzSegment, FALSE);
    page.AddObject(group, FALSE);
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    document.Serialize(ar);
    bytes = stream.Bytes();
    GmModelManager::GetInstance().ClearModel();
  }
  GmModelManager::DestroyInstance();
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    const std::vector<std::uint8_t> sample = SampleInput();
    for (std::size_t n = 0; n <= sample.size(); ++n) LLVMFuzzerTestOneInput(sample.data(), n);
    for (std::size_t i = 0; i < sample.size(); ++i) {
      std::vector<std::uint8_t> changed = sample;
      changed[i] ^= 0xFF;
      LLVMFuzzerTestOneInput(changed.data(), changed.size());
    }
    std::printf("%zu inputs\n", 2 * sample.size() + 1);
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  return 0;
}

#endif
