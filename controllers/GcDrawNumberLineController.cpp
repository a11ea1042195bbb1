/*
 * Places a number line with one click: the prototype's left end is moved to the click and the
 * prototype is committed with its other settings unchanged. No feedback is drawn and no input is
 * kept.
 */
#include "controllers/GcDrawNumberLineController.h"

#include "figures/GmNumberLine.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawNumberLineController::GcDrawNumberLineController()
    : GcDrawController({.command = kCmdDrawNumberLine,
                        .guidanceText = kStrGuideNumberLine,
                        .stepCount = 1,
                        .prototypeKind = kKindNumberLine}) {}

void GcDrawNumberLineController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  auto* line = PrototypeAs<GmNumberLine>();
  if (line == nullptr) return;
  line->SetLeftEnd(x, y);
  CommitPrototype();
}
