#pragma once
// Free rotation: the selection tool with its handles in rotation mode, so
// a corner dragged around turns the selected figures about their centres
// (Shift: by 45-degree steps). It stays active until another command.

#include "controllers/GcNeutralController.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"

class GcRotateController : public GcNeutralController, public GvGuidanceStepDlgEventReceiver {
 public:
  /// The selection tool's activation, then the handles turn.
  void Activate() override;
  void Deactivate() override;
};
