/*
 * Lays out and draws the marks that decorate a single content box. Layout either shifts the
 * content down by a band or pads it with margins, and sets the construct's box. Drawing first lets
 * CNfMark draw the content, then strokes the mark in the ink colour inside a surface-state guard,
 * and returns the base result. The vector's arrow and the frame's margins scale with the end
 * marker's size, and the cancel stroke picks its diagonal from the stored direction.
 */
#include "formula/CNfMarks.h"

#include <vector>

#include "formula/CEFieldSerialization.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CNfArc::kClassInfo{"CNfArc", 100, &CNfNumericalFormula::kClassInfo, &CNfArc::Create};
const GkClassInfo CNfVector::kClassInfo{"CNfVector", 100, &CNfNumericalFormula::kClassInfo, &CNfVector::Create};
const GkClassInfo CNfUnderLineContainer::kClassInfo{"CNfUnderLineContainer", 100, &CNfNumericalFormula::kClassInfo,
                                                    &CNfUnderLineContainer::Create};
const GkClassInfo CNfCancelLineContainer::kClassInfo{"CNfCancelLineContainer", 100,
                                                     &CNfNumericalFormula::kClassInfo, &CNfCancelLineContainer::Create};
const GkClassInfo CNfReverseCancelLineContainer::kClassInfo{"CNfReverseCancelLineContainer", 100,
                                                            &CNfCancelLineContainer::kClassInfo,
                                                            &CNfReverseCancelLineContainer::Create};
const GkClassInfo CNfFrameContainer::kClassInfo{"CNfFrameContainer", 100, &CNfNumericalFormula::kClassInfo,
                                                &CNfFrameContainer::Create};
const GkClassInfo CNfRemainderSetContainer::kClassInfo{"CNfRemainderSetContainer", 100,
                                                       &CNfNumericalFormula::kClassInfo,
                                                       &CNfRemainderSetContainer::Create};

GkObject* CNfArc::Create() { return new CNfArc; }
GkObject* CNfVector::Create() { return new CNfVector; }
GkObject* CNfUnderLineContainer::Create() { return new CNfUnderLineContainer; }
GkObject* CNfCancelLineContainer::Create() { return new CNfCancelLineContainer; }
GkObject* CNfReverseCancelLineContainer::Create() { return new CNfReverseCancelLineContainer; }
GkObject* CNfFrameContainer::Create() { return new CNfFrameContainer; }
GkObject* CNfRemainderSetContainer::Create() { return new CNfRemainderSetContainer; }

bool CNfMark::BuildExpression(CMExContainer& target) const { return CEContainer::BuildExpression(target); }

// Example: band 45 with content ascent 200 and height 300 gives a box of ascent 245 and height
// 345. The sums are taken in 64 bits and clamped to int.
void CNfMark::PlaceContentBelow(int band, int extra) {
  const CEGlyphBox content = GetContent()->GetGlyphBox();
  PlaceChild(*GetContent(), Cell(0, band, content.width, content.height));
  SetGlyphBox({0, GkClampToInt(0LL + content.ascent + band), content.width,
               GkClampToInt(0LL + content.height + band + extra)});
}

CEGlyphBox CNfMark::EndMarkerSize() const {
  const CEEoc* end = GetEndMarker();
  // Without an end marker the size is a default-constructed box.
  return end != nullptr ? end->GetGlyphBox() : CEGlyphBox{};
}

void CNfArc::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  PlaceContentBelow(kBand);
}

bool CNfArc::DrawPart(GkSurface& surface) {
  const bool drawn = CNfMark::DrawPart(surface);
  const GkRect r = PageRect();
  // The arc's ends sit kEndDrop below the top, inside an ellipse box kArcHeight high. From the
  // right end to the left end, ArcPoints turns through the ellipse's top edge.
  const int ends = GkClampToInt(0LL + r.top + kEndDrop);
  const std::vector<GkPoint> arc =
      ArcPoints({r.left, r.top, r.right, GkClampToInt(0LL + r.top + kArcHeight)}, {r.right, ends}, {r.left, ends});
  // The guard restores the pen once drawing ends, so the next part draws with the surface as it
  // was.
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  surface.Polyline(arc.data(), static_cast<int>(arc.size()));
  return drawn;
}

int CNfVector::Band() const {
  const int h = EndMarkerSize().height;
  // Integer division truncates toward zero. h = 100 gives −20, then −5, so the band is 45. h = 12
  // gives −2, then 0, so the band is 40.
  return 40 - h / -5 / 4;
}

void CNfVector::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  PlaceContentBelow(Band());
}

bool CNfVector::DrawPart(GkSurface& surface) {
  const bool drawn = CNfMark::DrawPart(surface);
  const GkRect r = PageRect();
  const CEGlyphBox size = EndMarkerSize();
  // Example: end marker 200×300 gives e = 100 and d = 30. The tip is at (R, T+30), the barbs at
  // (R−100, T) and (R−100, T+60), and the notch at (R−33, T+30). The fifth point repeats the
  // first.
  const int e = GkToInt(size.width * 0.5);
  const int d = size.height / 5 / 2;
  const int L = r.left, T = r.top, R = r.right;
  const GkPoint head[] = {{R, T + d}, {R - e, T}, {R - e / 3, T + d}, {R - e, T + 2 * d}, {R, T + d}};
  GkSurfaceStateGuard guard(surface);
  // A zero-width pen with the solid brush fills the head; the shaft pen is selected afterwards.
  surface.SelectPen(GkPen::Solid(0, GetInkColor()));
  surface.SelectBrush(GkBrush::Solid(GetInkColor()));
  surface.Polygon(head, 5);
  surface.SelectPen(GkPen::Solid(kShaft, GetInkColor()));
  surface.MoveTo({L, T + d});
  surface.LineTo({R, T + d});
  return drawn;
}

void CNfUnderLineContainer::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  PlaceContentBelow(0, kBelow);
}

bool CNfUnderLineContainer::DrawPart(GkSurface& surface) {
  const bool drawn = CNfMark::DrawPart(surface);
  const GkRect content = GetContent()->GetRect();
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  // The line follows the content's own rectangle, and kBelow leaves room under it inside the
  // construct.
  surface.MoveTo({content.left, content.bottom});
  surface.LineTo({content.right, content.bottom});
  return drawn;
}

void CNfCancelLineContainer::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  // Band 0 makes the construct exactly the content's size, so PageRect's diagonal crosses the
  // content.
  PlaceContentBelow(0);
}

bool CNfCancelLineContainer::DrawPart(GkSurface& surface) {
  const bool drawn = CNfMark::DrawPart(surface);
  const GkRect r = PageRect();
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  // Only 1 picks the top-left stroke; every other value draws top-right to bottom-left.
  if (direction_ == 1) {
    surface.MoveTo({r.left, r.top});
    surface.LineTo({r.right, r.bottom});
  } else {
    surface.MoveTo({r.right, r.top});
    surface.LineTo({r.left, r.bottom});
  }
  return drawn;
}

void CNfCancelLineContainer::SerializeFields(GkArchive& ar) {
  // The base's boxes come first and the direction last, and archives depend on this order.
  CNfMark::SerializeFields(ar);
  CESerializeInt32(ar, direction_);
}

void CNfFrameContainer::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  const CEGlyphBox end = EndMarkerSize();
  const CEGlyphBox content = GetContent()->GetGlyphBox();
  // Margins come from files: products in 64 bits, the layout saturated.
  const long long left = 1LL * end.width * margins_.left / 100;
  const long long right = 1LL * end.width * margins_.right / 100;
  const long long top = 1LL * end.height * margins_.top / 100 + kRoom;
  const long long bottom = 1LL * end.height * margins_.bottom / 100 + kRoom;
  PlaceChild(*GetContent(), Cell(left, top, content.width, content.height));
  SetGlyphBox({0, GkClampToInt(top + content.ascent), GkClampToInt(left + content.width + right),
               GkClampToInt(top + content.height + bottom)});
}

GkRect CNfFrameContainer::FrameRect() const {
  const CEGlyphBox end = EndMarkerSize();
  const GkRect content = GetContent()->GetRect();
  // kRoom is not subtracted here, so the frame hugs the content by the margins alone and the room
  // lies outside it. With all margins 0 the frame is the content's rectangle.
  return {GkClampToInt(content.left - 1LL * end.width * margins_.left / 100),
          GkClampToInt(content.top - 1LL * end.height * margins_.top / 100),
          GkClampToInt(content.right + 1LL * end.width * margins_.right / 100),
          GkClampToInt(content.bottom + 1LL * end.height * margins_.bottom / 100)};
}

void CNfFrameContainer::DrawFrame(GkSurface& surface) const {
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  // A null brush leaves the rectangle unfilled, so the content drawn before stays visible.
  surface.SelectBrush(GkBrush::Null());
  surface.Rectangle(FrameRect());
}

bool CNfFrameContainer::DrawPart(GkSurface& surface) {
  const bool drawn = CNfMark::DrawPart(surface);
  DrawFrame(surface);
  return drawn;
}

void CNfRemainderSetContainer::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  // The content drops kRise + kPen, which leaves kPen of room above the bar drawn kRise over the
  // content.
  PlaceContentBelow(kRise + kPen);
}

bool CNfRemainderSetContainer::DrawPart(GkSurface& surface) {
  const bool drawn = CNfMark::DrawPart(surface);
  const GkRect content = GetContent()->GetRect();
  // The bar's y comes from the content's rectangle, not the construct's, so it stays at kRise
  // above the content.
  const int y = GkClampToInt(0LL + content.top - kRise);
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(kPen, GetInkColor()));
  surface.MoveTo({content.left, y});
  surface.LineTo({content.right, y});
  return drawn;
}
