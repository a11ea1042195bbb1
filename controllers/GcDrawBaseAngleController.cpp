/*
 * Clicks for the tools that choose an angle by its corner. OnClick steps through phase 0 (first
 * side), phase 2 (inside point) and phase 3 (second side), and GcAngleContaining turns those three
 * into the angle handed to the derived TakeAngle. The mark tools set up the GmAngle prototype and
 * commit it at once. The bisector moves on to phase 4, where its line's end follows the pointer
 * until a fourth click. OnStepBack goes back one phase at a time and drops a pick only where the
 * phase made one.
 */
#include "controllers/GcDrawBaseAngleController.h"

#include "figures/GmAngle.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

namespace {

// A side is held as two points, so the same side picked in either order counts as one: {P, Q}
// matches {Q, P}.
bool SameSide(const GcSide& a, const GcSide& b) {
  return (a[0] == b[0] && a[1] == b[1]) || (a[0] == b[1] && a[1] == b[0]);
}

// Every mark tool has three steps and a GmAngle prototype; only its command and its guidance text
// differ.
GcDrawController::Tool MarkTool(UINT command, int guidance) {
  return {.command = command, .guidanceText = guidance, .stepCount = 3, .prototypeKind = kKindAngle};
}

}  // namespace

GcDrawBaseAngleController::GcDrawBaseAngleController(const Tool& tool, bool refusesOneSide)
    : GcConstructionController(tool), refusesOneSide_(refusesOneSide) {}

void GcDrawBaseAngleController::OnClick(int x, int y, UINT /*flags*/, GkSurface* surface) {
  switch (GetPhase()) {
    case 0:
      // A click that finds no side leaves the phase at 0; phase 1 is never set, so the inside
      // point follows the first side directly.
      if (PickSide(x, y, first_)) SetPhase(2, 2);
      return;
    case 2:
      // The inside point is not checked here; it is judged only once the second side is known.
      inside_ = {x, y};
      SetPhase(3, 3);
      ShowFeedback(surface);
      return;
    case 3: {
      GcSide second{};
      GmObject* figure = FindSide(x, y, second);
      if (figure == nullptr) return;
      // Checked first: one side's line never crosses itself.
      if (refusesOneSide_ && SameSide(first_, second)) {
        Refuse("指定した箇所には描画できません");
        return;
      }
      const std::optional<GcAngle> angle = GcAngleContaining(first_, second, inside_);
      if (!angle) {
        Refuse("交点のある角を選択してください");
        return;
      }
      // The side is picked only after both checks pass, so a refused click changes no pick and
      // leaves phase 3 open for another try.
      Pick(figure);
      TakeAngle(*angle, surface);
      return;
    }
    default:
      // Phase 4, or any other phase, goes to OnFourthClick, which does nothing in the base, so
      // only the bisector reacts.
      OnFourthClick(x, y, surface);
  }
}

void GcDrawBaseAngleController::OnStepBack() {
  switch (GetPhase()) {
    case 4:
      // The feedback is hidden before the phase or the picks change, so the XOR erase draws the
      // same picture that is on screen.
      HideFeedback(nullptr);
      DropLastPick();
      SetPhase(3, 3);
      ShowFeedback(nullptr);
      return;
    case 3:
      HideFeedback(nullptr);
      SetPhase(2, 2);
      return;
    default:
      // Phases 0 and 2 fall back to Reset, which forgets the first side.
      Reset();
  }
}

void GcDrawBaseAngleController::DrawFeedback(GkSurface& surface) {
  // The cross appears only after the inside click has been taken.
  if (GetPhase() >= 3) DrawCross(surface, inside_);
}

GcDrawAngleMarkController::GcDrawAngleMarkController(const Tool& tool, int firstStyle, int lastStyle, int sidesFlag)
    : GcDrawBaseAngleController(tool, true), GcMarkSettings(firstStyle, lastStyle), sidesFlag_(sidesFlag) {}

void GcDrawAngleMarkController::PreparePrototype(GmObject& prototype) {
  // The prototype is set up only when it really is a GmAngle.
  auto* mark = dynamic_cast<GmAngle*>(&prototype);
  if (mark == nullptr) return;
  mark->SetSidesFlag(sidesFlag_);
  mark->SetAngleStyle(GetMarkStyle(), 0);
}

void GcDrawAngleMarkController::TakeAngle(const GcAngle& angle, GkSurface* surface) {
  HideFeedback(surface);
  // Without a prototype nothing is committed, but Reset still runs, so the tool is back at phase 0
  // either way.
  if (auto* mark = PrototypeAs<GmAngle>()) {
    mark->SetSidesFlag(sidesFlag_);
    // The corner and one point on each side come from the chosen angle; the size and the style
    // come from GcMarkSettings.
    mark->SetAngle(angle.corner.x, angle.corner.y, GetMarkSize(), angle.a.x, angle.a.y, angle.b.x, angle.b.y,
                   GetMarkStyle());
    CommitPrototype();
  }
  Reset();
}

// Kind 1 is the angle size, with degrees as both first and last style; any other kind is the angle
// mark, running from the arc style to the tick style.
GcDrawAngleController::GcDrawAngleController(int kind)
    : GcDrawAngleMarkController(kind == 1 ? MarkTool(kCmdDrawAngleSize, kStrGuideAngleSize)
                                          : MarkTool(kCmdDrawAngleMark, kStrGuideAngleMark),
                                kind == 1 ? GmAngle::kStyleDegrees : GmAngle::kStyleArc,
                                kind == 1 ? GmAngle::kStyleDegrees : GmAngle::kStyleTick, 1) {}

GcDrawGeneralAngleController::GcDrawGeneralAngleController()
    : GcDrawAngleMarkController(MarkTool(kCmdDrawGeneralAngleMark, kStrGuideGeneralAngle), GmAngle::kStyleTipAtEnd,
                                GmAngle::kStyleTipAtStart, 0) {}

GcDrawRightAngleController::GcDrawRightAngleController()
    : GcDrawAngleMarkController(MarkTool(kCmdDrawRightAngleMark, kStrGuideRightAngle), GmAngle::kStyleRightAngle,
                                GmAngle::kStyleRightAngle, 1) {}

// Same-side clicks are not refused here; the check at the second side leaves them to
// GcAngleContaining.
GcDrawAngleBisectorController::GcDrawAngleBisectorController()
    : GcDrawBaseAngleController({.command = kCmdDrawAngleBisector,
                                 .guidanceText = kStrGuideAngleBisector,
                                 .stepCount = 4,
                                 .prototypeKind = kKindLine},
                                false) {}

void GcDrawAngleBisectorController::TakeAngle(const GcAngle& angle, GkSurface* surface) {
  HideFeedback(surface);
  // end_ starts at the corner, so the first phase-4 feedback is a zero-length line until the
  // pointer moves.
  corner_ = end_ = angle.corner;
  along_ = GcBisectorPoint(angle);
  SetPhase(4, 4);
  ShowFeedback(surface);
}

void GcDrawAngleBisectorController::TrackFeedback(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (GetPhase() != 4) return;
  HideFeedback(surface);
  // The end is derived from the pointer and the bisector line through corner_ and along_ by
  // GcFollowAlong.
  end_ = GcFollowAlong(corner_, {x, y}, corner_, along_, false);
  ShowFeedback(surface);
}

void GcDrawAngleBisectorController::OnFourthClick(int x, int y, GkSurface* surface) {
  HideFeedback(surface);
  end_ = GcFollowAlong(corner_, {x, y}, corner_, along_, false);
  // The committed end is worked out exactly as the feedback's is, so the line lands where the
  // rubber band showed it.
  CommitLine(corner_, end_);
}

void GcDrawAngleBisectorController::DrawFeedback(GkSurface& surface) {
  GcDrawBaseAngleController::DrawFeedback(surface);
  // The base draws the inside cross first, then the bisector line is drawn over it.
  if (GetPhase() == 4) DrawLine(surface, corner_, end_);
}
