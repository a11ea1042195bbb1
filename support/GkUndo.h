#pragma once
// Undo records. A record (CGkUndoPart) knows how to revert one change; the
// records of one user command are grouped in a CGkUndoContainer, and the
// groups are kept, newest last, by a CGkUndoManager. There is no redo: an
// undone step is deleted.

#include "support/GkOwnedTree.h"

class CGkUndoContainer;

/// One undo record; derive to revert something.
class CGkUndoPart : public CGkBasePart<CGkUndoPart, CGkUndoContainer> {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  /// Reverts what the record stands for; 0 when that failed. The base
  /// reverts nothing and answers 1.
  virtual int Undo(int arg);
};

/// A group of records, undone together, newest first.
class CGkUndoContainer : public CGkBaseContainer<CGkUndoPart, CGkUndoPart, CGkUndoContainer> {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();

  /// Also copies the limit (into a CGkUndoContainer target).
  bool CopyTo(CGkUndoPart* target) const override;

  /// The most records kept; 0 (the default for a group) keeps all.
  unsigned GetLimit() const { return limit_; }
  /// Deletes the oldest records at once if there are more than limit.
  void SetLimit(unsigned limit);

  /// Appends the record; beyond the limit the oldest records are deleted.
  virtual void Push(CGkUndoPart* record);
  /// Takes the newest record out and hands it to the caller; null when
  /// there is none.
  virtual CGkUndoPart* Pop();

  /// Undoes and deletes, newest first, exactly the records held when the
  /// call began; records added meanwhile (a record's Undo may record
  /// changes of its own) stay. Answers 0 if any record's Undo did, else 1.
  /// A record's Undo must not delete or move the group's other records.
  int Undo(int arg) override;

 private:
  void TrimToLimit();

  unsigned limit_ = 0;
};

/// The undo history of an editor: one entry per step, at most 1000.
class CGkUndoManager : public CGkUndoContainer {
  GK_DECLARE_CLASS()

 public:
  static constexpr unsigned kDefaultLimit = 1000;

  static GkObject* Create();
  CGkUndoManager() { SetLimit(kDefaultLimit); }

  /// Undoes and deletes the newest step; answers its Undo, or 0 when there
  /// is no step.
  int Undo(int arg) override;
};
