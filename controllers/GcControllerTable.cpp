/*
 * Builds each controller kind lazily from its registered creator, caches it by kind, and
 * terminates every cached controller before deleting it.
 */
#include "controllers/GcControllerTable.h"

#include "controllers/GcController.h"

GcControllerTable::~GcControllerTable() { Clear(); }

void GcControllerTable::SetCreator(int kind, Creator creator) { creators_[kind] = std::move(creator); }

std::unique_ptr<GcController> GcControllerTable::CreateController(int kind) {
  const auto it = creators_.find(kind);
  // An empty std::function yields null here instead of throwing bad_function_call.
  return it == creators_.end() || !it->second ? nullptr : it->second();
}

GcController* GcControllerTable::GetController(int kind) {
  if (const auto it = controllers_.find(kind); it != controllers_.end()) return it->second.get();
  std::unique_ptr<GcController> controller = CreateController(kind);
  if (!controller) return nullptr;
  GcController* raw = controller.get();
  // The controller is stored before Initialize, so a GetController call for the same kind made
  // during Initialize finds it instead of building a second one.
  controllers_.emplace(kind, std::move(controller));
  raw->Initialize(0);
  return raw;
}

int GcControllerTable::GetKind(const GcController* controller) const {
  for (const auto& [kind, owned] : controllers_) {
    if (owned.get() == controller) return kind;
  }
  // 0 is never a real kind, because kinds start at 1.
  return 0;
}

void GcControllerTable::Clear() {
  // Every controller is terminated before any of them is destroyed.
  for (auto& [kind, controller] : controllers_) controller->Terminate(0);
  controllers_.clear();
}
