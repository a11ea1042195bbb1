/*
 * Runs a two-click ellipse tool. The first click stores first_ and starts the feedback, and
 * hovering moves pointer_. The second click builds ObliqueEllipseVertices from first_ to the
 * click, commits them and returns to step 1. A second click too near the first returns early, so
 * started_ stays true and the feedback stays up.
 */
#include "controllers/GcDrawSolidEllipseController.h"

#include <cmath>
#include <numbers>

#include "controllers/GcEllipseFeedback.h"
#include "model/GmObject.h"
#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

namespace {

/// The short axis as a part of the long one.
constexpr double kShortAxisRatio = 0.5;

}  // namespace

GcDrawSolidEllipseController::GcDrawSolidEllipseController()
    : GcDrawController({.command = kCmdDrawSolidEllipse,
                        .guidanceText = kStrGuideSolidEllipse,
                        .stepCount = 2,
                        .prototypeKind = kKindSolidEllipse}) {}

std::vector<GkPoint> GcDrawSolidEllipseController::ObliqueEllipseVertices(GkPoint a, GkPoint b) {
  const double along = GkMath::GetDistance(a.x, a.y, b.x, b.y) / 2;
  // e.g. a=(0,0), b=(1,0) gives a half axis of 0.5, so no vertices.
  if (along < 1) return {};
  // e.g. a=(0,0), b=(100,0): the half axes are 50 and 25, and the centre is (50,0).
  const double across = along * kShortAxisRatio;
  const double cx = (static_cast<double>(a.x) + b.x) / 2;
  const double cy = (static_cast<double>(a.y) + b.y) / 2;
  // The ellipse is built along the x axis about the centre and then turned by AB's direction, so
  // vertex 0 lands on b's end.
  const double turn = GkMath::GetRadian(a.x, a.y, b.x, b.y);
  std::vector<GkPoint> vertices;
  vertices.reserve(360);
  for (int degree = 0; degree < 360; ++degree) {
    const double t = degree * std::numbers::pi / 180;
    double x = 0;
    double y = 0;
    // Up on screen is counter-clockwise: the unturned point's y is negated.
    GkMath::RotatePoint(cx, cy, turn, cx + along * std::cos(t), cy - across * std::sin(t), x, y);
    // Each vertex is truncated to integers, so the 360 points can hold repeats on a small ellipse.
    vertices.push_back({GkToInt(x), GkToInt(y)});
  }
  return vertices;
}

void GcDrawSolidEllipseController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!started_) {
    started_ = true;
    first_ = pointer_ = {x, y};
    SetCurrentStep(2);
    SetDrawing(true);
    ShowFeedback(surface);
    return;
  }
  const std::vector<GkPoint> vertices = ObliqueEllipseVertices(first_, {x, y});
  GmObject* figure = GetPrototype();
  // This returns before HideFeedback, so a rejected click leaves the feedback and the started
  // state as they were.
  if (figure == nullptr || vertices.empty()) return;
  HideFeedback(surface);
  figure->SetVertices(vertices);
  CommitPrototype();
  started_ = false;
  SetCurrentStep(1);
  SetDrawing(false);
}

void GcDrawSolidEllipseController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (!started_) return;
  HideFeedback(surface);
  pointer_ = {x, y};
  ShowFeedback(surface);
}

void GcDrawSolidEllipseController::DrawFeedback(GkSurface& surface) {
  // The feedback uses the same vertex rule as the commit, and draws nothing while the pointer is
  // too close to first_.
  if (started_) GcDrawClosedChain(surface, ObliqueEllipseVertices(first_, pointer_));
}
