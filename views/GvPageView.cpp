/*
 * Holds the page's scale, grid, picture, caret and selection, and paints the page layer by layer,
 * restoring the surface state between layers. Attach makes the view the active view and a model
 * receiver; Detach, also run by the destructor, undoes both. Model changes arrive as object or
 * page bounds, which are converted to device pixels and invalidated with a margin. Input reaches
 * the view manager through input_, which uses this view both as its view and as its timer host.
 */
#include "views/GvPageView.h"

#include <algorithm>

#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "views/GvTrackerManager.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }

}  // namespace

// input_ is handed this view twice: as the view it reports for and as the host of its hover timer.
GvPageView::GvPageView(GkSize page, float zoom) : input_(*this, *this) {
  scale_.SetScaleSizes(page);
  // The zoom is set after the sizes, and SetZoom brings it into 30%..500%.
  scale_.SetZoom(zoom);
}

GvPageView::~GvPageView() { Detach(); }

void GvPageView::Attach() {
  // attached_ makes a repeated Attach or Detach do nothing, so the destructor's Detach is harmless
  // after an explicit one.
  if (attached_) return;
  attached_ = true;
  Views().SetActiveView(this);
  GmModelManager::GetInstance().GetDatabase().AddReceiver(this);
}

void GvPageView::Detach() {
  if (!attached_) return;
  attached_ = false;
  if (GmModelManager::HasInstance()) GmModelManager::GetInstance().GetDatabase().RemoveReceiver(this);
  // The active view is cleared only if it is still this one, so a view that has since taken over
  // stays active.
  if (GvViewManager::HasInstance() && Views().GetActiveView() == this) Views().SetActiveView(nullptr);
}

bool GvPageView::SetBackgroundPicture(const std::string& path) {
  // A picture that cannot be read leaves none behind, not the one before.
  picture_.Free();
  // An empty path counts as read and leaves no picture.
  const bool read = path.empty() || picture_.Load(path);
  Invalidate(GetClientDeviceRect());
  return read;
}

void GvPageView::SetZoom(float factor) {
  const bool changed = scale_.SetZoom(factor);
  // The scroll sizes are reported even when the zoom did not change, as the factor may have been
  // brought into range.
  OnScrollSizesChanged();
  if (changed) Invalidate(GetClientDeviceRect());
}

void GvPageView::InvalidateObject(GmObject* object) {
  if (object == nullptr) return;
  GkRect previous, last;
  object->GetUpdateRects(previous, last);
  // Both the bounds before the change and after it are repainted, each widened by 8 pixels after
  // conversion.
  for (const GkRect& bounds : {previous, last}) {
    // An object that had no bounds yet (just made) had no place on screen.
    if (bounds.IsRectNull()) continue;
    GkRect device = ToDevice(bounds);
    device.InflateRect(kChangeMargin, kChangeMargin);
    Invalidate(device);
  }
}

void GvPageView::OnPageRestored(const GkRect& before, const GkRect& after) {
  // The margin is in pixels around the restored bounds and in page units around the replaced ones,
  // as in GvPageInvalidator, but for this view only.
  GkRect restored = ToDevice(before);
  restored.InflateRect(kUndoMargin, kUndoMargin);
  GkRect replaced = after;
  replaced.InflateRect(kUndoMargin, kUndoMargin);
  Invalidate(restored);
  Invalidate(ToDevice(replaced));
}

void GvPageView::Paint(GkSurface& surface, std::optional<GkRect> deviceArea) {
  std::optional<GkRect> pageArea;
  if (deviceArea) {
    // A pixel more on every side: a line's pixel may stand for page units
    // just outside the area.
    GkRect device = *deviceArea;
    device.NormalizeRect();
    // A device area (10, 10)-(20, 20) becomes (9, 9)-(21, 21) before it is converted to page
    // units.
    device.InflateRect(1, 1);
    const GkPoint a = surface.DPtoLP(device.TopLeft());
    const GkPoint b = surface.DPtoLP(device.BottomRight());
    GkRect page{a.x, a.y, b.x, b.y};
    page.NormalizeRect();
    pageArea = page;
  }
  PaintPage(surface, pageArea);
}

void GvPageView::PaintPage(GkSurface& surface, std::optional<GkRect> pageArea) {
  // Each layer finds the surface as the paint began: black pen, white brush.
  const GkSurfaceState initial = surface.State();
  // Restoring after each layer keeps any pen, brush or other state one layer selects from reaching
  // the next.
  const auto layer = [&] { surface.RestoreState(initial); };
  const GkSize page = scale_.GetLogicalTotal();

  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::White());
  surface.Rectangle({0, 0, page.cx, page.cy});
  layer();
  if (!picture_.IsEmpty()) {
    // At 2540 page units per inch and 96 dpi, a picture 480 pixels wide covers 12700 page units.
    const auto units = [](int pixels) { return GkRoundToInt(pixels * 2540.0 / kPictureDpi); };
    surface.DrawDib({0, 0, units(picture_.Width()), units(picture_.Height())}, picture_);
  }
  Views().DrawBegin(&surface);
  layer();
  Views().DrawUnderlay(&surface);
  layer();
  grid_.Draw(surface, pageArea);
  layer();
  // The selection highlight is painted before the objects, so it lies under them.
  PaintSelection(surface);
  layer();
  GmModelManager::GetInstance().GetDatabase().Draw(&surface, kRenderScreen);
  layer();
  Views().GetTrackerManager().Draw(&surface);
  layer();
  Views().DrawFeedback(&surface);
  layer();
  Views().DrawEnd(&surface);
  layer();
}

// ---------------------------------------------------------------------------
// The formula caret and selection

void GvPageView::ShowCaret(const GkRect& glyph) {
  caret_ = glyph;
  OnCaretChanged();
}

void GvPageView::HideCaret() {
  // Hiding a hidden caret does not report a change.
  if (!caret_) return;
  caret_.reset();
  OnCaretChanged();
}

std::optional<GkRect> GvPageView::GetCaretDeviceRect() const {
  if (!caret_) return std::nullopt;
  const GkRect glyph = ToDevice(*caret_);
  // The caret is at least one pixel tall: a glyph whose device top and bottom are both 40 gives a
  // caret from 40 to 41.
  return GkRect{glyph.left, glyph.top, glyph.left + kCaretWidth, std::max(glyph.bottom, glyph.top + 1)};
}

void GvPageView::SetSelection(const std::vector<GkRect>& glyphs) {
  // An unchanged selection repaints nothing; otherwise the old glyphs are repainted to erase their
  // highlight and the new ones to draw it.
  if (glyphs == selection_) return;
  for (const std::vector<GkRect>* rects : {static_cast<const std::vector<GkRect>*>(&selection_), &glyphs}) {
    for (const GkRect& rect : *rects) Invalidate(ToDevice(rect));
  }
  selection_ = glyphs;
}

void GvPageView::SetTextInput(bool editing, const GkLogFont& font) {
  // A repeat of the same state and font does not report a change.
  if (editing == textInput_ && font == textInputFont_) return;
  textInput_ = editing;
  textInputFont_ = font;
  OnCaretChanged();
}

void GvPageView::InvalidatePage(const GkRect& page) { Invalidate(ToDevice(page)); }

void GvPageView::PaintSelection(GkSurface& surface) const {
  // The highlight is left out of printed output.
  if (surface.IsPrinting()) return;
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::Solid(kSelectionColour));
  for (const GkRect& rect : selection_) surface.Rectangle(rect);
}
