/*
 * Draws a diameter or radius across a picked circle-like figure. The first click picks the figure
 * and stores its rectangle. Hovering then turns the line toward the pointer, and a second click
 * commits it. GetLine derives both ends from rect_ and pointer_, so the feedback and the committed
 * line are built the same way; radius_ only decides whether the line starts at the centre or at
 * the opposite crossing.
 */
#include "controllers/GcDrawDiameterLineController.h"

#include "figures/GmBaseEllipse.h"
#include "figures/GmFigurePoints.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

namespace {

// Both tools use two steps and a line prototype; only the command and the guidance string depend
// on radius.
GcDrawController::Tool ToolOf(bool radius) {
  return {.command = radius ? kCmdDrawRadius : kCmdDrawDiameter,
          .guidanceText = static_cast<int>(radius ? kStrGuideRadius : kStrGuideDiameter),
          .stepCount = 2,
          .prototypeKind = kKindLine};
}

}  // namespace

GcDrawDiameterLineController::GcDrawDiameterLineController(int kind)
    : GcConstructionController(ToolOf(kind == 1)), radius_(kind == 1) {}

void GcDrawDiameterLineController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (GetPhase() == 0) {
    GmObject* figure = GmModelManager::GetInstance().GetDatabase().HitTestFigureLoose(x, y);
    GmBaseEllipse* ellipse = PlainEllipseFamily(figure);
    if (ellipse == nullptr) return;
    // A figure whose rectangle GetEllipseRect cannot give is refused with a message and is not
    // picked.
    if (!ellipse->GetEllipseRect(rect_)) {
      Refuse("変形した円には直径線･半径線を引くことができません");
      return;
    }
    Pick(figure);
    pointer_ = {x, y};
    // Phase 2 is the phase that TrackFeedback and DrawFeedback wait for before they draw anything.
    SetPhase(2, 2);
    ShowFeedback(surface);
    return;
  }
  HideFeedback(surface);
  pointer_ = {x, y};
  GkPoint from;
  GkPoint to;
  GetLine(from, to);
  CommitLine(from, to);
}

void GcDrawDiameterLineController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (GetPhase() != 2) return;
  HideFeedback(surface);
  pointer_ = {x, y};
  ShowFeedback(surface);
}

void GcDrawDiameterLineController::GetLine(GkPoint& from, GkPoint& to) const {
  const GkPoint centre = rect_.CenterPoint();
  const GkPoint reach =
      GkMath::GetEllipseCrossPoint(pointer_.x, pointer_.y, rect_.left, rect_.top, rect_.right, rect_.bottom);
  // reach is an offset from the centre toward the pointer, so the diameter runs from centre minus
  // reach to centre plus reach; with centre (50,50) and reach (30,0) it is (20,50)–(80,50), and
  // the radius is (50,50)–(80,50).
  to = AddPoints(centre, reach);
  from = radius_ ? centre : SubtractPoints(centre, reach);
}

void GcDrawDiameterLineController::DrawFeedback(GkSurface& surface) {
  if (GetPhase() != 2) return;
  GkPoint from;
  GkPoint to;
  GetLine(from, to);
  DrawLine(surface, from, to);
}
