#pragma once
// The catalogue of ready-made parts (511, "ﾀﾞｲｱﾛｸﾞ"): one tab (2591) a
// catalogue page, its items as 64 x 64 pictures with their captions in an
// icon list (2593) sorted by caption, OK (1) enabled only while an item is
// chosen, and "ｷｬﾝｾﾙ" (2). A picture that cannot be read shows blank; a
// catalogue without pages shows no tab and nothing to choose.

#include <QDialog>
#include <string>
#include <vector>

#include "app/PartsCatalogue.h"

class QListWidget;
class QPushButton;
class QTabBar;

class GvPasteTemplateDialog final : public QDialog {
 public:
  static constexpr int kResourceId = 511;
  static constexpr int kIconSide = 64;

  GvPasteTemplateDialog(std::vector<PartsCataloguePage> pages, QWidget* parent);

  /// The parts file of the chosen item; empty while none is chosen.
  const std::string& GetChosenPath() const { return chosen_; }

  QTabBar* Tabs() const { return tabs_; }
  QListWidget* Items() const { return list_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void ShowPage(int page);
  void ItemChanged();

  std::vector<PartsCataloguePage> pages_;
  QTabBar* tabs_;
  QListWidget* list_;
  QPushButton* ok_;
  std::string chosen_;
};
