#pragma once
// The selection tool, active whenever no drawing or editing tool is: it
// picks figures (Shift adds and takes away), selects by rubber band, moves,
// scales and turns the selection through the handles (a Ctrl drag leaves a
// copy behind), nudges it with the arrow keys (faster while a key is held),
// highlights the figure under a resting pointer, opens a figure's editor on
// a double click, shows by the cursor what a press would do, and gives the
// Edit menu its real behaviour: copy, cut, paste, delete, undo, select all
// and the application mode.

#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcGeneralController.h"
#include "controllers/GcPageClipboard.h"
#include "support/GkWindowEventReceiver.h"
#include "views/GvCursor.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvTrackerEventReceiver.h"
#include "views/GvViewEventReceiver.h"

class GvTracker;

class GcNeutralController : public GcGeneralController,
                            public GvMouseEventReceiver,
                            public GvTrackerEventReceiver,
                            public GvViewEventReceiver,
                            public GcDrawGuidanceAttribute,
                            public GvKeyEventReceiver,
                            public GkWindowEventReceiver {
 public:
  /// Where pasted objects land from where they were copied.
  static constexpr int kPasteOffset = 400;
  /// An arrow key moves by 20 units, 20 more after every third repeat.
  static constexpr int kNudgeStep = 20;
  static constexpr int kNudgeRepeatsPerStep = 3;

  /// Registers the clipboard format of page objects.
  void Initialize(int) override;
  /// Offers the tool commands and the selection tools' commands, shows the
  /// idle prompt, and listens to the mouse, the view, the handles, the keys
  /// and idle time.
  void Activate() override;
  void Deactivate() override;

  /// The cursor a press at the page point would call for: a handle's
  /// sizing or turning cursor, the move cursor over a selected figure
  /// that can move, else the arrow.
  GvCursor CursorAt(int x, int y) const;
  /// Shows CursorAt on the active view.
  void UpdateCursor(int x, int y) override;

  // GvMouseEventReceiver
  /// Picks at the pointer's own position (before any snapping): the object
  /// there becomes the selection unless already selected; with Shift it is
  /// added or taken away; empty paper empties the selection. A press on a
  /// handle leaves the drag to the handles.
  void OnLButtonDown(int x, int y, UINT flags, GkSurface* dc) override;
  /// Selects the figure and opens its editor (text, formula, embedded
  /// object, axes); nothing inside a group.
  void OnLButtonDblClk(int x, int y, UINT flags, GkSurface* dc) override;
  void OnHoverTimer(int x, int y, UINT flags, GkSurface* dc) override;
  /// The rubber band: a drag on empty paper adds every object wholly
  /// inside it to the selection.
  void OnBeginDrag(int x, int y, UINT flags, GkSurface* dc) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* dc) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* dc) override;

  // GvTrackerEventReceiver: the dotted preview of each object follows the
  // handles; at the end the change is made (with Ctrl, on the object
  // while a copy stays where it was, in the same undo step).
  void OnTrackBegin(GvTracker* tracker, GkSurface* dc) override;
  void OnTrackMove(GvTracker* tracker, GkSurface* dc) override;
  void OnTrackEnd(GvTracker* tracker, GkSurface* dc) override;

  // GvViewEventReceiver: a repaint keeps the rubber band and previews.
  void OnDrawFeedback(GkSurface* dc) override;
  void OnSetCursor(const GkPoint* pagePoint, GkSurface* dc) override;

  // GvKeyEventReceiver: arrows nudge the selection (one undo step per key
  // held), but not during a drag on the handles; while a scale or turn is
  // dragged, Shift redraws the previews.
  void OnKeyDown(UINT code, UINT repeat, UINT flags, GkSurface* dc) override;
  void OnKeyUp(UINT code, UINT repeat, UINT flags, GkSurface* dc) override;

  // GkWindowEventReceiver: the highlight goes once the pointer leaves the view.
  void OnIdle() override;

  // GcEditOperation
  bool CanCopy() override { return HasSelection(); }
  bool CanCut() override { return HasSelection(); }
  bool CanUndo() override;
  bool CanRedo() override;
  bool CanDelete() override { return HasSelection(); }
  bool CanOpen() override { return HasSelection(); }
  bool CanCopyToFile() override { return HasSelection(); }
  bool CanSelectAll() override;
  bool CanChangeMode() override;
  bool GetCopyObjects(GcObjectList& list) override;
  /// Puts the objects on the page in one undo step, 4 mm right of and
  /// below where they were copied, and selects them. All or nothing: a
  /// list with anything but page objects is discarded whole.
  bool PasteObjects(GcObjectList& list) override;
  bool Undo() override;
  bool Redo() override;
  /// Takes the selected objects off the page in one undo step.
  bool DeleteSelection() override;
  bool OpenSelection() override;
  bool SelectAll() override;
  /// kCmdScienceMode: science, anything else mathematics.
  bool ChangeMode(UINT id) override;

 protected:
  GcFigureClipboard* GetFigureClipboard() override { return &clipboard_; }

 private:
  static bool HasSelection();
  /// A scale or turn is being dragged on the handles.
  static bool IsTracking();
  void DrawBand(GkSurface* dc) const;
  /// Draws a tracker's preview with its current values, or with those of
  /// the preview drawn last (which erases that one).
  static void DrawPreview(GvTracker& tracker, GkSurface* dc, bool previous);
  /// Erases each tracker's last preview and draws its current one.
  static void RedrawPreviews(GkSurface* dc);
  static void Apply(GvTracker& tracker);
  void Nudge(UINT code);

  GcPageClipboard clipboard_;
  GkPoint bandStart_;
  GkPoint bandEnd_;
  bool banding_ = false;
  int keyRepeats_ = 0;
};
