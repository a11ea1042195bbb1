// Styled outlines are redrawn on every repaint of every dashed figure, and
// each dash is its own stroke.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/GkNullSurface.h"
#include "support/GkDraw.h"

namespace {

// A zig-zag across an A4 page, no two consecutive points equal.
std::vector<GkPoint> ZigZag(int n) {
  std::vector<GkPoint> pts;
  pts.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) pts.push_back({1000 + i * 190, 15000 + ((i % 2) ? 2300 : -2300) + i * 7});
  return pts;
}

void BM_DrawStyledPolyline(benchmark::State& state) {
  const std::vector<GkPoint> pts = ZigZag(100);
  const int style = static_cast<int>(state.range(0));
  GkNullSurface surface;
  for (auto _ : state) {
    GkDraw::DrawStyledPolyline(surface, pts.data(), static_cast<int>(pts.size()), style, 25);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawStyledPolyline)->Arg(1)->Arg(3)->Arg(5);

}  // namespace
