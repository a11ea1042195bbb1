#pragma once
#include "support/GkEventReceiver.h"

/// Hears the step buttons of the guidance palette.
class GvGuidanceStepDlgEventReceiver : public GkEventReceiver {
 public:
  virtual void OnStepBack() {}
  /// By default cancelling a drawing returns to the selection tool.
  virtual void OnCancelDrawing();
  virtual void OnRestartSteps() {}
};
