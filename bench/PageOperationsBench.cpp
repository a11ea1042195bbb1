// Whole-page operations as the editor meets them, on pages of 1,000 to
// 100,000 objects: empty groups side by side (flat) or groups of nine
// inside groups (nested), the only objects files hold yet. Every
// benchmark reports its time per object ("per_object"); linear operations
// keep that figure as pages grow.

#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCount.h"
#include "BenchEditor.h"
#include "PageShapes.h"
#include "controllers/GcControllerManager.h"
#include "document/GmDocument.h"

namespace {

/// Deletes what earlier steps discarded, outside the timed part.
void DeleteDiscarded() { GmModelManager::GetInstance().GetFactory().OnIdle(); }

void Sizes(benchmark::internal::Benchmark* b) { PageSizes(b, {kFlat, kNested}); }

// Opening a file the way the editor does, to a page ready to be painted,
// with the allocations it makes per object.
void BM_OpenPage(benchmark::State& state) {
  Editor editor;
  const std::string path = editor.PathOf("page.qgd");
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  if (!editor.App().GetDocument().OnSaveDocument(path)) state.SkipWithError("cannot save the page");
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    if (!editor.App().OpenFile(path)) state.SkipWithError("cannot open the page");
    allocations += AllocationCount() - before;
    state.PauseTiming();
    DeleteDiscarded();
    state.ResumeTiming();
  }
  ReportPerObject(state);
  state.counters["allocs_per_object"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenPage)->Apply(Sizes);

// Undo of the last change with the document listening.
void BM_Undo(benchmark::State& state) {
  Editor editor;
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    Page().TakeSnapshot();
    DeleteDiscarded();
    state.ResumeTiming();
    Page().Undo();
  }
  ReportPerObject(state);
}
BENCHMARK(BM_Undo)->Apply(Sizes);

// Adding n objects one by one without undo (a paste of many, a script).
void BM_AddObjects(benchmark::State& state) {
  Editor editor;
  for (auto _ : state) {
    state.PauseTiming();
    GmModelManager::GetInstance().ClearModel();
    DeleteDiscarded();
    const std::vector<GmObject*> objects = MakeObjects(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
    state.ResumeTiming();
    for (GmObject* object : objects) Page().AddObject(object, false);
  }
  ReportPerObject(state);
}
BENCHMARK(BM_AddObjects)->Apply(Sizes);

// Moving one group that holds n objects.
void BM_MoveGroup(benchmark::State& state) {
  Editor editor;
  auto* group = new GmGroup;
  for (GmObject* object : MakeObjects(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)))) {
    group->AddMember(object);
  }
  Page().AddObject(group, false);
  for (auto _ : state) group->Move(10, 10);
  ReportPerObject(state);
}
BENCHMARK(BM_MoveGroup)->Apply(Sizes);

// Changing the school type brings every object to it.
void BM_SchoolType(benchmark::State& state) {
  Editor editor;
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  int type = 2;
  for (auto _ : state) {
    Page().SetSchoolType(type);
    type = 5 - type;
  }
  ReportPerObject(state);
}
BENCHMARK(BM_SchoolType)->Apply(Sizes);

// Select all: every object of the page updated, then added to the selection.
void BM_SelectAll(benchmark::State& state) {
  Editor editor;
  FillPage(static_cast<int>(state.range(0)), static_cast<PageShape>(state.range(1)));
  GcSelection& selection = GcControllerManager::GetInstance().GetSelection();
  for (auto _ : state) {
    selection.Clear();
    for (GmObject* object : Page().GetObjects()) {
      object->Update();
      selection.Add(object);
    }
  }
  ReportPerObject(state);
}
BENCHMARK(BM_SelectAll)->Apply(Sizes);

}  // namespace
