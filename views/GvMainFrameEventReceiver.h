#pragma once
#include "support/GkEventReceiver.h"

/// An entry of a receiver's own command table; the main-frame receivers
/// route no commands of their own, so their tables are empty.
struct GvCommandTableEntry {
  unsigned id;
};

/// Hears about the main window's tool pages and shortcut buttons.
class GvMainFrameEventReceiver : public GkEventReceiver {
 public:
  virtual void OnToolPageChanged(int /*page*/) {}
  virtual void OnShortcutAdd(int /*commandId*/, int /*iconNumber*/) {}
  virtual void OnShortcutRemove(int /*commandId*/, int /*iconNumber*/) {}
  /// The receiver's command table: empty, and never broadcast.
  virtual const GvCommandTableEntry* GetCommandTable() const {
    static const GvCommandTableEntry kEmpty[1] = {{0}};
    return kEmpty;
  }
};
