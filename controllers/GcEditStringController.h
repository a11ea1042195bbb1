#pragma once
// The text-editing tool (kind 89): edits the selected text in place. Typed
// characters go in at the caret (a double-byte character as its lead and
// trail byte); Backspace and Delete take out the whole character before
// or after it; Left, Right, Home and End move it; a click in the text puts
// it at the nearest character boundary. Enter, a click outside the text,
// the text tool's command again or any other tool ends editing. The
// edits of a session are one page-level undo step (GcEditSession); Undo
// and Redo end editing first.

#include <cstddef>
#include <string>

#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcEditSession.h"
#include "controllers/GcGeneralController.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvViewEventReceiver.h"

class GmString;

class GcEditStringController : public GcGeneralController,
                               public GvViewEventReceiver,
                               public GvMouseEventReceiver,
                               public GcDrawGuidanceAttribute,
                               public GvKeyEventReceiver,
                               public GcPlacedObjectEditor {
 public:
  GcEditStringController();

  /// Takes the first selected text with the caret after its last
  /// character; without one, returns to the selection tool.
  void Activate() override;
  /// Hides the caret, leaves the lists and empties the selection.
  void Deactivate() override;
  bool RemembersPageObjects() const override { return true; }
  void EditPlacedObject() override { session_.ContinuePlacingStep(); }

  /// The text being edited, or null.
  GmString* GetText() const { return text_; }
  /// The caret: before this byte of the text.
  std::size_t GetCaret() const { return caret_; }

  /// The text tool's command shows checked; chosen again it ends editing.
  bool OnUpdateCommand(UINT id, GkCmdUI* cmdUI) override;
  bool OnCommand(UINT id) override;

  // GvMouseEventReceiver
  /// Outside the text's bounds editing ends; inside, the caret moves there.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

  // GvKeyEventReceiver
  void OnChar(UINT code, UINT repeat, UINT flags, GkSurface* surface) override;
  void OnKeyDown(UINT code, UINT repeat, UINT flags, GkSurface* surface) override;

  // GvViewEventReceiver
  void OnActivateView(bool activate, GvView* activated, GvView* deactivated, GkSurface* surface) override;

  // GcEditOperation: undo and redo are the page's, after editing ends;
  // Delete takes out the character after the caret.
  bool CanUndo() override;
  bool Undo() override;
  bool CanRedo() override;
  bool Redo() override;
  bool CanDelete() override { return text_ != nullptr; }
  bool DeleteSelection() override;

 protected:
  /// Joins the lists of an active editor and sets the guidance.
  void JoinLists(int prompt, int guidance);
  void LeaveLists();

 private:
  void Insert(const std::string& bytes);
  /// Takes out the character before (true) or after the caret.
  void Erase(bool before);
  /// The byte index where the character before (after) the caret starts
  /// (ends).
  std::size_t PreviousBoundary() const;
  std::size_t NextBoundary() const;
  void ShowCaret();
  void HideCaret();
  /// Ends editing: nothing selected, the selection tool active.
  static void EndEditing();

  GmString* text_ = nullptr;
  std::size_t caret_ = 0;
  unsigned char lead_ = 0;  // a lead byte waiting for its trail byte
  GcEditSession session_;
};
