#pragma once
// The base of the tools that take three points: the three-point circle,
// arc and sector, the arc and sector tools (the radius point of a dragged
// circle or ellipse, then two clicks), and the tools built on three
// vertices. Each point is a click unless the tool adds it otherwise; the
// pointer drags the rubber band of what the next point would make. The
// third point completes the figure; when the points make none (an empty
// arc, points on one line) that point is not taken and the tool waits for
// another. "Back one step" takes the last point away.

#include <array>
#include <cstddef>
#include <vector>

#include "controllers/GcDrawController.h"

class GcThreeController : public GcDrawController {
 public:
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  /// The rubber band follows the pointer once a point was taken.
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  /// Takes the last point away.
  void OnStepBack() override;

 protected:
  explicit GcThreeController(const Tool& tool);

  /// Whether a click now adds a point.
  virtual bool TakesClick() const { return true; }
  /// The guidance step with count points taken: count + 1, at most the
  /// tool's step count.
  virtual int StepWith(std::size_t count) const;
  /// Makes and commits the figure of the three points; false when they
  /// make none.
  virtual bool MakeFigure(const std::array<GkPoint, 3>& points) = 0;

  /// Takes p as the next point; the third completes the figure.
  void AddPoint(GkPoint p, GkSurface* surface);
  const std::vector<GkPoint>& GetPoints() const { return points_; }
  /// Where the next point would be.
  GkPoint GetPointer() const { return pointer_; }
  void ForgetInput() override { points_.clear(); }

 private:
  std::vector<GkPoint> points_;
  GkPoint pointer_;
};
