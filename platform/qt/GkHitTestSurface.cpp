#include "platform/qt/GkHitTestSurface.h"

#include "platform/GkHitTest.h"

#include <QColor>
#include <climits>

namespace {

bool FitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

}  // namespace

GkHitTestSurface::GkHitTestSurface(const GkMapping& viewMapping, GkPoint page, std::optional<GkRect> visibleDevice)
    : GkPainterSurface(viewMapping), image_(kSize, kSize, QImage::Format_RGB32) {
  image_.fill(Qt::black);
  const GkPoint device = viewMapping.LPtoDP(page);
  if (visibleDevice && !visibleDevice->PtInRect(device)) return;  // never begun: nothing can hit
  // Moving the viewport origin by whole pixels moves every device point by
  // the same amount, so the view's rounding is kept pixel for pixel; the
  // brush pattern moves along to stay where the view has it.
  const long long shiftX = static_cast<long long>(kCentre) - device.x;
  const long long shiftY = static_cast<long long>(kCentre) - device.y;
  const long long originX = viewMapping.viewportOrg.x + shiftX;
  const long long originY = viewMapping.viewportOrg.y + shiftY;
  if (!FitsInt(shiftX) || !FitsInt(shiftY) || !FitsInt(originX) || !FitsInt(originY)) return;  // too far to draw
  GkMapping shifted = viewMapping;
  shifted.viewportOrg = {static_cast<int>(originX), static_cast<int>(originY)};
  SetMapping(shifted);
  SetPatternOrigin({static_cast<int>(shiftX), static_cast<int>(shiftY)});
  Begin(image_);
  drawing_ = IsActive();
}

GkHitTestSurface::GkHitTestSurface(GkPoint page) : GkHitTestSurface(DefaultMapping(), page) {}

GkHitTestSurface::~GkHitTestSurface() { Finish(); }

GkMapping GkHitTestSurface::DefaultMapping() { return GkDefaultHitTestMapping(); }

GkMapping GkDefaultHitTestMapping() { return GkMapping::ForPage(96, 1.5); }

bool GkHitTestDrawing(const GkMapping& viewMapping, GkPoint page, std::optional<GkRect> visibleDevice,
                      const std::function<void(GkSurface&)>& draw) {
  GkHitTestSurface surface(viewMapping, page, visibleDevice);
  if (!surface.IsActive()) return false;
  draw(surface);
  return surface.IsHit();
}

bool GkHitTestSurface::IsHit() const {
  return drawing_ && (image_.pixel(kCentre, kCentre) & 0x00FFFFFFu) != 0;
}
