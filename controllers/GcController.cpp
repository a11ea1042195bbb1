#include "controllers/GcController.h"

#include "controllers/GcCommandTable.h"
#include "controllers/GcControllerManager.h"
#include "platform/GkCmdUI.h"

bool GcController::OnUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  GcController* target = GetCommandTarget(id);
  if (target == nullptr) {
    // Tool commands are answered by the controllers alone: one this tool
    // does not offer, or whose tool does not exist, is shown disabled.
    // Other numbers are left untouched for whoever else handles them.
    if (GcFindToolCommand(id) != nullptr) {
      cmdUI->Enable(false);
      cmdUI->SetCheck(0);
    }
    return false;
  }
  const bool enabled = target->IsEnabled();
  cmdUI->Enable(enabled);
  cmdUI->SetCheck(0);
  return enabled;
}

bool GcController::OnCommand(UINT id) {
  GcController* target = GetCommandTarget(id);
  if (target == nullptr || !target->IsEnabled()) return false;
  GcControllerManager::GetInstance().SetController(target);
  return true;
}

void GcController::RegisterCommand(UINT id, GcController* controller) {
  if (controller != nullptr) commandMap_.emplace(id, controller);
}

GcController* GcController::GetCommandTarget(UINT id) const {
  const auto it = commandMap_.find(id);
  return it == commandMap_.end() ? nullptr : it->second;
}
