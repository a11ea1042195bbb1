#pragma once
// The tool bar's zoom list: the items of the zoom popup, each carrying its
// command number. Choosing one sends that command to the active tool; at
// idle the list shows the zoom the active tool checks.

#include <QComboBox>

#include "platform/GkTypes.h"

class QMenu;

class MainZoomCombo final : public QComboBox {
 public:
  /// Lists the commands of zoomMenu, captioned up to their last "(".
  MainZoomCombo(const QMenu& zoomMenu, QWidget* parent);

  UINT CommandAt(int index) const;
  /// Selects the item whose command the active tool checks (none when it
  /// checks none); leaves an open list alone.
  void UpdateFromControllers();
};
