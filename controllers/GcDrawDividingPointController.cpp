/*
 * Places a point that divides a clicked side in the ratio m_ : n_, internally or externally as
 * each concrete tool's constructor chooses. SetRatio guards the range. OnClick finds the side,
 * computes the point with GkMath and commits the black-point prototype at the tool's point size.
 */
#include "controllers/GcDrawDividingPointController.h"

#include "controllers/GcConstructionController.h"
#include "figures/GmPointFigure.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "support/GkMath.h"

GcBaseDividingPointController::GcBaseDividingPointController(const Tool& tool, bool external)
    : GcPointController(tool), external_(external) {}

bool GcBaseDividingPointController::SetRatio(int m, int n) {
  // Both values must lie in 1…50; on refusal m_ and n_ keep their previous values, so SetRatio(3,
  // 0) returns false and leaves the ratio unchanged.
  const auto valid = [](int v) { return v >= kMinRatio && v <= kMaxRatio; };
  if (!valid(m) || !valid(n)) return false;
  m_ = m;
  n_ = n;
  return true;
}

void GcBaseDividingPointController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  GcSide side{};
  if (GcConstructionController::FindSide(x, y, side) == nullptr) return;
  // Equal parts have no external division point (2 : 2, for example), so the click is refused
  // before anything is computed; internal division accepts them and gives the midpoint.
  if (external_ && m_ == n_) {
    GcConstructionController::Refuse("比率を正しく設定してください");
    return;
  }
  const GkPoint p = external_ ? GkMath::GetOuterDivisionPoint(side[0], side[1], m_, n_)
                              : GkMath::GetInnerDivisionPoint(side[0], side[1], m_, n_);
  auto* point = PrototypeAs<GmPointFigure>();
  // Without a prototype of the point type, the click places nothing.
  if (point == nullptr) return;
  point->SetPoint(p.x, p.y, GetPointSize());
  CommitPrototype();
}

GcDrawDividingPointController::GcDrawDividingPointController()
    : GcBaseDividingPointController({.command = kCmdDrawInnerDivision,
                                     .guidanceText = kStrGuideInnerDivision,
                                     .stepCount = 1,
                                     .prototypeKind = kKindBlackPoint},
                                    false) {}

GcDrawExternDividingPointController::GcDrawExternDividingPointController()
    : GcBaseDividingPointController({.command = kCmdDrawOuterDivision,
                                     .guidanceText = kStrGuideOuterDivision,
                                     .stepCount = 1,
                                     .prototypeKind = kKindBlackPoint},
                                    true) {}
