#include "ui/MainZoomCombo.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <algorithm>

#include "ui/MainMenus.h"
#include "controllers/GcControllerManager.h"
#include "platform/GkCmdUI.h"
#include "platform/qt/GkFontResolver.h"

namespace {

/// The update object of one list item: checking it selects the item.
class ItemCmdUI final : public GkCmdUI {
 public:
  ItemCmdUI(QComboBox& combo, int index) : combo_(combo), index_(index) {}
  void Enable(bool) override {}
  void SetCheck(int state) override {
    if (state == 0) return;
    combo_.setCurrentIndex(index_);
    checked = true;
  }
  bool checked = false;

 private:
  QComboBox& combo_;
  int index_;
};

// The list is as wide as "500%" in the tool bar's 10 point face, plus room
// for the arrow; never narrower than the style needs to show the text.
int ListWidth(const QComboBox& combo) {
  QFont face(QString::fromStdString(GkFontResolver::ResolveFamily("ＭＳ Ｐゴシック")));
  face.setPointSize(10);
  const int designed = QFontMetrics(face).horizontalAdvance(QStringLiteral("500%")) + 20;
  return std::max(designed, combo.minimumSizeHint().width());
}

}  // namespace

MainZoomCombo::MainZoomCombo(const QMenu& zoomMenu, QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("PlotwiseZoomList"));
  for (const QAction* item : zoomMenu.actions()) {
    const UINT id = ActionCommandId(item);
    if (id != 0) addItem(ZoomListCaption(item->text()), QVariant::fromValue(id));
  }
  setSizeAdjustPolicy(QComboBox::AdjustToContents);
  setFixedWidth(ListWidth(*this));
  setFocusPolicy(Qt::NoFocus);
  setCurrentIndex(-1);
  connect(this, &QComboBox::activated, this,
          [this](int index) { GcControllerManager::GetInstance().OnCommand(CommandAt(index)); });
}

UINT MainZoomCombo::CommandAt(int index) const { return itemData(index).toUInt(); }

void MainZoomCombo::UpdateFromControllers() {
  if (view()->isVisible()) return;
  GcControllerManager& controllers = GcControllerManager::GetInstance();
  bool any = false;
  for (int i = 0; i < count(); ++i) {
    ItemCmdUI ui(*this, i);
    controllers.OnUpdateCommand(CommandAt(i), &ui);
    any = any || ui.checked;
  }
  if (!any) setCurrentIndex(-1);
}
