/*
 * Runs the tangent tool as a three-phase click sequence over the phases of
 * GcConstructionController: 0 takes the start, 2 picks the circle, and 3 follows the pointer until
 * a click commits the line. TakeCircle checks the picked figure and computes the two touching
 * points from the start, the centre and the radius. Follow keeps the end on the tangent line.
 * OnStepBack goes back from 3 to 2, or from 2 to nothing.
 */
#include "controllers/GcTangentLineController.h"

#include "figures/GmBaseEllipse.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcTangentLineController::GcTangentLineController()
    : GcConstructionController(
          {.command = kCmdDrawTangent, .guidanceText = kStrGuideTangent, .stepCount = 3, .prototypeKind = kKindLine}) {}

void GcTangentLineController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  switch (GetPhase()) {
    // Phase 0 moves straight to phase 2; phase 1 is never used.
    case 0:
      start_ = end_ = {x, y};
      SetPhase(2, 2);
      ShowFeedback(surface);
      return;
    case 2:
      HideFeedback(surface);
      // When the pick fails, the tool stays in phase 2 and shows the start cross again.
      if (TakeCircle(x, y)) SetPhase(3, 3);
      ShowFeedback(surface);
      return;
    default:
      HideFeedback(surface);
      end_ = Follow({x, y});
      CommitLine(start_, end_);
  }
}

bool GcTangentLineController::TakeCircle(int x, int y) {
  GmObject* figure = GmModelManager::GetInstance().GetDatabase().HitTestFigureLoose(x, y);
  if (figure == nullptr) return false;
  GmBaseEllipse* ellipse = PlainEllipseFamily(figure);
  if (ellipse == nullptr) {
    Refuse("円以外には接線は引けません");
    return false;
  }
  GkRect rect;
  if (!ellipse->GetEllipseRect(rect)) {
    Refuse("変形した円には接線を引くことができません");
    return false;
  }
  // Only a circle can be used, so an ellipse with different width and height is refused.
  if (rect.Width() != rect.Height()) {
    Refuse("円以外には接線は引けません");
    return false;
  }
  centre_ = ellipse->GetCenterPoint();
  GkPoint t1;
  GkPoint t2;
  // When no touching point is found, the start lies inside the circle.
  if (GkMath::GetTangentPoints(start_, centre_, rect.Width() / 2.0, t1, t2) == 0) {
    Refuse("円外の点が円の中にあります");
    return false;
  }
  const double to1 = GkMath::GetDistance(t1.x, t1.y, x, y);
  const double to2 = GkMath::GetDistance(t2.x, t2.y, x, y);
  // The end starts at the touching point nearer to the click. A click 3 away from t2 and 8 from t1
  // takes t2; when both distances are equal, t1 is taken.
  touch_ = end_ = to2 < to1 ? t2 : t1;
  Pick(figure);
  return true;
}

GkPoint GcTangentLineController::Follow(GkPoint pointer) const {
  // A start on the circle touches there: the tangent is square to the radius.
  if (touch_ == start_) return GcFollowAlong(start_, pointer, start_, centre_, true);
  return GcFollowAlong(start_, pointer, start_, touch_, false);
}

void GcTangentLineController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (GetPhase() != 3) return;
  HideFeedback(surface);
  end_ = Follow({x, y});
  ShowFeedback(surface);
}

void GcTangentLineController::OnStepBack() {
  // From phase 2 (or 0), stepping back discards everything, start point included.
  if (GetPhase() != 3) {
    Reset();
    return;
  }
  // A null surface is passed, so hiding and showing do not depend on a surface from an event.
  HideFeedback(nullptr);
  DropLastPick();
  SetPhase(2, 2);
  ShowFeedback(nullptr);
}

// The start cross is drawn in phases 2 and 3; the line only once the touching point is known.
void GcTangentLineController::DrawFeedback(GkSurface& surface) {
  if (GetPhase() == 0) return;
  DrawCross(surface, start_);
  if (GetPhase() == 3) DrawLine(surface, start_, end_);
}
