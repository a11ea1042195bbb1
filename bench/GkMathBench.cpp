// Curve generation runs on every redraw of a curve figure and the crossing
// on every mouse move of the tools that use it.

#include <benchmark/benchmark.h>

#include <vector>

#include "support/GkMath.h"

namespace {

// A wavy polyline across an A4 page, no two consecutive points equal.
std::vector<GkPoint> WavyPoints(int n) {
  std::vector<GkPoint> pts;
  pts.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) pts.push_back({1000 + i * 190, 15000 + ((i % 4) - 2) * 2300 + i * 7});
  return pts;
}

void BM_MakeSplinePoints(benchmark::State& state) {
  const std::vector<GkPoint> pts = WavyPoints(static_cast<int>(state.range(0)));
  std::vector<GkPoint> out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        GkMath::MakeSplinePoints(pts.data(), static_cast<int>(pts.size()), out));
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MakeSplinePoints)->Arg(10)->Arg(100);

void BM_MakeBezierPoints(benchmark::State& state) {
  const std::vector<GkPoint> pts = WavyPoints(static_cast<int>(state.range(0)));
  std::vector<GkPoint> out;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        GkMath::MakeBezierPoints(pts.data(), static_cast<int>(pts.size()), out));
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MakeBezierPoints)->Arg(100);

void BM_GetCrossPoint(benchmark::State& state) {
  GkPoint p1{1200, 3400};
  const GkPoint p2{18000, 21000};
  const GkPoint p3{2000, 25000};
  const GkPoint p4{17500, 2600};
  for (auto _ : state) {
    benchmark::DoNotOptimize(p1);  // keep the call from being hoisted
    benchmark::DoNotOptimize(GkMath::GetCrossPoint(p1, p2, p3, p4));
  }
}
BENCHMARK(BM_GetCrossPoint);

}  // namespace
