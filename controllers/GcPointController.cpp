/*
 * The point tools: a click sets the prototype point to the clicked position and the tool's size,
 * then commits it. Each of the three constructors gives its tool a command, a guidance text, a
 * single step and a prototype kind.
 */
#include "controllers/GcPointController.h"

#include "figures/GmPointFigure.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

void GcPointController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  auto* point = PrototypeAs<GmPointFigure>();
  // A prototype that is not a GmPointFigure turns the click into nothing.
  if (point == nullptr) return;
  point->SetPoint(x, y, size_);
  CommitPrototype();
}

GcDrawBlackPointController::GcDrawBlackPointController()
    : GcPointController(
          {.command = kCmdDrawBlackPoint, .guidanceText = kStrGuideBlackPoint, .stepCount = 1, .prototypeKind = kKindBlackPoint}) {}

GcDrawWhitePointController::GcDrawWhitePointController()
    : GcPointController(
          {.command = kCmdDrawWhitePoint, .guidanceText = kStrGuideWhitePoint, .stepCount = 1, .prototypeKind = kKindWhitePoint}) {}

GcDrawXPointController::GcDrawXPointController()
    : GcPointController(
          {.command = kCmdDrawCrossPoint, .guidanceText = kStrGuideXPoint, .stepCount = 1, .prototypeKind = kKindXPoint}) {}
