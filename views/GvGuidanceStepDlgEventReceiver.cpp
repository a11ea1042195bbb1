#include "views/GvGuidanceStepDlgEventReceiver.h"

#include "controllers/GcControllerManager.h"

void GvGuidanceStepDlgEventReceiver::OnCancelDrawing() { GcControllerManager::GetInstance().SelectNeutral(); }
