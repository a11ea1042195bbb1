/*
 * Collects up to three points for the three-point tools and hands them to MakeFigure. Points are
 * stored in a vector of at most two, since the third is passed straight to MakeFigure and never
 * stored. The guidance step, the drawing flag and the rubber band follow the number of stored
 * points.
 */
#include "controllers/GcThreeController.h"

#include <algorithm>

GcThreeController::GcThreeController(const Tool& tool) : GcDrawController(tool) {}

int GcThreeController::StepWith(std::size_t count) const {
  // The step is the number of points plus one, capped at the tool's step count. With a step count
  // of 3: 0 points give step 1, and 2 points give step 3.
  return std::min(static_cast<int>(count) + 1, GetStepCount());
}

void GcThreeController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (TakesClick()) AddPoint({x, y}, surface);
}

void GcThreeController::AddPoint(GkPoint p, GkSurface* surface) {
  HideFeedback(surface);
  pointer_ = p;
  if (points_.size() == 2) {
    // A failed figure keeps both earlier points and shows the feedback again, so the third point
    // can be tried again.
    if (!MakeFigure({points_[0], points_[1], p})) {
      ShowFeedback(surface);
      return;
    }
    // After a successful figure the list is emptied: the step goes back to 1 and drawing stops.
    points_.clear();
  } else {
    points_.push_back(p);
  }
  SetCurrentStep(StepWith(points_.size()));
  SetDrawing(!points_.empty());
  if (!points_.empty()) ShowFeedback(surface);
}

void GcThreeController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (points_.empty()) return;
  HideFeedback(surface);
  pointer_ = {x, y};
  ShowFeedback(surface);
}

void GcThreeController::OnStepBack() {
  // With no point taken, stepping back does nothing.
  if (points_.empty()) return;
  HideFeedback(nullptr);
  points_.pop_back();
  SetCurrentStep(StepWith(points_.size()));
  SetDrawing(!points_.empty());
  if (!points_.empty()) ShowFeedback(nullptr);
}
