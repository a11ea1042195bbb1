// The page snapshot runs before every change the user makes, so its cost
// as pages grow is what the editor feels.

#include <benchmark/benchmark.h>

#include "../tests/common/TestFigures.h"
#include "model/GmModelManager.h"

namespace {

void BM_TakeSnapshot(benchmark::State& state) {
  RegisterTestFigures();
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  for (int i = 0; i < state.range(0); ++i) {
    auto* box = new TestBox("box", {0, 0, 1000, 500});
    box->Move(i % 200 * 100, i / 200 * 100);
    page.AddObject(box, false);
  }
  for (auto _ : state) page.TakeSnapshot();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  page.Clear();
  GmModelManager::GetInstance().GetFactory().OnIdle();
}
BENCHMARK(BM_TakeSnapshot)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
