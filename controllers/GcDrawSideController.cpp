/*
 * Turns a click on a side into a mark. OnClick finds the side, swaps its ends when reversed, lets
 * the subclass's PlaceMark position the prototype, and commits only when that succeeds. The side
 * mark uses a GmAngle whose corner is the side's midpoint and whose radius is half the side. The
 * equal-length mark uses a GmMark at the midpoint with the settings' mark size. Each
 * PreparePrototype puts the current mark style on the prototype.
 */
#include "controllers/GcDrawSideController.h"

#include <utility>

#include "figures/GmAngle.h"
#include "figures/GmMark.h"
#include "model/GmObjectKind.h"
#include "platform/GkNumeric.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcSideMarkController::GcSideMarkController(const Tool& tool, int firstStyle, int lastStyle)
    : GcConstructionController(tool), GcMarkSettings(firstStyle, lastStyle) {}

void GcSideMarkController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  GcSide side{};
  // A side whose ends coincide has no direction to mark.
  if (FindSide(x, y, side) == nullptr || side[0] == side[1]) return;
  if (IsReversed()) std::swap(side[0], side[1]);
  if (PlaceMark(side[0], side[1])) CommitPrototype();
  // Reset runs after every side found, placed or not, so each click starts fresh.
  Reset();
}

GcDrawSideController::GcDrawSideController()
    : GcSideMarkController(
          {.command = kCmdDrawSideMark, .guidanceText = kStrGuideSideMark, .stepCount = 1, .prototypeKind = kKindAngle},
          GmAngle::kStyleArc, GmAngle::kStyleTick) {}

void GcDrawSideController::PreparePrototype(GmObject& prototype) {
  if (auto* mark = dynamic_cast<GmAngle*>(&prototype)) {
    mark->SetSidesFlag(0);
    mark->SetAngleStyle(GetMarkStyle(), 0);
  }
}

bool GcDrawSideController::PlaceMark(GkPoint p, GkPoint q) {
  auto* mark = PrototypeAs<GmAngle>();
  if (mark == nullptr) return false;
  const GkPoint middle = GkMath::GetInnerDivisionPoint(p, q, 1, 1);
  // The radius is half the length, truncated; e.g. (0,0)-(1,1) is about 1.41 long, half is about
  // 0.71, which truncates to 0 and gives no mark.
  const int radius = GkToInt(GkMath::GetDistance(p.x, p.y, q.x, q.y) / 2);
  if (radius < 1) return false;
  // The sides flag is set again before SetAngle, as in PreparePrototype.
  mark->SetSidesFlag(0);
  return mark->SetAngle(middle.x, middle.y, radius, p.x, p.y, q.x, q.y, GetMarkStyle());
}

GcDrawMuchMarkController::GcDrawMuchMarkController()
    : GcSideMarkController({.command = kCmdDrawEqualLengthMark,
                            .guidanceText = kStrGuideEqualLength,
                            .stepCount = 1,
                            .prototypeKind = kKindMark},
                           GmMark::kSingleTick, GmMark::kDoubleTickTriangle) {}

void GcDrawMuchMarkController::PreparePrototype(GmObject& prototype) {
  if (auto* mark = dynamic_cast<GmMark*>(&prototype)) mark->SetAngleStyle(GetMarkStyle(), 0);
}

bool GcDrawMuchMarkController::PlaceMark(GkPoint p, GkPoint q) {
  auto* mark = PrototypeAs<GmMark>();
  if (mark == nullptr) return false;
  const GkPoint middle = GkMath::GetInnerDivisionPoint(p, q, 1, 1);
  // The size comes from the settings, not from the side's length, so equal-length marks match on
  // sides of any length.
  return mark->SetMark(middle.x, middle.y, GetMarkSize(), p.x, p.y, q.x, q.y, GetMarkStyle());
}
