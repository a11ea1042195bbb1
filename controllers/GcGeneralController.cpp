/*
 * Provides the command handling and helpers every tool inherits. OnUpdateCommand and OnCommand
 * first try the tool's own commands (the edit, palette and zoom tables, then a switch for grid,
 * school type and mode), then the active sticky tool's command, then GcController. Clipboard
 * commands go through GetFigureClipboard and the CanCopy, GetCopyObjects and PasteObjects
 * virtuals; objects handed over that reach no page end in Discard. The hover highlight is one
 * pointer shared by all tools.
 */
#include "controllers/GcGeneralController.h"

#include <algorithm>

#include <cstddef>

#include "controllers/GcControllerManager.h"
#include "controllers/GcFigureClipboard.h"
#include "controllers/GcMainFrame.h"
#include "controllers/GcSelection.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkCmdUI.h"
#include "platform/GkSurface.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

using Query = bool (GcEditOperation::*)();
using Action = bool (GcEditOperation::*)();

/// Edit commands that are enabled exactly when their query says so.
struct EditCommand {
  UINT id;
  Query query;
  Action action;  // null: executed by its own code
};

// Query and action are called on the controller through member pointers; Cut, Copy and Paste have
// no action and are picked out by id in ExecuteOwnCommand.
constexpr EditCommand kEditCommands[] = {
    {kCmdUndo, &GcEditOperation::CanUndo, &GcEditOperation::Undo},
    {kCmdRedo, &GcEditOperation::CanRedo, &GcEditOperation::Redo},
    {kCmdCut, &GcEditOperation::CanCut, nullptr},
    {kCmdCopy, &GcEditOperation::CanCopy, nullptr},
    {kCmdPaste, &GcEditOperation::CanPaste, nullptr},
    {kCmdDelete, &GcEditOperation::CanDelete, &GcEditOperation::DeleteSelection},
    {kCmdSelectAll, &GcEditOperation::CanSelectAll, &GcEditOperation::SelectAll},
    {kCmdOpenSelection, &GcEditOperation::CanOpen, &GcEditOperation::OpenSelection},
};

struct PaletteCommand {
  UINT id;
  int bar;
  bool (GcViewController::*toggle)();
};

// Each bar command shows checked while the frame shows its bar and runs its toggle when chosen.
constexpr PaletteCommand kPaletteCommands[] = {
    {kCmdGuidanceBar, kGuidanceBar, &GcViewController::ToggleGuidanceBar},
    {kCmdEditDialogBar, kEditDialogBar, &GcViewController::ToggleEditDialogBar},
    {kCmdDrawToolBar, kDrawToolBar, &GcViewController::ToggleDrawToolBar},
    {kCmdPropertyBar, kPropertyBar, &GcViewController::TogglePropertyBar},
    {kCmdChangeBar, kChangeBar, &GcViewController::ToggleChangeBar},
    {kCmdSelectBar, kSelectBar, &GcViewController::ToggleSelectBar},
    {kCmdShortcutBar, kShortcutBar, &GcViewController::ToggleShortcutBar},
};

// A linear search: the first row with the id, or null.
template <typename Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], UINT id) {
  for (const Row& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

// Returns the table entry itself, so UpdateOwnCommand can compare it by address with the entry for
// the view's zoom.
const GcZoomCommand* FindZoomCommand(UINT id) {
  for (const GcZoomCommand& step : GcZoomCommands()) {
    if (step.id == id) return &step;
  }
  return nullptr;
}

void Show(GkCmdUI* cmdUI, bool enabled, bool checked) {
  cmdUI->Enable(enabled);
  cmdUI->SetCheck(checked ? 1 : 0);
}

GvView* ActiveView() { return GvViewManager::GetInstance().GetActiveView(); }

GkBackGroundGrid* ActiveGrid() {
  GvView* view = ActiveView();
  return view == nullptr ? nullptr : view->GetGrid();
}

// kCmdJuniorHigh gives type 2 and any other id gives 3.
int SchoolTypeOf(UINT id) { return id == kCmdJuniorHigh ? 2 : 3; }

int CurrentSchoolType() {
  const GcMainFrame* frame = GcMainFrame::Get();
  return frame == nullptr ? GcMainFrame::kDefaultSchoolType : frame->GetSchoolType();
}

/// Objects handed over but not placed anywhere: the factory deletes them
/// when the application is next idle (a group's members with it).
void Discard(GcObjectList& list) {
  GmObjectFactory& factory = GmModelManager::GetInstance().GetFactory();
  // A list read without ownership may name one object twice.
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  for (GkObject* element : list) {
    if (auto* object = dynamic_cast<GmObject*>(element)) {
      if (auto* group = dynamic_cast<GmGroup*>(object)) group->RemoveAll();
      factory.Discard(object);
    } else {
      delete element;
    }
  }
  // The caller's list ends empty, so it keeps no pointer to what was handed over.
  list.clear();
}

/// The figure that carries the hover highlight, whichever tool set it. It
/// may have left the page since; it is only touched while still there.
GmObject* highlighted = nullptr;

}  // namespace

// GcEditVertex::Activate calls this before its own setup.
void GcGeneralController::Activate() { RegisterToolCommands(GcCommandScope::kAllTools); }

void GcGeneralController::RegisterToolCommands(GcCommandScope scope) {
  GcControllerTable& table = GcControllerManager::GetInstance().GetControllerTable();
  for (const GcToolCommand& command : GcToolCommands()) {
    // Each command of the scope is bound to the table's controller for its kind.
    if (command.scope == scope) RegisterCommand(command.id, table.GetController(command.kind));
  }
}

// The tool's own commands come first, then the active sticky tool's command, shown enabled and
// checked, and only then GcController.
bool GcGeneralController::OnUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  if (UpdateOwnCommand(id, cmdUI)) return true;
  if (IsActiveStickyCommand(id)) {
    Show(cmdUI, true, true);
    return true;
  }
  return GcController::OnUpdateCommand(id, cmdUI);
}

// Choosing the active sticky tool's command again returns to the selection tool through
// SelectNeutral.
bool GcGeneralController::OnCommand(UINT id) {
  if (ExecuteOwnCommand(id)) return true;
  if (IsActiveStickyCommand(id)) {
    GcControllerManager::GetInstance().SelectNeutral();
    return true;
  }
  return GcController::OnCommand(id);
}

bool GcGeneralController::UpdateOwnCommand(UINT id, GkCmdUI* cmdUI) {
  if (const EditCommand* edit = FindRow(kEditCommands, id)) {
    // Not available here: the command map (or nobody) decides.
    if (!(this->*edit->query)()) return false;
    Show(cmdUI, true, false);
    return true;
  }
  if (const PaletteCommand* palette = FindRow(kPaletteCommands, id)) {
    const GcMainFrame* frame = GcMainFrame::Get();
    // Always enabled; checked only while a frame exists and shows the bar.
    Show(cmdUI, true, frame != nullptr && frame->IsBarVisible(palette->bar));
    return true;
  }
  if (const GcZoomCommand* zoom = FindZoomCommand(id)) {
    const GvView* view = ActiveView();
    Show(cmdUI, true, view != nullptr && GcZoomCommandFor(view->GetZoom()) == zoom);
    return true;
  }
  switch (id) {
    case kCmdGridShow:
      UpdateGridShowCommand(id, cmdUI);
      return true;
    case kCmdGridSetting:
      UpdateGridSettingCommand(id, cmdUI);
      return true;
    case kCmdJuniorHigh:
    case kCmdSeniorHigh:
      UpdateSchoolTypeCommand(id, cmdUI);
      return true;
    case kCmdMathMode:
    case kCmdScienceMode: {
      const GcMainFrame* frame = GcMainFrame::Get();
      const int mode = frame == nullptr ? GcMainFrame::kDefaultAppMode : frame->GetAppMode();
      // Enabled as CanChangeMode says; math is checked in app mode 1, science in mode 2, with the
      // default mode when there is no frame.
      Show(cmdUI, CanChangeMode(), mode == (id == kCmdMathMode ? 1 : 2));
      return true;
    }
    default:
      return false;
  }
}

bool GcGeneralController::ExecuteOwnCommand(UINT id) {
  if (const EditCommand* edit = FindRow(kEditCommands, id)) {
    // The action's result is not looked at: a row found counts as handled.
    if (edit->action != nullptr) {
      (this->*edit->action)();
    } else if (id == kCmdCopy) {
      CopyToClipboard();
    } else if (id == kCmdCut) {
      // Only what is safely on the clipboard may leave the page.
      if (CopyToClipboard()) DeleteSelection();
    } else {
      // Paste is the only row left here without an action.
      PasteFromClipboard();
    }
    return true;
  }
  // A palette command reports whatever its toggle returns.
  if (const PaletteCommand* palette = FindRow(kPaletteCommands, id)) return (this->*palette->toggle)();
  if (const GcZoomCommand* zoom = FindZoomCommand(id)) {
    SetZoom(zoom->factor);
    return true;
  }
  switch (id) {
    case kCmdGridShow:
      ToggleGrid();
      return true;
    case kCmdGridSetting:
      EditGridSettings();
      return true;
    case kCmdJuniorHigh:
    case kCmdSeniorHigh:
      SetSchoolType(id);
      return true;
    case kCmdMathMode:
    case kCmdScienceMode:
      ChangeMode(id);
      return true;
    default:
      return false;
  }
}

// True only for a tool command of a sticky kind when this controller is the active one and the
// table lists it under that same kind.
bool GcGeneralController::IsActiveStickyCommand(UINT id) const {
  const GcToolCommand* command = GcFindToolCommand(id);
  if (command == nullptr || GcLifecycleOfKind(command->kind) != GcToolLifecycle::kSticky) return false;
  GcControllerManager& manager = GcControllerManager::GetInstance();
  return manager.GetActiveController() == this && manager.GetControllerTable().GetKind(this) == command->kind;
}

// False when nothing is to be copied, no clipboard is attached or Copy fails; Cut deletes only
// after true.
bool GcGeneralController::CopyToClipboard() {
  GcObjectList objects;
  if (!GetCopyObjects(objects) || objects.empty()) return false;
  GcFigureClipboard* clipboard = GetFigureClipboard();
  return clipboard != nullptr && clipboard->Copy(objects);
}

void GcGeneralController::PasteFromClipboard() {
  GcFigureClipboard* clipboard = GetFigureClipboard();
  if (clipboard == nullptr) return;
  GcObjectList objects;
  // Paste's result is not checked; an empty list is what stops the paste.
  clipboard->Paste(objects);
  if (!objects.empty()) PasteObjects(objects);
}

// Scrolls the active view when p, in logical units, leaves its client area, and reports what
// ScrollBy returns.
bool GcGeneralController::AutoScroll(GkPoint p, const GkSurface& surface) {
  GvView* view = ActiveView();
  if (view == nullptr) return false;
  const GkRect client = view->GetClientDeviceRect();
  const GkPoint topLeft = surface.DPtoLP(client.TopLeft());
  const GkPoint bottomRight = surface.DPtoLP(client.BottomRight());
  const GkSize line = surface.DPtoLP(view->GetScrollLine());
  // The new position of the edge nearer to p along one axis, in whole
  // scroll lines; low unchanged while p lies within [low, high].
  const auto follow = [](int p, int low, int high, int line) {
    // A scroll line of zero or less leaves that axis where it is.
    if (line <= 0) return low;
    if (p < low) return (p / line - 5) * line;
    if (p > high) return ((p + line + low - high - 1) / line + 5) * line;
    return low;
  };
  const GkSize shift{follow(p.x, topLeft.x, bottomRight.x, line.cx) - topLeft.x,
                     follow(p.y, topLeft.y, bottomRight.y, line.cy) - topLeft.y};
  // No shift along either axis means no scroll and false.
  if (shift.cx == 0 && shift.cy == 0) return false;
  return view->ScrollBy(surface.LPtoDP(shift));
}

void GcGeneralController::HighlightAt(int x, int y, UINT /*flags*/, bool on) {
  GmObjectDatabase& database = GmModelManager::GetInstance().GetDatabase();
  // The old highlight is cleared only while that object is still in the database and can still be
  // highlighted; with on false nothing new is lit.
  if (highlighted != nullptr && database.Contains(highlighted) && highlighted->CanHighlight()) {
    highlighted->SetHighlight(0);
  }
  highlighted = nullptr;
  if (!on) return;
  highlighted = database.HitTestObject(x, y);
  if (highlighted == nullptr) return;
  // For a group the highlight goes to each member the point loosely hits, while highlighted keeps
  // the group itself.
  if (auto* group = dynamic_cast<GmGroup*>(highlighted)) {
    for (GmObject* member : group->GetMembers()) {
      if (member->HitTestLoose(x, y) && member->CanHighlight()) HighlightFigure(member, x, y);
    }
  } else if (highlighted->CanHighlight()) {
    HighlightFigure(highlighted, x, y);
  }
}

// Sets highlight level 1; the point is not used here.
void GcGeneralController::HighlightFigure(GmObject* figure, int /*x*/, int /*y*/) { figure->SetHighlight(1); }

void GcGeneralController::UpdateGridShowCommand(UINT /*id*/, GkCmdUI* cmdUI) {
  const GkBackGroundGrid* grid = ActiveGrid();
  // Disabled when the active view has no grid, or there is no active view; checked while that grid
  // is visible.
  Show(cmdUI, grid != nullptr, grid != nullptr && grid->IsVisible());
}

void GcGeneralController::UpdateGridSettingCommand(UINT /*id*/, GkCmdUI* cmdUI) {
  Show(cmdUI, ActiveGrid() != nullptr, false);
}

void GcGeneralController::UpdateSchoolTypeCommand(UINT id, GkCmdUI* cmdUI) {
  const bool editingFormula =
      GcControllerManager::GetInstance().GetActiveKind() == kControllerEditNumericString;
  // Disabled while the active kind is kControllerEditNumericString; checked when the current
  // school type matches the command.
  Show(cmdUI, !editingFormula, CurrentSchoolType() == SchoolTypeOf(id));
}

// The grid redraws the view itself when a setting changes.
void GcGeneralController::ToggleGrid() {
  if (GkBackGroundGrid* grid = ActiveGrid()) grid->SetVisible(!grid->IsVisible());
}

void GcGeneralController::EditGridSettings() {
  GkBackGroundGrid* grid = ActiveGrid();
  GcMainFrame* frame = GcMainFrame::Get();
  if (grid != nullptr && frame != nullptr) frame->EditGridSettings(*grid);
}

void GcGeneralController::SetSchoolType(UINT id) {
  // Any id but the two school commands is ignored; the frame is set only if there is one, the
  // database always.
  if (id != kCmdJuniorHigh && id != kCmdSeniorHigh) return;
  const int type = SchoolTypeOf(id);
  if (GcMainFrame* frame = GcMainFrame::Get()) frame->SetSchoolType(type);
  GmModelManager::GetInstance().GetDatabase().SetSchoolType(type);
}

bool GcGeneralController::CanCopy() {
  GcObjectList objects;
  return GetCopyObjects(objects) && !objects.empty();
}

bool GcGeneralController::CanCut() { return CanCopy(); }

bool GcGeneralController::CanPaste() {
  GcFigureClipboard* clipboard = GetFigureClipboard();
  return clipboard != nullptr && clipboard->CanPaste();
}

bool GcGeneralController::CanCopyToFile() { return CanCopy(); }

// Pasted objects are placed nowhere here: all of them go to Discard, and true is returned.
bool GcGeneralController::PasteObjects(GcObjectList& list) {
  Discard(list);
  return true;
}

// Appends the selected objects to what the list already holds and always succeeds.
bool GcGeneralController::GetFileObjects(GcObjectList& list) {
  for (GmObject* object : GcControllerManager::GetInstance().GetSelection().GetObjects()) list.push_back(object);
  return true;
}

bool GcGeneralController::InsertFileObjects(GcObjectList& list) {
  // Only the first element is checked: a list that starts with a page object is taken, and later
  // elements of other types are set aside as strays.
  if (list.empty() || dynamic_cast<GmObject*>(list.front()) == nullptr) return false;
  GcSelection& selection = GcControllerManager::GetInstance().GetSelection();
  GmObjectDatabase& database = GmModelManager::GetInstance().GetDatabase();
  // Emptied first, the selection ends up holding only the objects of this list.
  selection.Clear();
  // The whole insertion is one step for Undo; its fills fill once, with
  // everything inserted.
  database.TakeSnapshot();
  // The batch lives until the function returns, around every AddObject below.
  const GmObjectDatabase::ChangeBatch batch(database);
  GcObjectList strays;
  for (GkObject* element : list) {
    auto* object = dynamic_cast<GmObject*>(element);
    if (object == nullptr) {
      strays.push_back(element);  // not a page object: the page cannot take it
      continue;
    }
    if (!database.AddObject(object, false)) {
      // Already on the page (listed twice): it stays where it is, selected.
      if (database.GetRoot().Holds(object)) selection.Add(object);
      continue;
    }
    // Update runs only on objects the database has just taken in.
    object->Update();
    selection.Add(object);
  }
  // Strays were never placed, so they go to Discard and the caller's list is left as it was.
  Discard(strays);
  return true;
}

// Instrument objects take the same path as file objects.
bool GcGeneralController::InsertInstrumentObjects(GcObjectList& list) { return InsertFileObjects(list); }
