// The construction tools on a full page: picking a side walks the page
// from the top for the figure under the click, and every pointer move in
// the last phase recomputes and redraws the line under way. 1,000 lines
// spread over the A4 page, the side to pick at the bottom of the stack
// (the longest walk).

#include <benchmark/benchmark.h>

#include <random>

#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerManager.h"
#include "controllers/GcDrawParallelLineController.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmLine.h"
#include "model/GmModelManager.h"
#include "platform/GkNullSurface.h"
#include "resources/PlotwiseCommands.h"
#include "views/GvViewManager.h"

namespace {

constexpr int kPageWidth = 21000;
constexpr int kPageHeight = 29700;

/// The parallel tool active on a page of lines; the side to pick runs
/// from (1000, 1000) to (20000, 1000), under all the others.
class LinePage {
 public:
  LinePage() {
    RegisterFigureKinds();
    GcControllerManager& controllers = GcControllerManager::GetInstance();
    RegisterControllerKinds(controllers.GetControllerTable());
    controllers.Start();
    Add({1000, 1000}, {20000, 1000});
    std::mt19937 random(17);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 1; i < 1000; ++i) {
      Add({uniform(0, kPageWidth), uniform(3000, kPageHeight)}, {uniform(0, kPageWidth), uniform(3000, kPageHeight)});
    }
    controllers.OnCommand(kCmdDrawParallel);
  }
  ~LinePage() {
    GcControllerManager::GetInstance().Stop();
    GcControllerManager::DestroyInstance();
    GmModelManager::GetInstance().GetDatabase().Clear();
    GmModelManager::GetInstance().GetFactory().OnIdle();
  }
  LinePage(const LinePage&) = delete;
  LinePage& operator=(const LinePage&) = delete;

  static GcSideLineController& Tool() {
    return *dynamic_cast<GcSideLineController*>(GcControllerManager::GetInstance().GetActiveController());
  }
  GkSurface* Surface() { return &surface_; }

 private:
  static void Add(GkPoint a, GkPoint b) {
    auto* line = static_cast<GmLine*>(GmModelManager::GetInstance().GetFactory().CreateObject(kKindLine));
    line->SetPoints(a.x, a.y, b.x, b.y);
    GmModelManager::GetInstance().GetDatabase().AddObject(line, false);
  }

  GkNullSurface surface_;
};

// A click that picks the bottom side, then "back one step" drops it.
void BM_PickSideUnderAThousandLines(benchmark::State& state) {
  LinePage page;
  GvViewManager& views = GvViewManager::GetInstance();
  for (auto _ : state) {
    views.Click(10000, 1000, 0, page.Surface());
    if (LinePage::Tool().GetPhase() != 2) state.SkipWithError("the side was not picked");
    LinePage::Tool().OnStepBack();
  }
}
BENCHMARK(BM_PickSideUnderAThousandLines)->Unit(benchmark::kMicrosecond);

// Phase 3: the end follows the pointer along the parallel.
void BM_ParallelFollowsThePointer(benchmark::State& state) {
  LinePage page;
  GvViewManager& views = GvViewManager::GetInstance();
  views.Click(10000, 1000, 0, page.Surface());
  views.Click(5000, 2000, 0, page.Surface());
  if (LinePage::Tool().GetPhase() != 3) state.SkipWithError("not in phase 3");
  int x = 0;
  for (auto _ : state) {
    x = (x + 137) % kPageWidth;
    views.Hover(x, 2300, 0, page.Surface());
    benchmark::DoNotOptimize(LinePage::Tool().GetEnd());
  }
}
BENCHMARK(BM_ParallelFollowsThePointer)->Unit(benchmark::kMicrosecond);

}  // namespace
