/*
 * Runs a one-click tool that holds no state. Each click fits the prototype's rotation ellipse
 * about the click with the fixed radii and commits it.
 */
#include "controllers/GcDrawRotationAxisController.h"

#include "figures/GmRotationAxis.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawRotationAxisController::GcDrawRotationAxisController()
    : GcDrawController({.command = kCmdDrawRotationSign,
                        .guidanceText = kStrGuideRotationSign,
                        .stepCount = 1,
                        .prototypeKind = kKindRotationAxis}) {}

void GcDrawRotationAxisController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  auto* axis = PrototypeAs<GmRotationAxis>();
  if (axis == nullptr) return;
  // The second point is the centre plus the radii; e.g. a click at (100,100) gives (600,300).
  axis->SetRotationEllipse(x, y, x + kRadiusX, y + kRadiusY);
  CommitPrototype();
}
