#include "ui/MainCmdUI.h"

#include <QAction>

void MainCmdUI::SetCheck(int state) {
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
  const bool enabled = handled && enabled_.value_or(true);
  if (action_ != nullptr) action_->setEnabled(enabled);
  return enabled;
}
