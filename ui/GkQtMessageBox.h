#pragma once
// Shows messages as modal message boxes owned by the main window.

#include "platform/GkMessage.h"

class QWidget;

class GkQtMessageBox final : public GkMessageSink {
 public:
  explicit GkQtMessageBox(QWidget* owner) : owner_(owner) {}
  int Show(std::string_view cp932Text, UINT style) override;

 private:
  QWidget* owner_;
};
