#pragma once
// The view that shows the document's page, without its window: zoom and
// scrolling, the background grid and picture, the painting of the page in
// its fixed order, the repaint of what the model changes, and the
// translation of input. The window derives from it and supplies what only
// a window has: its client area, repaint requests, timers, the pointer and
// the right-click menu.

#include <optional>
#include <string>

#include "model/GmModelEventReceiver.h"
#include "platform/CGkDIB.h"
#include "platform/GkInput.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvInputTranslator.h"
#include "views/GvScaleView.h"
#include "views/GvView.h"

class GvPageView : public GvView, public GmModelEventReceiver, public GkTimerHost {
 public:
  /// The A4 page of the document, in page units.
  static constexpr GkSize kPageSize{21000, 29700};
  /// A new view shows the page at 150%.
  static constexpr float kInitialZoom = 1.5f;
  /// The grey around the page.
  static constexpr COLORREF kDeskColour = GkRgb(0xC8, 0xC8, 0xC8);
  /// Pixels repainted around a changed object's bounds (handles, wide pens).
  static constexpr int kChangeMargin = 8;
  /// Room repainted around what an undo restores and replaces: pixels
  /// around the restored page, page units around the replaced one.
  static constexpr int kUndoMargin = 200;
  /// The resolution a background picture's pixels are measured at.
  static constexpr int kPictureDpi = 96;

  GvPageView(GkSize page = kPageSize, float zoom = kInitialZoom);
  ~GvPageView() override;
  GvPageView(const GvPageView&) = delete;
  GvPageView& operator=(const GvPageView&) = delete;

  /// The window exists: the view becomes the view manager's view and
  /// hears the model. Detach undoes both (also done on destruction).
  void Attach();
  void Detach();

  const GvScaleView& GetScale() const { return scale_; }
  GvInputTranslator& Input() { return input_; }

  /// Reads the background picture from a BMP file (an empty path removes
  /// it); false when the file cannot be read, and then nothing is drawn.
  bool SetBackgroundPicture(const std::string& path);
  const CGkDIB& GetBackgroundPicture() const { return picture_; }

  /// Paints the page on a surface whose mapping is set: the white page,
  /// the background picture, the view listeners' beginning and underlay,
  /// the grid, every object, the selection handles, the listeners'
  /// feedback and end. deviceArea, when given, is the part being painted
  /// (what lies wholly outside it may be skipped).
  void Paint(GkSurface& surface, std::optional<GkRect> deviceArea = std::nullopt);

  // GvView
  GkMapping GetPageMapping() const override { return scale_.GetScreenMapping(GetScrollPosition()); }
  GkBackGroundGrid* GetGrid() override { return &grid_; }
  GkSize GetScrollLine() const override { return scale_.GetDeviceLine(); }
  float GetZoom() const override { return scale_.GetZoom(); }
  /// Brought into 30%..500%; the scroll sizes follow, and the whole client
  /// area is painted again when the zoom changed.
  void SetZoom(float factor) override;

  // GmModelEventReceiver: the object's bounds before and after the change
  // are painted again; an undo paints what it restored and replaced.
  void OnObjectAdded(GmObject* object) override { InvalidateObject(object); }
  void OnObjectRemoved(GmObject* object) override { InvalidateObject(object); }
  void OnObjectChanged(GmObject* object) override { InvalidateObject(object); }
  void OnPageRestored(const GkRect& before, const GkRect& after) override;

 protected:
  /// The scroll position of the client area, in pixels.
  virtual GkPoint GetScrollPosition() const = 0;
  /// The scrollable size, page or line changed (the zoom was set).
  virtual void OnScrollSizesChanged() {}
  /// Paints the part of the page this view shows; the page view paints
  /// the whole page in its order (see Paint).
  virtual void PaintPage(GkSurface& surface, std::optional<GkRect> pageArea);

 private:
  void InvalidateObject(GmObject* object);

  GvScaleView scale_;
  GkBackGroundGrid grid_;
  CGkDIB picture_;
  GvInputTranslator input_;
  bool attached_ = false;
};
