/*
 * Cancelling a drawing goes to the tool policy; with none set, nothing happens.
 */
#include "views/GvGuidanceStepDlgEventReceiver.h"

#include "views/GvToolPolicy.h"
#include "views/GvViewManager.h"

void GvGuidanceStepDlgEventReceiver::OnCancelDrawing() {
  if (GvToolPolicy* tools = GvViewManager::GetInstance().GetToolPolicy()) tools->CancelDrawing();
}
