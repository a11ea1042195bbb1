// The page snapshot runs before every change the user makes, so its cost
// as pages grow is what the editor feels.

#include <benchmark/benchmark.h>

#include "model/GmFigure.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"
#include "platform/GkSurface.h"

namespace {

/// A figure with a little geometry of its own, like a segment.
class BenchSegment : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  GkPoint from{0, 0}, to{1000, 500};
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

const GkClassInfo BenchSegment::kClassInfo{"BenchSegment", 100, &GmFigure::kClassInfo,
                                           []() -> GkObject* { return new BenchSegment; }};

void BM_TakeSnapshot(benchmark::State& state) {
  GkClassRegistry::Register(BenchSegment::kClassInfo);
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  for (int i = 0; i < state.range(0); ++i) {
    auto* segment = new BenchSegment;
    segment->Move(i % 200 * 100, i / 200 * 100);
    page.AddObject(segment, FALSE);
  }
  for (auto _ : state) page.TakeSnapshot();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  page.Clear();
  GmModelManager::GetInstance().GetFactory().OnIdle();
}
BENCHMARK(BM_TakeSnapshot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
