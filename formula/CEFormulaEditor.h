#pragma once
// Editing a formula: the caret manager, the edits at the caret and in the
// selection, and their undo and redo. Each edit is one step (a
// CEUndoContainer of records, CEUndoRecords.h) on the undo history; undoing
// a step puts the step that redoes it on the redo history, which any new
// edit empties. After each edit, undo or redo the whole formula is laid
// out again from its root with the installed font metrics, and the caret
// shown.
//
// The histories own what edits removed: they are emptied when editing ends
// (End), and must be when the formula leaves the page (ClearHistory).

#include <functional>
#include <vector>

#include "formula/CECaretManager.h"
#include "formula/CEUndoRecords.h"

class CECaretView;
class CENumericalFormula;
class CEPart;

class CEFormulaEditor {
 public:
  /// The keys edits take (Windows virtual-key codes); the caret takes its
  /// own (CECaretManager::Key).
  enum Key : UINT { kKeyBackspace = 8 };

  CEFormulaEditor();
  ~CEFormulaEditor();
  CEFormulaEditor(const CEFormulaEditor&) = delete;
  CEFormulaEditor& operator=(const CEFormulaEditor&) = delete;

  CECaretManager& Caret() { return caret_; }
  /// The formula being edited; null between Begin and End.
  CENumericalFormula* GetFormula() const { return caret_.GetFormula(); }

  /// Starts editing formula in view with empty histories: lays it out and
  /// shows the caret before caret (or at its first editable place). Ends
  /// any editing first. False for a null formula or view.
  bool Begin(CECaretView* view, CENumericalFormula* formula, CEPart* caret = nullptr);
  /// Empties the histories and detaches the caret.
  void End();

  // Edits. Each answers whether the formula changed; one that changes
  // nothing records nothing.

  /// Inserts element (the editor owns it from now on) before the caret,
  /// the selection deleted first in the same step. A line break where the
  /// caret's row takes none is refused (and deleted).
  bool Insert(CEPart* element);
  /// Inserts elements (owned from now on) in order before the caret, one
  /// step with one record per element; a selection is deleted first in the
  /// same step, and when it cannot be, nothing is inserted (and the
  /// elements are deleted).
  bool Paste(std::vector<CEPart*> elements);
  /// The selection, else the element before the caret. Nothing at the
  /// start of a row (a box's start, an empty box): end markers and boxes
  /// are never deleted.
  bool DeleteBefore();
  /// The selection, else the element the caret stands before, unless that
  /// is an end marker.
  bool DeleteAfter();
  /// The selected elements.
  bool DeleteSelection();
  /// Applies change (SetBold, SetItalic, RescaleSize …) to each selected
  /// element, recording its attributes first. False without a selection.
  bool ChangeSelection(const std::function<void(CEPart&)>& change);
  /// Backspace (8) deletes before the caret; the caret keys go to the
  /// caret manager (Shift extends, Ctrl is passed on). False for other
  /// keys and for a key that changed nothing.
  bool OnKeyDown(UINT key, bool shift, bool ctrl);

  // History.

  bool CanUndo() const { return !undo_.IsEmpty(); }
  bool CanRedo() const { return !redo_.IsEmpty(); }
  /// Reverts the newest step; its redo step goes on the redo history.
  bool Undo();
  /// Does the newest undone step again.
  bool Redo();
  /// Empties both histories (deleting what they hold).
  void ClearHistory();

  /// Lays the formula out from its root and shows the caret again.
  void Relayout();

 private:
  /// Takes element out into the delete record being built (false for an
  /// end marker or a construct's box).
  bool TakeOut(CEPart* element, std::vector<CEUndoDeletePart::Removed>& removed);
  /// Deletes the selection into group; false when nothing could be.
  bool DeleteSelectionInto(CEUndoContainer& group);
  /// Puts a finished step on the undo history (the redo history emptied),
  /// or deletes it when it holds nothing; answers whether it held any.
  bool Commit(CEUndoContainer* step);
  /// Undoes the newest step of from, collecting its reverting step on to.
  bool Revert(CGkUndoManager& from, CGkUndoManager& to);

  CECaretManager caret_;
  CEUndoTarget target_;
  CGkUndoManager undo_;
  CGkUndoManager redo_;
};
