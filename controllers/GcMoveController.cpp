#include "controllers/GcMoveController.h"

#include <algorithm>
#include <utility>

#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"

bool GcMoveController::IsEnabled() { return GcControllerManager::GetInstance().GetSelection().GetCount() > 0; }

std::vector<GmObject*> GcMoveController::Restack(const std::vector<GmObject*>& stack,
                                                 const std::unordered_set<const GmObject*>& moving, Move move) {
  const auto moves = [&moving](const GmObject* o) { return moving.count(o) != 0; };
  std::vector<GmObject*> order = stack;
  switch (move) {
    case Move::kToTop:
      std::stable_partition(order.begin(), order.end(), [&](const GmObject* o) { return !moves(o); });
      break;
    case Move::kToBottom:
      std::stable_partition(order.begin(), order.end(), moves);
      break;
    case Move::kUp:
      // From the top down, so each passes the object that stays above it;
      // one held under another that cannot move stays too.
      for (std::size_t i = order.size(); i-- > 1;) {
        if (moves(order[i - 1]) && !moves(order[i])) std::swap(order[i - 1], order[i]);
      }
      break;
    case Move::kDown:
      for (std::size_t i = 1; i < order.size(); ++i) {
        if (moves(order[i]) && !moves(order[i - 1])) std::swap(order[i - 1], order[i]);
      }
      break;
  }
  return order;
}

void GcMoveController::Activate() {
  GcNeutralController::Activate();
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  const std::vector<GmObject*> stack = page.GetObjects();
  const std::vector<GmObject*>& selected = GcControllerManager::GetInstance().GetSelection().GetObjects();
  const std::vector<GmObject*> order = Restack(stack, {selected.begin(), selected.end()}, move_);
  const auto first = std::mismatch(stack.begin(), stack.end(), order.begin()).second;
  if (first == order.end()) return;
  page.TakeSnapshot();
  // Lifting every object from the first changed place up, in the new
  // order, leaves the page in that order.
  for (auto it = first; it != order.end(); ++it) page.MoveObjectToTop(*it);
}
