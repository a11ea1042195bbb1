#pragma once
// The main window: menus, accelerators, tool bar with the zoom list, status
// bar, the docking places of the palettes and the page view in the middle.
// Every command goes to the active tool first, then to the application,
// then to the window itself; the same path decides whether a menu item or
// button is enabled and checked. The window is the application's user
// interface and the controllers' main frame.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PlotwiseUi.h"
#include "controllers/GcMainFrame.h"
#include "platform/GkTypes.h"
#include "support/GkWindowEventReceiver.h"

class AppCommandTarget;
class GkBackGroundGrid;
class GkCmdUI;
class GkProfile;
class GkQtMessageBox;
class GvPageWidget;
class MainStatusBar;
class MainZoomCombo;
class QDockWidget;
class QPrinter;
class QToolBar;

class MainWindow final : public QMainWindow,
                         public GcMainFrame,
                         public PlotwiseUi,
                         private GkWindowEventReceiver {
 public:
  /// A stored window rectangle moved and shrunk onto the screens there are.
  static QRect FitToScreens(QRect stored);

  /// app hears the commands the active tool leaves and answers the
  /// settings the tools ask the main frame for; profile gives the window
  /// its placement and bar layout now and keeps them when it closes. The
  /// window installs itself as the controllers' main frame and listens for
  /// idle time while it exists.
  MainWindow(AppCommandTarget& app, GkProfile& profile);
  ~MainWindow() override;

  GvPageWidget* GetPageView() const { return pageView_; }
  /// Shows "name - title" for a document name (CP932; empty: unnamed).
  void UpdateTitle(const std::string& documentName);

  /// Whether the mode file holds an application mode (see ApplyMenuInitRule).
  void SetModeEntryPresent(bool present) { modeEntryPresent_ = present; }
  /// The recent files, newest first (UTF-8 paths; the first four are shown).
  void SetRecentFiles(const std::vector<std::string>& utf8Paths);
  /// Asked when the user closes the window, after the layout is saved;
  /// false keeps the window open (for instance when saving was cancelled).
  /// Quit closes without asking: the application has asked already.
  void SetCloseQuery(std::function<bool()> query) { closeQuery_ = std::move(query); }

  /// Shows the part of string resource stringId before its first newline
  /// in the message pane.
  void SetStatusText(int stringId);
  /// Opens the right-click menu at a screen point.
  void ShowContextMenu(const QPoint& globalPos);

  /// A scripted window asks nothing of anyone: file choices, the about box,
  /// the grid and print dialogs answer as if cancelled.
  void SetScripted(bool scripted) { scripted_ = scripted; }
  /// Runs the accelerator of a key combination, as the keyboard would;
  /// false when the combination is no accelerator.
  bool TranslateAccelerator(QKeyCombination key);

  /// Sends a command along the routing; true when someone handled it.
  bool RouteCommand(UINT id);
  /// Asks the routing for a command's state; true when someone handled it.
  bool RouteUpdateCommand(UINT id, GkCmdUI* cmdUI);
  /// Enables and checks an action carrying a command number as the routing
  /// says; an action nobody answers for is disabled.
  void UpdateAction(QAction* action);

  /// The tool bar (kCmdToolBar), status bar (kCmdStatusBar) or palette with
  /// this id.
  QWidget* FindBar(int id) const;
  /// The palette's docking window (its content is a placeholder until the
  /// palette fills it), or null.
  QDockWidget* FindPalette(int id) const;
  MainStatusBar* GetStatusBar() const { return statusBar_; }
  QToolBar* GetToolBar() const { return toolBar_; }
  MainZoomCombo* GetZoomList() const { return zoomList_; }
  QMenu* GetContextMenu() const { return contextMenu_; }

  // GcMainFrame
  bool IsBarVisible(int bar) const override;
  void ShowBar(int bar, bool show) override;
  bool EditGridSettings(GkBackGroundGrid& grid) override;
  int GetSchoolType() const override;
  void SetSchoolType(int type) override;
  int GetAppMode() const override;
  void SetAppMode(int mode) override;

  // PlotwiseUi
  std::string ChooseOpenPath() override;
  std::string ChooseSavePath(const std::string& suggestedName) override;
  std::optional<PlotwisePictureChoice> ChoosePicturePath(PictureDialog dialog, bool selectionPossible, int dpi) override;
  std::string PromptPartsFileName(bool open) override;
  std::string ChooseTemplate() override;
  void ShowAbout() override;
  void Quit() override;
  void DocumentChanged(const std::string& title) override { UpdateTitle(title); }
  void RecentFilesChanged(const std::vector<std::string>& files) override { SetRecentFiles(files); }
  bool StartEditor(const std::vector<std::string>& arguments) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnIdle() override;

  QAction* NewCommandAction(QObject* owner, UINT id, const QString& caption);
  void BuildMenus();
  void BuildToolBar();
  void BuildPalettes();
  void BuildAccelerators();
  enum class MenuRole { kMenuBarPopup, kSubmenu, kContextMenu };
  void WatchMenu(QMenu* menu, MenuRole role);
  void UpdateMenu(QMenu* menu);
  void UpdateToolBar();
  bool OnFrameCommand(UINT id);
  bool OnUpdateFrameCommand(UINT id, GkCmdUI* cmdUI);
  void RestoreLayout();
  void SaveLayout();
  /// The printer and paper chosen last (made when first needed).
  QPrinter& Printer();
  void PrintPage();
  void PreviewPage();
  void SetUpPrinter();

  AppCommandTarget& app_;
  GkProfile& profile_;
  std::unique_ptr<GkQtMessageBox> messageBox_;
  GvPageWidget* pageView_ = nullptr;
  MainStatusBar* statusBar_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  MainZoomCombo* zoomList_ = nullptr;
  QMenu* contextMenu_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* recentFilesEnd_ = nullptr;  // the item after the recent files
  std::vector<QAction*> recentFileActions_;
  std::function<bool()> closeQuery_;
  std::unique_ptr<QPrinter> printer_;
  bool quitting_ = false;
  bool modeEntryPresent_ = false;
  bool scripted_ = false;
};
