#pragma once
#include "support/GkEventReceiver.h"

class GmObject;

/// Hears the function-list dialog.
class GvFunctionDlgEventReceiver : public GkEventReceiver {
 public:
  virtual void OnFunctionCommand(int /*id*/) {}
  virtual void OnFunctionFocus(void* /*target*/) {}
  virtual void OnFunctionChanged(GmObject* /*function*/) {}
};
