/*
 * Runs the angle-set line tool through phase_. A drag from idle lays the base side from corner_ to
 * baseEnd_ and commits it as a line. Then each click in the sides phase commits another line from
 * the same corner. CommitSide is the one place lines are written, and it refuses a zero-length
 * side. DrawFeedback draws the current side, and in the sides phase also the angle text from
 * AngleText(ShownAngle(...)) offset from pointer_.
 */
#include "controllers/GcDrawProtractorController.h"

#include <cmath>
#include <cstdio>

#include "figures/GmLine.h"
#include "platform/GkFaces.h"
#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

namespace {

/// The half-width degree sign of CP932.
constexpr char kDegreeSign = '\xDF';
/// The angle's text height and its distance from the pointer, in client
/// pixels, so it reads the same at every zoom.
constexpr int kTextPixels = 14;
// Both values are turned into logical units through DPtoLP when they are drawn.
constexpr int kTextOffsetPixels = 12;

}  // namespace

GcDrawProtractorController::GcDrawProtractorController()
    : GcDrawController({.command = kCmdDrawAngleLine,
                        .guidanceText = kStrGuideAngleLine,
                        .stepCount = 3,
                        .prototypeKind = kKindLine}) {}

void GcDrawProtractorController::OnBeginDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (phase_ != Phase::kIdle) return;
  phase_ = Phase::kBase;
  corner_ = baseEnd_ = {x, y};
  SetCurrentStep(2);
  ShowFeedback(surface);
}

void GcDrawProtractorController::OnDrag(int x, int y, UINT flags, GkSurface* surface) {
  // Unlike the parallelogram's side, the base end is Shift-constrained during the drag as well as
  // at release.
  if (phase_ == Phase::kBase) MoveDraggedPoint({x, y}, baseEnd_, ConstrainDirection(corner_, {x, y}, flags), surface);
}

void GcDrawProtractorController::OnEndDrag(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kBase) return;
  HideFeedback(surface);
  baseEnd_ = ConstrainDirection(corner_, {x, y}, flags);
  // A base side that was not committed (zero length, no prototype, or a refused commit) leaves
  // nothing to measure against.
  if (!CommitSide(baseEnd_)) {
    // No base side, no angle to measure: start again.
    phase_ = Phase::kIdle;
    SetCurrentStep(1);
    return;
  }
  phase_ = Phase::kSides;
  pointer_ = baseEnd_;
  SetCurrentStep(3);
  SetDrawing(true);
  ShowFeedback(surface);
}

void GcDrawProtractorController::OnClick(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kSides) return;
  HideFeedback(surface);
  const GkPoint end = ConstrainDirection(corner_, {x, y}, flags);
  // pointer_ moves only to a committed end; after a refused click it stays where the last hover
  // put it.
  if (CommitSide(end)) pointer_ = end;
  ShowFeedback(surface);
}

void GcDrawProtractorController::TrackFeedback(int x, int y, UINT flags, GkSurface* surface) {
  if (phase_ != Phase::kSides) return;
  HideFeedback(surface);
  pointer_ = ConstrainDirection(corner_, {x, y}, flags);
  ShowFeedback(surface);
}

bool GcDrawProtractorController::CommitSide(GkPoint end) {
  auto* line = PrototypeAs<GmLine>();
  if (line == nullptr || end == corner_) return false;
  line->SetPoints(corner_.x, corner_.y, end.x, end.y);
  return CommitPrototype();
}

int GcDrawProtractorController::ShownAngle(GkPoint corner, GkPoint baseEnd, GkPoint p) {
  // The two direction angles are subtracted and the result folded into 0..180; e.g. directions 350
  // and 10 differ by 340, which folds to 20.
  double angle = std::fabs(GkMath::GetAngleDegree(corner.x, corner.y, p.x, p.y) -
                           GkMath::GetAngleDegree(corner.x, corner.y, baseEnd.x, baseEnd.y));
  if (angle > 180) angle = 360 - angle;
  const double nearest45 = 45.0 * GkRoundToInt(angle / 45);
  // The result snaps within one degree: 44.3 is 0.7 from 45 and shows 45, while 43.6 is 1.4 away
  // and shows 43.
  if (std::fabs(angle - nearest45) <= 1) return GkToInt(nearest45);
  return GkToInt(angle);
}

std::string GcDrawProtractorController::AngleText(int degrees) {
  char text[16];
  // The width of three pads small angles, so 5 becomes "  5" and the text keeps its width while
  // the angle changes.
  std::snprintf(text, sizeof text, "%3d", degrees);
  return std::string(text) + kDegreeSign;
}

void GcDrawProtractorController::DrawFeedback(GkSurface& surface) {
  if (phase_ == Phase::kIdle) return;
  const GkPoint end = phase_ == Phase::kBase ? baseEnd_ : pointer_;
  surface.MoveTo(corner_);
  surface.LineTo(end);
  // The base phase shows only the side, because no angle exists yet.
  if (phase_ != Phase::kSides) return;
  GkLogFont font;
  // The pixel height is converted to logical units and negated before it is stored in the font.
  font.lfHeight = -surface.DPtoLP(GkSize{0, kTextPixels}).cy;
  font.lfCharSet = 128;
  font.SetFaceName(GkFaces::kPGothic);
  surface.SelectFont(font);
  // The same offset is added to x and y, so the text sits diagonally off the pointer at the same
  // screen distance at any zoom.
  const GkSize offset = surface.DPtoLP(GkSize{kTextOffsetPixels, kTextOffsetPixels});
  surface.TextOut({pointer_.x + offset.cx, pointer_.y + offset.cy}, AngleText(ShownAngle(corner_, baseEnd_, pointer_)));
}
