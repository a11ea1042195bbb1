#pragma once
#include <string>

#include "support/GkEventReceiver.h"

/// Hears the numeric-string dialog. Texts are CP932 bytes.
class GvNumStringDlgEventReceiver : public GkEventReceiver {
 public:
  virtual void OnNumStringCommand(int /*id*/) {}
  virtual void OnNumStringText(int /*controlId*/, std::string /*text*/) {}
  virtual void OnNumStringValue(int /*controlId*/, int /*value*/) {}
  virtual void OnNumStringSelect(int /*controlId*/, int /*value*/) {}
};
