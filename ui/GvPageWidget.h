#pragma once
// The window that shows the page and is the source of pointer and key
// input: it turns the toolkit's events into calls of the input translator.
// Drawing of figures, zoom and scrolling come with the full drawing view.

#include <QWidget>
#include <map>

#include "platform/GkInput.h"
#include "platform/GkMapping.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvInputTranslator.h"
#include "views/GvView.h"

class GvPageWidget final : public QWidget, public GvView, public GkTimerHost {
 public:
  explicit GvPageWidget(QWidget* parent = nullptr);
  ~GvPageWidget() override;

  /// The grey of the area around the page.
  static QColor DeskColour() { return QColor(0xC8, 0xC8, 0xC8); }

  // GvView
  std::unique_ptr<GkSurface> CreateClientSurface() override;
  GkMapping GetPageMapping() const override { return Mapping(); }
  GkRect GetClientDeviceRect() const override { return {0, 0, width(), height()}; }
  void Invalidate(const GkRect& device) override { update(device.left, device.top, device.Width(), device.Height()); }
  GkBackGroundGrid* GetGrid() override { return &grid_; }
  GkPoint GetCursorDevicePoint() const override;
  void ShowContextMenu(GkPoint device) override;
  void ShowStatusPrompt(int stringId) override;

  // GkTimerHost
  void SetTimer(UINT id, UINT milliseconds) override;
  void KillTimer(UINT id) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  GkMapping Mapping() const;

  GkBackGroundGrid grid_;
  GvInputTranslator input_;
  std::map<UINT, int> timers_;  // our timer id -> toolkit timer id
};
