// The page snapshot runs before every change the user makes, so its cost
// as pages grow is what the editor feels. Beside it, a plain copy of the
// same bytes: the memory bandwidth the snapshot is measured against; and a
// step of the undo history as the editor takes it, action after action,
// with the memory the history keeps beside its cap.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "PageShapes.h"
#include "platform/GkArchive.h"

namespace {

/// The page as the snapshot stores it.
std::vector<std::uint8_t> PageBytes() {
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  Page().Serialize(ar);
  return stream.Bytes();
}

void Report(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  ReportPerObject(state);
}

void Sizes(benchmark::internal::Benchmark* b) { PageSizes(b, {kFlat, kNested, kBoxes}); }

// The snapshot of a page that does not change (the history then keeps one
// step for the two), with idle time after it.
void BM_TakeSnapshot(benchmark::State& state) {
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  const std::size_t bytes = PageBytes().size();
  for (auto _ : state) {
    Page().TakeSnapshot();
    GmModelManager::GetInstance().GetFactory().OnIdle();
  }
  Report(state, bytes);
  GmModelManager::DestroyInstance();
}
BENCHMARK(BM_TakeSnapshot)->Apply(Sizes);

// One action's history step: the page written as a new step (the oldest
// going once the history is full), then one object moved. The history's
// memory stays within its cap of 64 MB; "history_bytes" shows what it keeps.
void BM_HistoryStep(benchmark::State& state) {
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  constexpr std::size_t kCap = std::size_t{64} << 20;
  Page().SetUndoLimits(GmUndoHistory::kDefaultLevels, kCap);
  GmObject* moved = Page().GetObjects().front();
  const std::size_t bytes = PageBytes().size();
  for (auto _ : state) {
    Page().TakeSnapshot();
    moved->Move(1, 0);
  }
  const GmUndoHistory& history = Page().GetUndoHistory();
  state.counters["step_bytes"] = static_cast<double>(bytes);
  state.counters["history_bytes"] = static_cast<double>(history.MemoryUsed());
  state.counters["steps_kept"] = static_cast<double>(history.UndoCount());
  if (history.MemoryUsed() > kCap && history.UndoCount() > 1) state.SkipWithError("the history outgrew its cap");
  Report(state, bytes);
  GmModelManager::DestroyInstance();
}
BENCHMARK(BM_HistoryStep)->Apply([](benchmark::internal::Benchmark* b) {
  for (const PageShape shape : {kFlat, kNested, kBoxes}) {
    for (const int n : {1000, 10000}) b->Args({n, shape});
  }
  b->Unit(benchmark::kMillisecond);
});

// A plain copy of as many bytes as the snapshot stores.
void BM_CopySnapshotBytes(benchmark::State& state) {
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  const std::vector<std::uint8_t> bytes = PageBytes();
  GmModelManager::DestroyInstance();
  std::vector<std::uint8_t> copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
  Report(state, bytes.size());
}
BENCHMARK(BM_CopySnapshotBytes)->Apply(Sizes);

}  // namespace
