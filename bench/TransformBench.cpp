// The edit commands on a full selection: 1,000 polygons selected with
// "select all", flipped or turned by a quarter as the menu does it (one
// undo snapshot of the page included), in time per figure ("per_object").

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "BenchEditor.h"
#include "PageShapes.h"
#include "controllers/GcControllerManager.h"
#include "figures/GmPolygon.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"

namespace {

/// n polygons of three to eight vertices over the page, all selected.
void SelectedPolygons(int n) {
  GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  std::mt19937 random(18);
  auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int i = 0; i < n; ++i) {
    auto* polygon = static_cast<GmPolygon*>(factory.CreateObject(kKindPolygon));
    const int cx = uniform(2000, 19000);
    const int cy = uniform(2000, 27000);
    std::vector<GkPoint> vertices;
    for (int k = uniform(3, 8); k > 0; --k) vertices.push_back({cx + uniform(-1500, 1500), cy + uniform(-1500, 1500)});
    polygon->SetVertices(vertices);
    Page().AddObject(polygon, false);
  }
  GcControllerManager::GetInstance().OnCommand(kCmdSelectAll);
}

void RunCommand(benchmark::State& state, UINT command) {
  Editor editor;
  const int n = static_cast<int>(state.range(0));
  SelectedPolygons(n);
  GcControllerManager& controllers = GcControllerManager::GetInstance();
  if (controllers.GetSelection().GetCount() != n) state.SkipWithError("the figures are not selected");
  for (auto _ : state) {
    if (!controllers.OnCommand(command)) state.SkipWithError("the command is not available");
  }
  ReportPerObject(state);
}

void BM_FlipSelection(benchmark::State& state) { RunCommand(state, kCmdFlipHorizontal); }
BENCHMARK(BM_FlipSelection)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RotateSelectionLeft90(benchmark::State& state) { RunCommand(state, kCmdRotateLeft90); }
BENCHMARK(BM_RotateSelectionLeft90)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
