#include "controllers/GcDrawCenterPointController.h"

#include "figures/GmBaseEllipse.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"

GcDrawCenterPointController::GcDrawCenterPointController()
    : GcConstructionController({.command = kCmdDrawCentrePoint,
                                .guidanceText = kStrGuideCentrePoint,
                                .stepCount = 1,
                                .prototypeKind = 0}) {}  // it makes no figure

void GcDrawCenterPointController::OnClick(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  GmBaseEllipse* ellipse = PlainEllipseFamily(page.HitTestFigureLoose(x, y));
  if (ellipse == nullptr) return;
  // The change is the user's action: Undo takes the mark away again.
  page.TakeSnapshot();
  ellipse->SetCenterShown(1);
  Reset();
}
