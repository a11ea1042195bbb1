#pragma once
// The View menu as every general controller sees it: showing and hiding
// the palettes, and the zoom. Each toggle answers true, also when no main
// window is installed to toggle (then it does nothing).

class GcViewController {
 public:
  virtual ~GcViewController() = default;

  virtual bool ToggleEditDialogBar();
  virtual bool ToggleChangeBar();
  virtual bool ToggleDrawToolBar();
  virtual bool ToggleSelectBar();
  virtual bool TogglePropertyBar();
  virtual bool ToggleShortcutBar();
  virtual bool ToggleGuidanceBar();
  /// Sets the active view's zoom and lets every object on the page update
  /// itself for it; nothing without an active view.
  virtual void SetZoom(float factor);

 protected:
  /// Shows the bar if hidden, hides it if shown.
  static bool ToggleBar(int bar);
};
