// A paint fill the size of the page over a worksheet of 200 lines and 200
// circles: its region is worked out again whenever a figure meeting it
// changes, so a drag over a filled sheet pays this every step. Target:
// 60 ms in Release.

#include <benchmark/benchmark.h>

#include <random>

#include "BenchApplication.h"
#include "figures/GmEllipse.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmLine.h"
#include "figures/GmPaint.h"
#include "model/GmModelManager.h"
#include "model/GmObjectDatabase.h"

namespace {

constexpr int kPageWidth = 21000;
constexpr int kPageHeight = 29700;

/// The sheet on the program's page (fills walk that one), with the fill on
/// top, clicked between the figures.
GmPaint& FilledSheet() {
  static GmPaint* fill = nullptr;
  if (fill != nullptr) return *fill;
  BenchApplication();
  RegisterFigureKinds();
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  page.Clear();
  std::mt19937 random(20);
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int i = 0; i < 200; ++i) {
    auto* line = static_cast<GmLine*>(factory.CreateObject(kKindLine));
    const int cx = uniform(1000, kPageWidth - 1000);
    const int cy = uniform(1000, kPageHeight - 1000);
    line->SetPoints(cx - uniform(0, 3000), cy - uniform(0, 3000), cx + uniform(0, 3000), cy + uniform(0, 3000));
    page.AddObject(line, false);
  }
  for (int i = 0; i < 200; ++i) {
    auto* circle = static_cast<GmEllipse*>(factory.CreateObject(kKindEllipse));
    const int r = uniform(200, 1500);
    const int cx = uniform(r, kPageWidth - r);
    const int cy = uniform(r, kPageHeight - r);
    if (i % 2 == 0) circle->SetFillColor(GkRgb(uniform(0, 255), uniform(0, 255), uniform(0, 255)));
    circle->SetEllipse(cx, cy, cx + r, cy + r);
    page.AddObject(circle, false);
  }
  fill = static_cast<GmPaint*>(factory.CreateObject(kKindPaint));
  fill->SetPaint(0, 0, kPageWidth, kPageHeight, kPageWidth / 2, kPageHeight / 2);
  page.AddObject(fill, false);
  return *fill;
}

void BM_ComputePaintRegionOfAPageSizedFill(benchmark::State& state) {
  GmPaint& fill = FilledSheet();
  for (auto _ : state) {
    fill.ComputePaintRegion();
    benchmark::DoNotOptimize(fill.GetRegion().IsEmpty());
  }
}
BENCHMARK(BM_ComputePaintRegionOfAPageSizedFill)->Unit(benchmark::kMillisecond);

}  // namespace
