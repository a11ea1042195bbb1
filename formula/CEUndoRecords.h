#pragma once
// Undo records of formula edits, on the undo framework (support/GkUndo.h).
// Each record reverts one change and, while it does, records what reverts
// the revert into the group its target names: undoing a step collects the
// step that redoes it, and redoing collects the step that undoes it again.
//
// Ownership: an add record refers to elements in the formula; a delete
// record owns the elements it took out until it puts them back (or goes,
// deleting them); a change record owns a clone. Steps are undone and
// redone strictly newest first, so every element a record refers to is
// where the record left it.

#include <memory>
#include <vector>

#include "support/GkUndo.h"

class CECaretManager;
class CEContainer;
class CEPart;

/// What the records of one formula act on: the caret manager of the
/// formula, and the group that collects the reverting records while a step
/// is undone (null otherwise).
struct CEUndoTarget {
  CECaretManager* caret = nullptr;
  CGkUndoContainer* reverting = nullptr;
};

/// The records of one user command: undone together, newest first.
class CEUndoContainer : public CGkUndoContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
};

/// Elements added to the formula: undoing takes them out again (the caret,
/// when it stood before one of them or inside one, first moves to the
/// place after it).
class CEUndoAddPart : public CGkUndoPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CEUndoAddPart() = default;
  CEUndoAddPart(CEUndoTarget* target, std::vector<CEPart*> added);

  int Undo(int arg) override;

 private:
  CEUndoTarget* target_ = nullptr;
  std::vector<CEPart*> added_;
};

/// Elements taken out of the formula, each with where it was: undoing puts
/// them back.
class CEUndoDeletePart : public CGkUndoPart {
  GK_DECLARE_CLASS()

 public:
  /// One element taken out: its container and the element it stood before.
  struct Removed {
    CEPart* element;
    CEContainer* parent;
    const CEPart* before;
  };

  static GkObject* Create();
  CEUndoDeletePart() = default;
  /// Takes the removed elements, in the order they were taken out.
  CEUndoDeletePart(CEUndoTarget* target, std::vector<Removed> removed);
  /// Deletes the elements it still holds.
  ~CEUndoDeletePart() override;

  int Undo(int arg) override;

 private:
  CEUndoTarget* target_ = nullptr;
  std::vector<Removed> removed_;
};

/// An element whose attributes changed: undoing gives it back those of the
/// clone taken before the change.
class CEUndoChangePart : public CGkUndoPart {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  CEUndoChangePart() = default;
  /// Clones element as it is now.
  CEUndoChangePart(CEUndoTarget* target, CEPart* element);

  int Undo(int arg) override;

 private:
  CEUndoTarget* target_ = nullptr;
  CEPart* element_ = nullptr;
  std::unique_ptr<CEPart> before_;
};
