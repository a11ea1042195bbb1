#pragma once
// The view that shows the document's page, without its window: zoom and
// scrolling, the background grid and picture, the painting of the page in
// its fixed order, the repaint of what the model changes, and the
// translation of input. The window derives from it and supplies what only
// a window has: its client area, repaint requests, timers, the pointer and
// the right-click menu.

#include <optional>
#include <string>
#include <vector>

#include "formula/CECaretView.h"
#include "model/GmModelEventReceiver.h"
#include "platform/CGkDIB.h"
#include "platform/GkInput.h"
#include "views/GkBackGroundGrid.h"
#include "views/GvInputTranslator.h"
#include "views/GvScaleView.h"
#include "views/GvView.h"

class GvPageView : public GvView, public GmModelEventReceiver, public GkTimerHost, public CECaretView {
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
  /// The formula caret's width in pixels.
  static constexpr int kCaretWidth = 2;
  /// The highlight painted under selected formula elements.
  static constexpr COLORREF kSelectionColour = GkRgb(0xB4, 0xD5, 0xFE);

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
  CECaretView* GetCaretView() override { return this; }
  GkSize GetScrollLine() const override { return scale_.GetDeviceLine(); }
  float GetZoom() const override { return scale_.GetZoom(); }
  GkTimerHost* GetTimers() override { return this; }
  /// Brought into 30%..500%; the scroll sizes follow, and the whole client
  /// area is painted again when the zoom changed.
  void SetZoom(float factor) override;

  // GmModelEventReceiver: the object's bounds before and after the change
  // are painted again; an undo paints what it restored and replaced.
  void OnObjectAdded(GmObject* object) override { InvalidateObject(object); }
  void OnObjectRemoved(GmObject* object) override { InvalidateObject(object); }
  void OnObjectChanged(GmObject* object) override { InvalidateObject(object); }
  void OnPageRestored(const GkRect& before, const GkRect& after) override;

  // CECaretView: the formula editor's caret, drawn by the window over the
  // page; its selection, painted with the page under the objects; text
  // input offered while a formula is edited.
  void ShowCaret(const GkRect& glyph) override;
  void HideCaret() override;
  void SetSelection(const std::vector<GkRect>& glyphs) override;
  void SetTextInput(bool editing, const GkLogFont& font) override;
  void InvalidatePage(const GkRect& page) override;
  /// The caret in client pixels, kCaretWidth wide at the left edge of its
  /// glyph and as tall; nullopt while hidden.
  std::optional<GkRect> GetCaretDeviceRect() const;
  /// Whether a formula is being edited, and the font its input-method
  /// compositions are shown in (page units).
  bool IsTextInput() const { return textInput_; }
  const GkLogFont& GetTextInputFont() const { return textInputFont_; }

 protected:
  /// The scroll position of the client area, in pixels.
  virtual GkPoint GetScrollPosition() const = 0;
  /// The scrollable size, page or line changed (the zoom was set).
  virtual void OnScrollSizesChanged() {}
  /// Paints the part of the page this view shows; the page view paints
  /// the whole page in its order (see Paint).
  virtual void PaintPage(GkSurface& surface, std::optional<GkRect> pageArea);

  /// The caret or text input changed: the window shows the caret again and
  /// tells the input method.
  virtual void OnCaretChanged() {}

 private:
  void InvalidateObject(GmObject* object);
  /// Paints the selection's highlight.
  void PaintSelection(GkSurface& surface) const;

  GvScaleView scale_;
  GkBackGroundGrid grid_;
  CGkDIB picture_;
  GvInputTranslator input_;
  bool attached_ = false;
  std::optional<GkRect> caret_;     // the caret's glyph, page units
  std::vector<GkRect> selection_;  // page units
  bool textInput_ = false;
  GkLogFont textInputFont_;
};
