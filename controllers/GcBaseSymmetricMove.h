#pragma once
// The flips and the symmetric moves. Each works on the objects selected
// when it became active (which stay selected afterwards), in one undo
// step, each first leaving a copy while "元の図形を残す" of the symmetry
// page is ticked. The flips act at once and return to the selection tool;
// the line and point symmetry wait for their gesture (the handles are
// hidden meanwhile, so a drag that starts on a selected figure draws the
// axis) and then return.

#include <functional>
#include <vector>

#include "controllers/GcDrawController.h"
#include "resources/PlotwiseCommands.h"

class GcBaseSymmetricMove : public GcDrawController {
 public:
  /// Something is selected and every selected object can be mirrored.
  bool IsEnabled() override;
  /// Remembers the selection and hides its handles.
  void Activate() override;
  /// Shows the handles again; what was selected stays selected.
  void Deactivate() override;
  bool RemembersPageObjects() const override { return true; }

 protected:
  explicit GcBaseSymmetricMove(const Tool& tool) : GcDrawController(tool) {}

  /// One undo snapshot, then change for every remembered object still on
  /// the page, each leaving its copy first when the switch is on.
  void ChangeAll(const std::function<void(GmObject&)>& change);

  void DrawFeedback(GkSurface& /*surface*/) override {}
  void ForgetInput() override {}

 private:
  std::vector<GmObject*> objects_;
};

/// The flips: every selected object mirrored in the vertical (left-right
/// flip) or horizontal (upside-down flip) line through the centre of its
/// own bounds, at once.
class GcFlipController : public GcBaseSymmetricMove {
 public:
  void Activate() override;

 protected:
  GcFlipController(UINT command, bool vertical);

 private:
  bool verticalAxis_;
};

/// "左右反転": in the vertical line through each object's centre.
class GcFlipHorizontalController : public GcFlipController {
 public:
  GcFlipHorizontalController() : GcFlipController(kCmdFlipHorizontal, true) {}
};

/// "上下反転": in the horizontal line through each object's centre.
class GcFlipVerticalController : public GcFlipController {
 public:
  GcFlipVerticalController() : GcFlipController(kCmdFlipVertical, false) {}
};

/// Line symmetry: a drag draws the axis (dotted), its release mirrors the
/// selection in it. An axis of no length changes nothing.
class GcLineMoveController : public GcBaseSymmetricMove {
 public:
  GcLineMoveController();
  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { dragging_ = false; }

 private:
  bool dragging_ = false;
  GkPoint start_;
  GkPoint end_;
};

/// Point symmetry: a click turns the selection by 180 degrees about the
/// point; points move with it.
class GcPointMoveController : public GcBaseSymmetricMove {
 public:
  GcPointMoveController();
  /// Every selected object can be turned (points too) and answers
  /// CanPointReflect; a group answers for all its members.
  bool IsEnabled() override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
};
