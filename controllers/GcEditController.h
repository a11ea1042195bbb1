#pragma once
// The formula-editing tools: the selected formula text is edited in place
// through a CEFormulaEditor. The caret starts before the formula's first
// real element; a press puts it under the pointer and a drag with the
// button held selects; typed characters go in at the caret
// (GcMakeTypedElement), Backspace deletes before it, Delete after it (or
// the selection), the arrows, Home and End move it (Shift extends the
// selection), Insert toggles overwriting. A click outside the formula, the
// formula commands again or any other tool ends editing. Copy, cut and
// paste carry formula elements ("PLOTWISE_VERSION_EDIT_1_0").
//
// Undo undoes the editor's last step (one typed character, one deletion,
// one paste) and editing goes on; with none left, editing ends and the
// page's Undo runs. Redo likewise. The changes of a session are one
// page-level undo step (GcEditSession).

#include <string>
#include <string_view>

#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcEditSession.h"
#include "controllers/GcFormulaClipboard.h"
#include "controllers/GcGeneralController.h"
#include "formula/CEFormulaEditor.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvViewEventReceiver.h"

class CEPart;
class GmBaseString;

class GcEditController : public GcGeneralController,
                         public GvViewEventReceiver,
                         public GvMouseEventReceiver,
                         public GcDrawGuidanceAttribute,
                         public GvKeyEventReceiver,
                         public GcPlacedObjectEditor {
 public:
  /// The size new characters are typed at (tenths of a point).
  static constexpr int kDefaultCharacterSize = 105;

  /// Starts editing the first selected formula text; without one, returns
  /// to the selection tool.
  void Activate() override;
  /// Ends editing (the histories emptied, the caret hidden), empties the
  /// selection and leaves the lists.
  void Deactivate() override;
  bool RemembersPageObjects() const override { return true; }
  void EditPlacedObject() override { session_.ContinuePlacingStep(); }

  /// The formula text being edited, or null.
  GmBaseString* GetFigure() const { return figure_; }
  CEFormulaEditor& GetEditor() { return editor_; }

  /// A zoom command is carried out as usual, then the formula is laid out
  /// again and the caret shown at the new zoom.
  bool OnCommand(UINT id) override;

  // GvMouseEventReceiver
  void OnLButtonDown(int x, int y, UINT flags, GkSurface* surface) override;
  void OnMouseMove(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnLButtonUp(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;
  /// A click that misses the formula ends editing (not in the function
  /// dialog's own view).
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

  // GvKeyEventReceiver
  void OnChar(UINT code, UINT repeat, UINT flags, GkSurface* surface) override;
  void OnKeyDown(UINT code, UINT repeat, UINT flags, GkSurface* surface) override;

  // GvViewEventReceiver
  void OnActivateView(bool activate, GvView* activated, GvView* deactivated, GkSurface* surface) override;

  // GcEditOperation: copy and paste formula elements in the editors' own
  // clipboard format.
  bool GetCopyObjects(GcObjectList& list) override;
  /// Inserts the elements at the caret, in place of a selection, as one
  /// step; anything but formula elements is refused whole.
  bool PasteObjects(GcObjectList& list) override;
  bool CanDelete() override;
  bool CanUndo() override;
  bool Undo() override;
  bool CanRedo() override;
  bool Redo() override;
  /// The selection, else the element after the caret.
  bool DeleteSelection() override;

 protected:
  GcEditController(int prompt, int guidance);
  GcFigureClipboard* GetFigureClipboard() override { return &clipboard_; }

  /// Inserts what the typed bytes make at the caret; false when nothing
  /// went in.
  bool InsertTyped(std::string_view bytes);

 private:
  /// Runs an edit of the formula: the page's snapshot first, then the
  /// figure follows what changed.
  template <typename Edit>
  bool Change(Edit&& edit);
  /// The figure takes the formula's new layout.
  void FormulaChanged();
  void EndEditing();

  int prompt_;
  int guidance_;
  GmBaseString* figure_ = nullptr;
  CEFormulaEditor editor_;
  GcEditSession session_;
  GcFormulaClipboard clipboard_;
  int characterSize_ = kDefaultCharacterSize;
  unsigned char lead_ = 0;  // a lead byte waiting for its trail byte
  bool selecting_ = false;
};

/// The formula tool's editor (kind 85): a formula text on the page.
class GcEditNumericStringController : public GcEditController {
 public:
  GcEditNumericStringController();
  /// The formula commands show checked; chosen again they end editing.
  bool OnUpdateCommand(UINT id, GkCmdUI* cmdUI) override;
  bool OnCommand(UINT id) override;
};
