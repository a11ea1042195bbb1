#include "controllers/GcRotateController.h"

#include "views/GvTrackerManager.h"
#include "views/GvViewManager.h"

void GcRotateController::Activate() {
  GcNeutralController::Activate();
  SetStatusPromptId(kCmdRotateFree);
  GvViewManager& views = GvViewManager::GetInstance();
  views.AddGuidanceStepDlgReceiver(this);
  // No undo snapshot here: each turn takes its own, and one taken now would
  // cost the user the undo of what was done before.
  views.GetTrackerManager().SetRotationMode(true);
}

void GcRotateController::Deactivate() {
  GvViewManager& views = GvViewManager::GetInstance();
  views.GetTrackerManager().SetRotationMode(false);
  views.RemoveGuidanceStepDlgReceiver(this);
  GcNeutralController::Deactivate();
}
