#pragma once
// How the changes of an editing tool (text, formula) join the page's undo
// history. Typing into a text or formula a drawing tool has just placed
// belongs to the step that placed it; otherwise the first change of an
// editing session takes one snapshot of the page, so a session is one
// page-level undo step whatever the editor undoes inside it.

class GcEditSession {
 public:
  /// The next session edits an object placed in an undo step of its own.
  void ContinuePlacingStep() { placing_ = true; }
  /// Starts a session (the placing step, if any, is used up).
  void Start() {
    snapshotTaken_ = placing_;
    placing_ = false;
  }
  /// Called before each change of the session.
  void BeforeChange();

 private:
  bool placing_ = false;
  bool snapshotTaken_ = false;
};

/// An editing tool the drawing tools hand a just placed object to.
class GcPlacedObjectEditor {
 public:
  virtual ~GcPlacedObjectEditor() = default;
  /// The next activation edits an object placed in an undo step of its own.
  virtual void EditPlacedObject() = 0;
};
