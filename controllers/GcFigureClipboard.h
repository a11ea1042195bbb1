#pragma once
// The figure clipboard as the edit commands use it: the tools' own format,
// or an embeddable object of another application. The general controller
// reaches it through GetFigureClipboard; until a clipboard is attached the
// copy, cut and paste commands have nothing to work with.

#include "controllers/GcEditOperation.h"

class GcFigureClipboard {
 public:
  virtual ~GcFigureClipboard() = default;

  /// Whether Paste would yield something.
  virtual bool CanPaste() = 0;
  /// Puts the objects (not taken over) on the clipboard; false if that failed.
  virtual bool Copy(const GcObjectList& objects) = 0;
  /// Appends new objects, owned by the caller, made from the clipboard's
  /// content; false when there is nothing to paste.
  virtual bool Paste(GcObjectList& objects) = 0;
};
