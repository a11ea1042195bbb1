#pragma once
// The Edit menu as every general controller sees it: whether each edit
// command is available now, and how to carry it out. Only the selection
// tool gives these their real behaviour; the others keep the general
// controller's defaults.

#include <vector>

#include "platform/GkTypes.h"

class GkObject;

/// Objects handed between the edit commands and the clipboard or files.
/// Whether a list owns its objects is said by the operation that takes it.
using GcObjectList = std::vector<GkObject*>;

class GcEditOperation {
 public:
  virtual ~GcEditOperation() = default;

  virtual bool CanCopy() = 0;
  virtual bool CanCut() = 0;
  virtual bool CanPaste() = 0;
  virtual bool CanUndo() = 0;
  virtual bool CanRedo() = 0;
  virtual bool CanDelete() = 0;
  virtual bool CanOpen() = 0;
  virtual bool CanCopyToFile() = 0;
  virtual bool CanPasteFromFile() = 0;
  virtual bool CanPasteInstrument() = 0;
  virtual bool CanSelectAll() = 0;
  virtual bool CanChangeMode() = 0;
  /// Appends the objects to copy (not owned); false when nothing may be copied.
  virtual bool GetCopyObjects(GcObjectList& list) = 0;
  /// Called by no command; kept for the selection tool.
  virtual bool ExtractObjects(GcObjectList& list) = 0;
  /// Takes over new objects read from the clipboard.
  virtual bool PasteObjects(GcObjectList& list) = 0;
  virtual bool Undo() = 0;
  /// Puts back what the last Undo took away.
  virtual bool Redo() = 0;
  virtual bool DeleteSelection() = 0;
  virtual bool OpenSelection() = 0;
  /// Appends the objects to write to a parts file (not owned).
  virtual bool GetFileObjects(GcObjectList& list) = 0;
  /// Takes over new objects read from a parts file; false, and nothing
  /// taken, when the list does not start with a page object.
  virtual bool InsertFileObjects(GcObjectList& list) = 0;
  /// Like InsertFileObjects, for a ready-made instrument template.
  virtual bool InsertInstrumentObjects(GcObjectList& list) = 0;
  virtual bool SelectAll() = 0;
  /// Switches the application mode (kCmdMathMode or kCmdScienceMode).
  virtual bool ChangeMode(UINT id) = 0;
};
