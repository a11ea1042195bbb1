#pragma once
// The stacking-order commands: "最前面", "最背面", "前面" and "背面" move
// the selected objects to the top, to the bottom, one step up or one step
// down, keeping their order among themselves, in one undo step (none when
// the order stays as it was). Afterwards the controller behaves as the
// selection tool.

#include <unordered_set>
#include <vector>

#include "controllers/GcNeutralController.h"

class GcMoveController : public GcNeutralController {
 public:
  enum class Move { kToTop, kToBottom, kUp, kDown };

  /// Something is selected.
  bool IsEnabled() override;
  /// The selection tool's activation, then the move.
  void Activate() override;

  /// The stacking order (first at the bottom) after the objects in moving
  /// are moved; one step up or down passes one object that stays.
  static std::vector<GmObject*> Restack(const std::vector<GmObject*>& stack,
                                        const std::unordered_set<const GmObject*>& moving, Move move);

 protected:
  explicit GcMoveController(Move move) : move_(move) {}

 private:
  Move move_;
};

class GcMoveMaxFrontController : public GcMoveController {
 public:
  GcMoveMaxFrontController() : GcMoveController(Move::kToTop) {}
};

class GcMoveMaxBackController : public GcMoveController {
 public:
  GcMoveMaxBackController() : GcMoveController(Move::kToBottom) {}
};

class GcMoveFrontController : public GcMoveController {
 public:
  GcMoveFrontController() : GcMoveController(Move::kUp) {}
};

class GcMoveBackController : public GcMoveController {
 public:
  GcMoveBackController() : GcMoveController(Move::kDown) {}
};
