#pragma once
// The point tools: each click puts a point of the tool's size there (one
// undoable step) and the tool stays active for the next. The size is what
// the point page chooses (80, 0.8 mm, until it does).

#include "controllers/GcDrawController.h"

class GcPointController : public GcDrawController {
 public:
  static constexpr int kDefaultPointSize = 80;

  /// The radius of the points the tool places from now on.
  void SetPointSize(int size) { size_ = size; }
  int GetPointSize() const { return size_; }

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  explicit GcPointController(const Tool& tool) : GcDrawController(tool) {}

  /// A point has no rubber band and nothing under way.
  void DrawFeedback(GkSurface& /*surface*/) override {}
  void ForgetInput() override {}

 private:
  int size_ = kDefaultPointSize;
};

/// The black point tool (32794).
class GcDrawBlackPointController : public GcPointController {
 public:
  GcDrawBlackPointController();
};

/// The white point tool (32795).
class GcDrawWhitePointController : public GcPointController {
 public:
  GcDrawWhitePointController();
};

/// The cross point tool (32796).
class GcDrawXPointController : public GcPointController {
 public:
  GcDrawXPointController();
};
