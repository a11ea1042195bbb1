#pragma once
// The main window: title from the document template, the page view in the
// middle. Menus, bars and palettes are added by the features that own them.

#include <QMainWindow>
#include <memory>

class GkQtMessageBox;
class GvPageWidget;

class MainWindow final : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  GvPageWidget* GetPageView() const { return pageView_; }
  /// Shows "name - title" for a document name (CP932; empty: unnamed).
  void UpdateTitle(const std::string& documentName);

 private:
  void BuildMenus();

  GvPageWidget* pageView_ = nullptr;
  std::unique_ptr<GkQtMessageBox> messageBox_;
};
