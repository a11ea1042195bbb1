// A full worksheet of shapes: repainting it at 150% happens on every
// scroll and every change the user makes, and a hover hit test runs each
// time the pointer rests. 1,000 filled circles and 1,000 polygons
// (patterned, plain and unfilled) spread over the A4 page.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "BenchApplication.h"
#include "figures/GmEllipse.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmPolygon.h"
#include "model/GmModelManager.h"
#include "platform/qt/GkPainterSurface.h"

namespace {

constexpr int kPageWidth = 21000;
constexpr int kPageHeight = 29700;

/// The page: the circles first (at the bottom), the polygons over them. A
/// page of its own, kept to the end, so other benchmarks' pages stay apart.
GmObjectDatabase& ShapePage() {
  static GmObjectDatabase* made = nullptr;
  if (made != nullptr) return *made;
  made = new GmObjectDatabase;
  GmObjectDatabase& page = *made;
  BenchApplication();
  RegisterFigureKinds();
  GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  std::mt19937 random(15);
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int i = 0; i < 1000; ++i) {
    auto* circle = static_cast<GmEllipse*>(factory.CreateObject(kKindEllipse));
    const int r = uniform(200, 1200);
    const int cx = uniform(r, kPageWidth - r);
    const int cy = uniform(r, kPageHeight - r);
    circle->SetFillColor(GkRgb(uniform(0, 255), uniform(0, 255), uniform(0, 255)));
    if (i % 4 == 0) circle->SetFillPattern(uniform(557, 573));
    circle->SetEllipse(cx, cy, cx + r, cy + r);
    page.AddObject(circle, false);
  }
  for (int i = 0; i < 1000; ++i) {
    auto* polygon = static_cast<GmPolygon*>(factory.CreateObject(kKindPolygon));
    const int n = uniform(3, 8);
    const int size = uniform(300, 2000);
    const int cx = uniform(size, kPageWidth - size);
    const int cy = uniform(size, kPageHeight - size);
    std::vector<GkPoint> vertices;
    for (int k = 0; k < n; ++k) vertices.push_back({cx + uniform(-size, size), cy + uniform(-size, size)});
    if (i % 3 != 2) polygon->SetFillColor(GkRgb(uniform(0, 255), uniform(0, 255), uniform(0, 255)));
    if (i % 3 == 0) polygon->SetFillPattern(uniform(557, 573));
    polygon->SetLineStyle(i % 5 == 0 ? 2 : 1);
    polygon->SetVertices(vertices);
    page.AddObject(polygon, false);
  }
  return page;
}

void BM_RepaintShapePageAt150(benchmark::State& state) {
  GmObjectDatabase& page = ShapePage();
  const GkMapping mapping = GkMapping::ForPage(96, 1.5);
  const GkPoint corner = mapping.LPtoDP({kPageWidth, kPageHeight});
  GkImageSurface surface({corner.x, corner.y}, mapping);
  for (auto _ : state) {
    page.Draw(&surface, kRenderScreen);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RepaintShapePageAt150)->Unit(benchmark::kMillisecond);

/// Hover over points spread across the page, one per iteration.
void BM_HoverHitTest(benchmark::State& state) {
  GmObjectDatabase& page = ShapePage();
  std::vector<GkPoint> points;
  for (int y = 500; y < kPageHeight; y += 2300) {
    for (int x = 700; x < kPageWidth; x += 1900) points.push_back({x, y});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const GkPoint p = points[i++ % points.size()];
    benchmark::DoNotOptimize(page.HitTestObject(p.x, p.y));
  }
}
BENCHMARK(BM_HoverHitTest)->Unit(benchmark::kMillisecond);

/// The costliest hover: a point no figure covers but many figures' bounds
/// hold, so every one of them is tested twice (exact, then loose).
void BM_HoverMissingEverything(benchmark::State& state) {
  GmObjectDatabase& page = ShapePage();
  GkPoint worst;
  std::size_t most = 0;
  for (int y = 300; y < kPageHeight; y += 600) {
    for (int x = 300; x < kPageWidth; x += 600) {
      std::size_t holding = 0;
      for (GmObject* object : page.GetObjects()) holding += object->HitTestBounds(x, y) ? 1 : 0;
      if (holding > most && page.HitTestObject(x, y) == nullptr) {
        most = holding;
        worst = {x, y};
      }
    }
  }
  state.counters["bounds holding it"] = static_cast<double>(most);
  for (auto _ : state) benchmark::DoNotOptimize(page.HitTestObject(worst.x, worst.y));
}
BENCHMARK(BM_HoverMissingEverything)->Unit(benchmark::kMillisecond);

}  // namespace
