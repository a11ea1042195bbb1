/*
 * Supplies the parts of the drawing surface that need no painter: the CP932 face-name setter of
 * the logical font, size conversions through the mapping, the setters that swap one field of the
 * surface state and hand back the old value, and LineTo, which sends its stroke to the
 * implementation's StrokeLine and then moves the current position.
 */
#include "platform/GkSurface.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "platform/GkCp932.h"
#include "platform/GkNumeric.h"

std::string GkLogFont::FaceName() const {
  const auto end = std::find(lfFaceName.begin(), lfFaceName.end(), '\0');
  return std::string(lfFaceName.begin(), end);
}

// Zero-fills the whole array first, so bytes left from a longer earlier name cannot follow the new
// one.
void GkLogFont::SetFaceName(std::string_view cp932) {
  lfFaceName.fill('\0');
  std::size_t length = 0;
  // Keep whole characters only: a lead byte needs its trail byte in room.
  while (length < cp932.size()) {
    const std::size_t step = GkCp932::IsLeadByte(static_cast<unsigned char>(cp932[length])) ? 2 : 1;
    // The limit is size minus one so a terminating zero always remains; for example, with 30 bytes
    // kept and a lead byte next, 30 + 2 > 31 stops at 30, and a lead byte that is the input's last
    // byte is dropped as well.
    if (length + step > lfFaceName.size() - 1 || length + step > cp932.size()) break;
    length += step;
  }
  std::memcpy(lfFaceName.data(), cp932.data(), length);
}

namespace {

// A size from two mapped corners, kept where negating it is still an int.
int Span(int to, int from) {
  // Taken in double so the difference of two far-apart ints cannot overflow before it is clamped.
  const double span = static_cast<double>(to) - from;
  // Clamping to plus or minus INT_MAX never yields INT_MIN, so a caller can negate the result.
  return GkToInt(std::clamp(span, -static_cast<double>(INT_MAX), static_cast<double>(INT_MAX)));
}

}  // namespace

GkSize GkSurface::DPtoLP(GkSize device) const {
  // Mapping both corners and subtracting cancels the mapping's origin offset, leaving only the
  // scale and its sign.
  const GkPoint origin = mapping_.DPtoLP({0, 0});
  const GkPoint corner = mapping_.DPtoLP({device.cx, device.cy});
  return {Span(corner.x, origin.x), Span(corner.y, origin.y)};
}

GkSize GkSurface::LPtoDP(GkSize page) const {
  const GkPoint origin = mapping_.LPtoDP({0, 0});
  const GkPoint corner = mapping_.LPtoDP({page.cx, page.cy});
  return {Span(corner.x, origin.x), Span(corner.y, origin.y)};
}

GkPen GkSurface::SelectPen(const GkPen& pen) { return std::exchange(state_.pen, pen); }
GkBrush GkSurface::SelectBrush(const GkBrush& brush) { return std::exchange(state_.brush, brush); }
GkLogFont GkSurface::SelectFont(const GkLogFont& font) { return std::exchange(state_.font, font); }
COLORREF GkSurface::SetTextColor(COLORREF color) { return std::exchange(state_.textColor, color); }
COLORREF GkSurface::SetBkColor(COLORREF color) { return std::exchange(state_.backgroundColor, color); }
bool GkSurface::SetBkTransparent(bool transparent) { return std::exchange(state_.transparentBackground, transparent); }
GkRop GkSurface::SetRop(GkRop rop) { return std::exchange(state_.rop, rop); }
std::optional<GkRect> GkSurface::SetClipRect(std::optional<GkRect> clip) { return std::exchange(state_.clip, clip); }

void GkSurface::LineTo(GkPoint p) {
  // StrokeLine is the implementation's drawing, so a derived surface sees LineTo as one stroke
  // between the two points.
  StrokeLine(position_, p);
  position_ = p;
}
