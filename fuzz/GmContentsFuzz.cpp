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
#include <vector>

#include "figures/GmArc.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmRectangle.h"
#include "figures/GmSector.h"
#include "figures/GmSolidEllipse.h"
#include "figures/GmSplineCurve.h"
#include "model/GmGroup.h"

namespace {

std::vector<std::uint8_t> SampleInput() {
  Prepare();
  std::vector<std::uint8_t> bytes;
  {
    GmDocument document;
    GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
    auto* group = new GmGroup;
    group->AddMember(new TestBox);
    auto* inner = new GmGroup;
    inner->AddMember(new TestBox);
    group->AddMember(inner);
    page.AddObject(new TestBox, false);
    page.AddObject(group, false);
    // The figures with arrow heads and point lists of their own.
    auto* line = new GmLine;
    line->SetArrowHeadType(1, 4);
    line->SetPoints(0, 0, 300, 500);
    page.AddObject(line, false);
    auto* polyline = new GmPolyline;
    polyline->SetVertices({{0, 0}, {100, 0}, {100, 100}});
    page.AddObject(polyline, false);
    auto* curve = new GmSplineCurve;  // a Bezier segment: 21 samples
    curve->SetVertices({{0, 0}, {100, 50}});
    page.AddObject(curve, false);
    // Polygons, and the ellipse family with its outlines, centre fields
    // and label (small arcs: a whole ellipse would make the sample long).
    auto* polygon = new GmSolidEllipse;
    polygon->SetVertices({{0, 0}, {100, 0}, {100, 100}});
    page.AddObject(polygon, false);
    auto* rectangle = new GmRectangle;
    rectangle->SetRect(0, 0, 100, 50);
    page.AddObject(rectangle, false);
    auto* arc = new GmArc;  // three degrees: three points
    arc->SetArc(0, 0, 100, 100, 100, 0, 100, -6);
    arc->SetLabel("O");
    page.AddObject(arc, false);
    auto* sector = new GmSector;
    sector->SetArc(0, 0, 100, 100, 100, 0, 100, -4);
    page.AddObject(sector, false);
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

int main(int argc, char** argv) { return RunFuzzReplay(argc, argv, SampleInput()); }

#endif
