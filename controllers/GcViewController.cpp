/*
 * Handles the View commands. Each toolbar toggle calls ToggleBar with its bar, which flips that
 * bar's visibility on the main frame. SetZoom changes the active view's zoom and then updates
 * every object in the database, so bounds that depend on the scale are recomputed.
 */
#include "controllers/GcViewController.h"

#include "controllers/GcMainFrame.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

bool GcViewController::ToggleEditDialogBar() { return ToggleBar(kEditDialogBar); }
bool GcViewController::ToggleChangeBar() { return ToggleBar(kChangeBar); }
bool GcViewController::ToggleDrawToolBar() { return ToggleBar(kDrawToolBar); }
bool GcViewController::ToggleSelectBar() { return ToggleBar(kSelectBar); }
bool GcViewController::TogglePropertyBar() { return ToggleBar(kPropertyBar); }
bool GcViewController::ToggleShortcutBar() { return ToggleBar(kShortcutBar); }
bool GcViewController::ToggleGuidanceBar() { return ToggleBar(kGuidanceBar); }

void GcViewController::SetZoom(float factor) {
  GvView* view = GvViewManager::GetInstance().GetActiveView();
  // Without an active view, neither the zoom nor the objects change.
  if (view == nullptr) return;
  view->SetZoom(factor);
  // Objects whose bounds depend on the view scale recompute them.
  for (GmObject* object : GmModelManager::GetInstance().GetDatabase().GetObjects()) object->Update();
}

bool GcViewController::ToggleBar(int bar) {
  // Reports success even when there is no main frame and nothing was toggled.
  if (GcMainFrame* frame = GcMainFrame::Get()) frame->ShowBar(bar, !frame->IsBarVisible(bar));
  return true;
}
