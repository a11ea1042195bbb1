#pragma once
// The base of every interactive tool. While active it offers the tool
// commands (each makes its tool active), answers the Edit and View menu
// itself, and keeps the hover highlight. Concrete tools override what they
// do differently; a tool derived from it calls its Activate first.

#include "controllers/GcCommandTable.h"
#include "controllers/GcController.h"
#include "controllers/GcEditOperation.h"
#include "controllers/GcViewController.h"
#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"

class GcFigureClipboard;
class GkCmdUI;
class GkSurface;
class GmObject;

class GcGeneralController : public GcController, public GcEditOperation, public GcViewController {
 public:
  /// Offers the tool commands of every general controller. Each kind is
  /// made now, so the first activation creates every tool that exists.
  void Activate() override;
  /// The Edit and View commands first, then the tool's own command (a
  /// sticky tool shows it checked), then the command map.
  bool OnUpdateCommand(UINT id, GkCmdUI* cmdUI) override;
  /// Like OnUpdateCommand; a sticky tool's own command returns to the
  /// selection tool, so each tool button toggles.
  bool OnCommand(UINT id) override;

  /// Rubber band while the pointer moves between the clicks of a tool.
  virtual void TrackFeedback(int /*x*/, int /*y*/, UINT /*flags*/, GkSurface* /*dc*/) {}
  /// Moves the hover highlight to the figure under the page point (to the
  /// members under it, for a group); with on false, only removes it. One
  /// figure carries it at a time, whichever tool set it.
  virtual void HighlightAt(int x, int y, UINT flags, bool on);
  virtual void UpdateCursor(int /*x*/, int /*y*/) {}
  /// Returns the tool to its first step.
  virtual void Reset() {}
  /// Enabled when the active view has a grid, checked while it is shown.
  virtual void UpdateGridShowCommand(UINT id, GkCmdUI* cmdUI);
  /// Enabled when the active view has a grid.
  virtual void UpdateGridSettingCommand(UINT id, GkCmdUI* cmdUI);
  /// Enabled unless the formula tool is active; checked for the current
  /// school type.
  virtual void UpdateSchoolTypeCommand(UINT id, GkCmdUI* cmdUI);
  virtual void ToggleGrid();
  virtual void EditGridSettings();
  /// kCmdJuniorHigh: junior high school (2), kCmdSeniorHigh: high school (3); kept in the
  /// settings and applied to every object on the page.
  virtual void SetSchoolType(UINT id);
  virtual void HighlightFigure(GmObject* figure, int x, int y);

  bool CanCopy() override;
  bool CanCut() override;
  bool CanPaste() override;
  bool CanUndo() override { return false; }
  bool CanRedo() override { return false; }
  bool CanDelete() override { return false; }
  bool CanOpen() override { return false; }
  bool CanCopyToFile() override;
  bool CanPasteFromFile() override { return true; }
  bool CanPasteInstrument() override { return true; }
  bool CanSelectAll() override { return false; }
  bool CanChangeMode() override { return false; }
  bool GetCopyObjects(GcObjectList&) override { return true; }
  bool ExtractObjects(GcObjectList&) override { return true; }
  /// Has nowhere to put the objects: discards them.
  bool PasteObjects(GcObjectList& list) override;
  bool Undo() override { return true; }
  bool Redo() override { return true; }
  bool DeleteSelection() override { return true; }
  bool OpenSelection() override { return true; }
  /// Appends the selected objects.
  bool GetFileObjects(GcObjectList& list) override;
  /// Empties the selection, then puts each object on the page (all of them
  /// one undo step), updates and selects it.
  bool InsertFileObjects(GcObjectList& list) override;
  bool InsertInstrumentObjects(GcObjectList& list) override;
  bool SelectAll() override { return false; }
  bool ChangeMode(UINT) override { return false; }

 protected:
  /// Scrolls the active view when the page point p lies outside what it
  /// shows, so that p comes to lie five scroll lines inside the edge it
  /// crossed; true when the view scrolled (surface, prepared before, then
  /// maps wrongly and is to be made anew).
  bool AutoScroll(GkPoint p, const GkSurface& surface);
  /// Offers the tool commands of a scope; the selection tool adds its own
  /// after calling Activate.
  void RegisterToolCommands(GcCommandScope scope);
  /// The figure clipboard, or null while none is attached (copy, cut and
  /// paste then do nothing).
  virtual GcFigureClipboard* GetFigureClipboard() { return nullptr; }

 private:
  /// The Edit and View commands; false when id is none of them.
  bool UpdateOwnCommand(UINT id, GkCmdUI* cmdUI);
  bool ExecuteOwnCommand(UINT id);
  /// Whether id is this tool's own command and the tool is sticky and active.
  bool IsActiveStickyCommand(UINT id) const;
  /// Copies to the clipboard; false when nothing was put there.
  bool CopyToClipboard();
  void PasteFromClipboard();
};
