#pragma once
// The pages the benchmarks run on: n empty groups side by side (flat),
// n / 10 groups of nine empty groups (nested) — the only objects files
// hold yet — or n small named boxes, figures that store a little more.

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/common/TestFigures.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"

enum PageShape { kFlat = 0, kNested = 1, kBoxes = 2 };

inline GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }

/// The top-level objects of a page of n objects.
inline std::vector<GmObject*> MakeObjects(int n, PageShape shape) {
  std::vector<GmObject*> objects;
  switch (shape) {
    case kFlat:
      for (int i = 0; i < n; ++i) objects.push_back(new GmGroup);
      break;
    case kNested:
      for (int i = 0; i < n / 10; ++i) {
        auto* outer = new GmGroup;
        for (int j = 0; j < 9; ++j) outer->AddMember(new GmGroup);
        objects.push_back(outer);
      }
      break;
    case kBoxes:
      RegisterTestFigures();
      for (int i = 0; i < n; ++i) {
        auto* box = new TestBox("box", {0, 0, 1000, 500});
        box->Move(i % 200 * 100, i / 200 * 100);
        objects.push_back(box);
      }
      break;
  }
  return objects;
}

inline void FillPage(int n, PageShape shape) {
  for (GmObject* object : MakeObjects(n, shape)) Page().AddObject(object, false);
}

/// The benchmark's arguments: the number of objects, then the shape.
inline void PageSizes(benchmark::internal::Benchmark* b, std::initializer_list<PageShape> shapes) {
  for (const PageShape shape : shapes) {
    for (const int n : {1000, 10000, 100000}) b->Args({n, shape});
  }
  b->Unit(benchmark::kMillisecond);
}

/// Reports the time per object ("per_object"), which linear operations
/// keep as pages grow.
inline void ReportPerObject(benchmark::State& state) {
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
