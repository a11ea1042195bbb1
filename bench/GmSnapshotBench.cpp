// The page snapshot runs before every change the user makes, so its cost
// as pages grow is what the editor feels. Beside it, a plain copy of the
// same bytes: the memory bandwidth the snapshot is measured against.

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

// The snapshot with the deletion of the one it replaces (at the next idle
// time in the editor).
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
