/*
 * Mirrors one command's answers onto an optional action: the check state at once, and the enabled
 * state when Finish settles the routing.
 */
#include "ui/MainCmdUI.h"

#include <QAction>

void MainCmdUI::SetCheck(int state) {
  GkCmdUIState::SetCheck(state);
  if (action_ == nullptr) return;
  if (state != 0) {
    action_->setCheckable(true);
    action_->setChecked(true);
  } else {
    action_->setChecked(false);
    action_->setCheckable(false);
  }
}

bool MainCmdUI::Finish(bool handled) {
  const bool enabled = Settle(handled);
  if (action_ != nullptr) action_->setEnabled(enabled);
  return enabled;
}
