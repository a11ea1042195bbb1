#include "platform/GkInformationSurface.h"

#include "platform/qt/GkPainterSurface.h"

std::unique_ptr<GkSurface> GkCreateInformationSurface() {
  // A one-pixel image at the display's 96 dpi: text measures as on screen
  // at 100%, in page units.
  return std::make_unique<GkImageSurface>(GkSize{1, 1}, GkMapping::ForPage(96, 1.0));
}
