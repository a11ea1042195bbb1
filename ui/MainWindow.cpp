#include "app/PartsCatalogue.h"
#include "app/ProgramDirectory.h"
#include "ui/FileChoiceDialogs.h"
#include "ui/GvPasteTemplateDialog.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QScreen>
#include <QCloseEvent>
#include <QDataStream>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QStyle>
#include <QToolBar>
#include <algorithm>
#include <map>

#include "app/AppCommandTarget.h"
#include "app/CommandRouting.h"
#include "document/DocTemplate.h"
#include "ui/GkQtMessageBox.h"
#include "ui/GvDialogGridSetting.h"
#include "ui/GvPageWidget.h"
#include "ui/MainAboutBox.h"
#include "ui/MainCmdUI.h"
#include "ui/MainMenus.h"
#include "ui/MainStatusBar.h"
#include "ui/MainZoomCombo.h"
#include "app/PlotwiseSettings.h"
#include "controllers/GcCommandTable.h"
#include "controllers/GcControllerManager.h"
#include "platform/GkCp932.h"
#include "platform/qt/GkFontResolver.h"
#include "views/GvViewManager.h"

namespace {

constexpr Qt::DockWidgetAreas kSides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
constexpr Qt::DockWidgetAreas kTopOrBottom = Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;

struct PaletteBar {
  int id;
  const char* title;
  Qt::DockWidgetArea area;
  Qt::DockWidgetAreas allowed;
  QSize size;  // wished for until the palette brings its content
  bool shown;
};

// In docking order; the drawing tool and selection palettes share the
// left side one below the other, guidance and shortcuts the bottom side
// by side.
const PaletteBar kPalettes[] = {
    {kChangeBar, "切り替え ﾊﾟﾚｯﾄ", Qt::TopDockWidgetArea, kSides | Qt::TopDockWidgetArea, {200, 32}, true},
    {kDrawToolBar, "描画･編集 ﾊﾟﾚｯﾄ", Qt::LeftDockWidgetArea, kSides, {150, 220}, true},
    {kSelectBar, "選択ﾎﾞﾀﾝ ﾊﾟﾚｯﾄ", Qt::LeftDockWidgetArea, kSides, {150, 220}, true},
    {kEditDialogBar, "編集 ﾊﾟﾚｯﾄ", Qt::LeftDockWidgetArea, kSides, {150, 160}, false},
    {kPropertyBar, "ﾌﾟﾛﾊﾟﾃｨ ﾊﾟﾚｯﾄ", Qt::RightDockWidgetArea, kSides, {180, 300}, true},
    {kGuidanceBar, "操作手順ｶﾞｲﾀﾞﾝｽ", Qt::BottomDockWidgetArea, kTopOrBottom, {420, 90}, true},
    {kShortcutBar, "よく使う機能 ﾊﾟﾚｯﾄ", Qt::BottomDockWidgetArea, kTopOrBottom, {220, 90}, true},
};

/// Holds a palette's place until the palette brings its content: asks for
/// the palette's usual size without insisting on it.
class PalettePlaceholder final : public QWidget {
 public:
  PalettePlaceholder(QSize size, QWidget* parent) : QWidget(parent), size_(size) {}
  QSize sizeHint() const override { return size_; }

 private:
  QSize size_;
};

struct ToolButton {
  UINT id;  // 0: a separator
  QStyle::StandardPixmap standardIcon;
  const char* themeIcon;  // used when the style has no icon for it
};

constexpr QStyle::StandardPixmap kNoStandardIcon = QStyle::SP_CustomBase;

const ToolButton kToolButtons[] = {
    {kCmdFileNew, QStyle::SP_FileIcon, "document-new"},
    {kCmdFileOpen, QStyle::SP_DialogOpenButton, "document-open"},
    {kCmdFileSave, QStyle::SP_DialogSaveButton, "document-save"},
    {0, kNoStandardIcon, nullptr},
    {kCmdCut, kNoStandardIcon, "edit-cut"},
    {kCmdCopy, kNoStandardIcon, "edit-copy"},
    {kCmdPaste, kNoStandardIcon, "edit-paste"},
    {0, kNoStandardIcon, nullptr},
    {kCmdUndo, QStyle::SP_ArrowBack, "edit-undo"},
    {kCmdDelete, QStyle::SP_TrashIcon, "edit-delete"},
    {0, kNoStandardIcon, nullptr},
    {kCmdZoomList, kNoStandardIcon, nullptr},
    {0, kNoStandardIcon, nullptr},
    {kCmdAppAbout, QStyle::SP_MessageBoxQuestion, "help-about"},
};

// The layout state is wrapped with the status bar's visibility, which the
// toolkit's own state leaves out.
constexpr quint32 kBarStateTag = 0x50574231;  // "PWB1"
constexpr int kToolkitStateVersion = 1;

constexpr int kUiPointSize = 9;

// Captions are Japanese: the UI uses the Gothic face we ship instead of
// whatever the machine's font configuration would pick for them.
void ApplyUiFont() {
  if (!GkFontResolver::EnsureFonts()) return;
  QFont font(QString::fromStdString(GkFontResolver::ResolveFamily("ＭＳ Ｐゴシック")));
  font.setPointSize(kUiPointSize);
  QApplication::setFont(font);
  // The platform theme keeps fonts of its own for these; ours must win.
  for (const char* widgetClass : {"QMenuBar", "QMenu", "QToolButton", "QComboBox", "QStatusBar", "QMessageBox"}) {
    QApplication::setFont(font, widgetClass);
  }
}

QString FromCp932(const std::string& text) { return QString::fromStdU16String(GkCp932::ToUtf16(text)); }

// "Zelvo 図形ノート ﾌｧｲﾙ (*.qgd)", from the document template.
QString DocumentFilter() { return FromCp932(GetDocTemplateField(kFilterName)); }

QString RecentFileCaption(int index, const std::string& utf8Path) {
  QString name = QFileInfo(QString::fromStdString(utf8Path)).fileName();
  name.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

}  // namespace

MainWindow::MainWindow(AppCommandTarget& app, GkProfile& profile)
    : app_(app), profile_(profile), messageBox_(std::make_unique<GkQtMessageBox>(this)) {
  ApplyUiFont();
  // The window took the old application font when it was made; its
  // children take the window's.
  setFont(QApplication::font());
  GkSetMessageSink(messageBox_.get());
  // The program's own icon once installed (the icon theme holds it).
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("plotwise"), style()->standardIcon(QStyle::SP_DesktopIcon)));
  setWindowIcon(QApplication::windowIcon());

  pageView_ = new GvPageWidget(profile_, this);
  setCentralWidget(pageView_);

  BuildMenus();
  BuildAccelerators();
  BuildToolBar();
  statusBar_ = new MainStatusBar(this);
  setStatusBar(statusBar_);
  BuildPalettes();
  RestoreLayout();
  UpdateTitle({});

  GcMainFrame::Install(this);
  GvViewManager::GetInstance().AddWindowReceiver(this);
}

MainWindow::~MainWindow() {
  if (GvViewManager::HasInstance()) GvViewManager::GetInstance().RemoveWindowReceiver(this);
  if (GcMainFrame::Get() == this) GcMainFrame::Install(nullptr);
  GkSetMessageSink(nullptr);
}

void MainWindow::UpdateTitle(const std::string& documentName) {
  setWindowTitle(FromCp932(MakeMainWindowTitle(documentName)));
}

// --- Building -------------------------------------------------------------

QAction* MainWindow::NewCommandAction(QObject* owner, UINT id, const QString& caption) {
  auto* action = new QAction(caption, owner);
  SetActionCommandId(action, id);
  action->setStatusTip(CommandStatusText(id));
  // The number is read when triggered: recent-file items are renumbered.
  connect(action, &QAction::triggered, this, [this, action] { RouteCommand(ActionCommandId(action)); });
  return action;
}

void MainWindow::BuildMenus() {
  const MenuActionFactory append = [this](QMenu* menu, UINT id, const QString& caption) {
    QAction* action = NewCommandAction(menu, id, caption);
    menu->addAction(action);
    return action;
  };
  BuildMenuBar(menuBar(), MainMenuEntries(), append);
  for (QAction* top : menuBar()->actions()) {
    if (top->menu() != nullptr) WatchMenu(top->menu(), MenuRole::kMenuBarPopup);
  }

  // The recent files take the place of their placeholder item.
  fileMenu_ = menuBar()->actions().value(0)->menu();
  const QList<QAction*> fileItems = fileMenu_->actions();
  for (qsizetype i = 0; i < fileItems.size(); ++i) {
    if (ActionCommandId(fileItems[i]) != kCmdRecentFile1) continue;
    recentFilesEnd_ = fileItems.value(i + 1);
    fileMenu_->removeAction(fileItems[i]);
    delete fileItems[i];
    break;
  }
  SetRecentFiles({});

  contextMenu_ = new QMenu(this);
  contextMenu_->setTitle(BuildFirstPopup(contextMenu_, ContextMenuEntries(), append));
  WatchMenu(contextMenu_, MenuRole::kContextMenu);
}

void MainWindow::WatchMenu(QMenu* menu, MenuRole role) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu, role] {
    if (role == MenuRole::kMenuBarPopup) ApplyMenuInitRule(menuBar(), modeEntryPresent_);
    UpdateMenu(menu);
  });
  // Shown here rather than through the toolkit's status tips, which do not
  // leave a menu that is not opened from the menu bar. The toolkit says
  // nothing of disabled items, whose texts the mouse finds (eventFilter).
  connect(menu, &QMenu::hovered, this, [this](QAction* action) { statusBar_->showMessage(action->statusTip()); });
  menu->installEventFilter(this);
  // Back to the message pane's own text once the menu has gone.
  if (role != MenuRole::kSubmenu) connect(menu, &QMenu::aboutToHide, this, [this] { statusBar_->clearMessage(); });
  for (QAction* action : menu->actions()) {
    if (action->menu() != nullptr) WatchMenu(action->menu(), MenuRole::kSubmenu);
  }
}

void MainWindow::BuildAccelerators() {
  std::vector<UINT> ids;
  for (const Accelerator& accelerator : MainAccelerators()) {
    if (std::find(ids.begin(), ids.end(), accelerator.id) == ids.end()) ids.push_back(accelerator.id);
  }
  for (const UINT id : ids) {
    QList<QKeySequence> keys;
    for (const Accelerator& accelerator : MainAccelerators()) {
      if (accelerator.id == id) keys.push_back(QKeySequence(QString::fromLatin1(accelerator.keys)));
    }
    // A key asks the routing at the moment it is pressed, as a menu does
    // when it opens, so it never runs a command that is not available.
    auto* action = new QAction(this);
    SetActionCommandId(action, id);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, id] {
      MainCmdUI state;
      if (state.Finish(RouteUpdateCommand(id, &state))) RouteCommand(id);
    });
    addAction(action);
  }
}

void MainWindow::BuildToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("ﾂｰﾙ ﾊﾞｰ"), this);
  toolBar_->setObjectName(QStringLiteral("PlotwiseBar%1").arg(kCmdToolBar));
  toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar_->setIconSize(QSize(16, 16));
  addToolBar(Qt::TopToolBarArea, toolBar_);

  // The zoom list is made from the zoom popup, the eleventh item of the
  // third popup of the main menu.
  const QMenu* view = menuBar()->actions().value(2)->menu();
  const QAction* zoomItem = view != nullptr ? view->actions().value(10) : nullptr;
  const QMenu* zoomMenu = zoomItem != nullptr ? zoomItem->menu() : nullptr;

  for (const ToolButton& button : kToolButtons) {
    if (button.id == 0) {
      toolBar_->addSeparator();
    } else if (button.id == kCmdZoomList) {
      if (zoomMenu == nullptr) continue;
      zoomList_ = new MainZoomCombo(*zoomMenu, toolBar_);
      zoomList_->setToolTip(CommandToolTip(kCmdZoomList));
      zoomList_->setStatusTip(CommandStatusText(kCmdZoomList));
      toolBar_->addWidget(zoomList_);
    } else {
      QAction* action = NewCommandAction(toolBar_, button.id, CommandToolTip(button.id));
      QIcon icon;
      if (button.standardIcon != kNoStandardIcon) icon = style()->standardIcon(button.standardIcon);
      if (icon.isNull() && button.themeIcon != nullptr) icon = QIcon::fromTheme(QString::fromLatin1(button.themeIcon));
      action->setIcon(icon);
      action->setToolTip(CommandToolTip(button.id));
      toolBar_->addAction(action);
    }
  }
}

void MainWindow::BuildPalettes() {
  setDockNestingEnabled(true);
  std::map<int, QDockWidget*> made;
  for (const PaletteBar& bar : kPalettes) {
    auto* dock = new QDockWidget(QString::fromUtf8(bar.title), this);
    dock->setObjectName(QStringLiteral("PlotwiseBar%1").arg(bar.id));
    dock->setAllowedAreas(bar.allowed);
    dock->setWidget(new PalettePlaceholder(bar.size, dock));
    addDockWidget(bar.area, dock);
    made[bar.id] = dock;
  }
  splitDockWidget(made[kDrawToolBar], made[kSelectBar], Qt::Vertical);
  splitDockWidget(made[kSelectBar], made[kEditDialogBar], Qt::Vertical);
  splitDockWidget(made[kGuidanceBar], made[kShortcutBar], Qt::Horizontal);
  for (const PaletteBar& bar : kPalettes) made[bar.id]->setVisible(bar.shown);
}

// --- Layout kept in the profile ----------------------------------------------

void MainWindow::RestoreLayout() {
  const PlotwiseBarSettings bars = PlotwiseBarSettings::Read(profile_);
  if (!bars.state.empty()) {
    QByteArray bytes(reinterpret_cast<const char*>(bars.state.data()), static_cast<qsizetype>(bars.state.size()));
    QDataStream in(bytes);
    quint32 tag = 0;
    QByteArray toolkitState;
    bool statusBarShown = true;
    in >> tag >> toolkitState >> statusBarShown;
    // A state this build did not write is ignored: the built-in layout stays.
    if (in.status() == QDataStream::Ok && tag == kBarStateTag && restoreState(toolkitState, kToolkitStateVersion)) {
      statusBar_->setVisible(statusBarShown);
    }
  }
  const PlotwiseWindowSettings placement = PlotwiseWindowSettings::Read(profile_);
  setGeometry(FitToScreens(
      QRect(placement.left, placement.top, placement.right - placement.left, placement.bottom - placement.top)));
}

QRect MainWindow::FitToScreens(QRect stored) {
  // A rectangle saved on a screen that is gone, or larger than the screens
  // now, would put the window where nobody can reach it.
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->availableGeometry().contains(stored)) return stored;
  }
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary == nullptr) return stored;
  const QRect area = primary->availableGeometry();
  QRect fitted(stored.topLeft(), stored.size().boundedTo(area.size()));
  if (!area.contains(fitted)) fitted.moveTopLeft(area.topLeft());
  return fitted;
}

void MainWindow::SaveLayout() {
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << kBarStateTag << saveState(kToolkitStateVersion) << !statusBar_->isHidden();
  }
  PlotwiseBarSettings bars;
  bars.state.assign(bytes.begin(), bytes.end());
  bars.Write(profile_);

  // The restored rectangle, also while maximised or minimised.
  QRect normal = normalGeometry();
  if (normal.isEmpty()) normal = geometry();
  PlotwiseWindowSettings placement;
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  placement.Write(profile_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A scripted window's size and bars are the script's, not the user's.
  if (!scripted_) SaveLayout();
  if (!quitting_ && closeQuery_ && !closeQuery_()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

// --- Bars -------------------------------------------------------------------

QWidget* MainWindow::FindBar(int id) const {
  if (id == static_cast<int>(kCmdToolBar)) return toolBar_;
  if (id == static_cast<int>(kCmdStatusBar)) return statusBar_;
  return FindPalette(id);
}

QDockWidget* MainWindow::FindPalette(int id) const {
  return findChild<QDockWidget*>(QStringLiteral("PlotwiseBar%1").arg(id), Qt::FindDirectChildrenOnly);
}

// Visible means not hidden: the answer holds before the window is first
// shown and while it is minimised.
bool MainWindow::IsBarVisible(int bar) const {
  const QWidget* widget = FindBar(bar);
  return widget != nullptr && !widget->isHidden();
}

void MainWindow::ShowBar(int bar, bool show) {
  if (QWidget* widget = FindBar(bar)) widget->setVisible(show);
}

// --- Status bar, context menu, recent files ----------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (const auto* menu = qobject_cast<QMenu*>(watched)) {
      const QAction* action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (action != nullptr && !action->isEnabled()) statusBar_->showMessage(action->statusTip());
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SetStatusText(int stringId) { statusBar_->SetMessage(CommandStatusText(static_cast<UINT>(stringId))); }

void MainWindow::ShowContextMenu(const QPoint& globalPos) { contextMenu_->popup(globalPos); }

void MainWindow::SetRecentFiles(const std::vector<std::string>& utf8Paths) {
  for (QAction* action : recentFileActions_) {
    fileMenu_->removeAction(action);
    delete action;
  }
  recentFileActions_.clear();
  std::vector<QString> captions;
  const std::size_t shown = std::min<std::size_t>(utf8Paths.size(), PlotwiseRecentFiles::kMaxFiles);
  for (std::size_t i = 0; i < shown; ++i) captions.push_back(RecentFileCaption(static_cast<int>(i), utf8Paths[i]));
  // Without files the placeholder item stays, disabled.
  if (captions.empty()) captions.push_back(MenuEntryCaption({MenuEntryKind::kItem, kCmdRecentFile1}));
  for (std::size_t i = 0; i < captions.size(); ++i) {
    QAction* action = NewCommandAction(fileMenu_, kCmdRecentFile1 + static_cast<UINT>(i), captions[i]);
    fileMenu_->insertAction(recentFilesEnd_, action);
    recentFileActions_.push_back(action);
  }
}

// --- Command routing --------------------------------------------------------

bool MainWindow::RouteCommand(UINT id) { return RouteAppCommand(app_, id) || OnFrameCommand(id); }

bool MainWindow::RouteUpdateCommand(UINT id, GkCmdUI* cmdUI) {
  if (RouteUpdateAppCommand(app_, id, cmdUI)) return true;
  // Only the active tool can paste; nobody else may enable it.
  return id != kCmdPaste && OnUpdateFrameCommand(id, cmdUI);
}

bool MainWindow::TranslateAccelerator(QKeyCombination key) {
  const QKeySequence pressed(key);
  for (QAction* action : actions()) {
    if (ActionCommandId(action) != 0 && action->shortcuts().contains(pressed)) {
      action->trigger();
      return true;
    }
  }
  return false;
}

void MainWindow::UpdateAction(QAction* action) {
  const UINT id = ActionCommandId(action);
  if (id == 0) return;
  MainCmdUI ui(action);
  ui.Finish(RouteUpdateCommand(id, &ui));
}

void MainWindow::UpdateMenu(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    if (action->menu() == nullptr && !action->isSeparator()) UpdateAction(action);
  }
}

void MainWindow::UpdateToolBar() {
  if (toolBar_->isHidden()) return;
  for (QAction* action : toolBar_->actions()) UpdateAction(action);
  if (zoomList_ != nullptr) zoomList_->UpdateFromControllers();
}

void MainWindow::OnIdle() { UpdateToolBar(); }

bool MainWindow::OnFrameCommand(UINT id) {
  switch (id) {
    case kCmdToolBar:
    case kCmdStatusBar:
      ShowBar(static_cast<int>(id), !IsBarVisible(static_cast<int>(id)));
      return true;
    case kCmdFilePrint:
      PrintPage();
      return true;
    case kCmdFilePrintPreview:
      PreviewPage();
      return true;
    case kCmdFilePrintSetup:
      SetUpPrinter();
      return true;
    default:
      return false;
  }
}

bool MainWindow::OnUpdateFrameCommand(UINT id, GkCmdUI* cmdUI) {
  switch (id) {
    case kCmdToolBar:
    case kCmdStatusBar:
      cmdUI->Enable(true);
      cmdUI->SetCheck(IsBarVisible(static_cast<int>(id)) ? 1 : 0);
      return true;
    case kCmdFilePrint:
    case kCmdFilePrintPreview:
    case kCmdFilePrintSetup:
      cmdUI->Enable(true);
      cmdUI->SetCheck(0);
      return true;
    default:
      return false;
  }
}

// --- Printing ------------------------------------------------------------------

QPrinter& MainWindow::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(true);  // page coordinates from the paper's corner
  }
  return *printer_;
}

void MainWindow::PrintPage() {
  if (scripted_) return;
  QPrintDialog dialog(&Printer(), this);
  if (dialog.exec() == QDialog::Accepted) pageView_->Print(Printer());
}

void MainWindow::PreviewPage() {
  if (scripted_) return;
  QPrintPreviewDialog preview(&Printer(), this);
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { pageView_->Print(*printer); });
  preview.exec();
}

void MainWindow::SetUpPrinter() {
  if (scripted_) return;
  QPageSetupDialog dialog(&Printer(), this);
  dialog.exec();
}

// --- What the tools and the application ask of the window ----------------------

int MainWindow::GetSchoolType() const { return app_.GetSchoolType(); }
void MainWindow::SetSchoolType(int type) { app_.SetSchoolType(type); }
int MainWindow::GetAppMode() const { return app_.GetAppMode(); }
void MainWindow::SetAppMode(int mode) { app_.SetAppMode(mode); }

bool MainWindow::EditGridSettings(GkBackGroundGrid& grid) {
  if (scripted_) return false;
  GvDialogGridSetting dialog(grid, this);
  return dialog.exec() == QDialog::Accepted;
}

std::string MainWindow::ChooseOpenPath() {
  if (scripted_) return {};
  return QFileDialog::getOpenFileName(this, QString(), QString(), DocumentFilter()).toStdString();
}

std::string MainWindow::ChooseSavePath(const std::string& suggestedName) {
  if (scripted_) return {};
  // The dialog adds the extension itself, so it asks about overwriting the
  // file that will really be written.
  QFileDialog dialog(this, QString(), FromCp932(suggestedName), DocumentFilter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("qgd"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::optional<PlotwisePictureChoice> MainWindow::ChoosePicturePath(PictureDialog dialog, bool selectionPossible,
                                                                    int dpi) {
  if (scripted_) return std::nullopt;
  return RunPictureFileDialog(this, dialog, selectionPossible, dpi);
}

std::string MainWindow::PromptPartsFileName(bool open) {
  if (scripted_) return {};
  return RunPartsFileDialog(this, open);
}

std::string MainWindow::ChooseTemplate() {
  if (scripted_) return {};
  // The catalogue and its files are data of the program.
  const ProgramFolders folders = ThisProgramFolders();
  GvPasteTemplateDialog dialog(PartsCatalogue::Read(folders.settings, folders.data), this);
  return dialog.exec() == QDialog::Accepted ? dialog.GetChosenPath() : std::string();
}

void MainWindow::ShowAbout() {
  if (scripted_) return;
  MainAboutBox about(this);
  about.exec();
}

void MainWindow::Quit() {
  quitting_ = true;
  close();
}

bool MainWindow::StartEditor(const std::vector<std::string>& arguments) {
  if (scripted_) return false;
  QStringList list;
  for (const std::string& argument : arguments) list.push_back(QString::fromStdString(argument));
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), list);
}
