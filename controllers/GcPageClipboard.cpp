#include "controllers/GcPageClipboard.h"

#include <algorithm>
#include <string>

#include "controllers/GcObjectsPicture.h"
#include "model/GmFigureAttribute.h"
#include "model/GmObject.h"

namespace {

/// Room around the bounds for what a line's pen paints outside them.
constexpr int kInkMargin = 50;

std::vector<GmObject*> PageObjects(const GcObjectList& list) {
  std::vector<GmObject*> objects;
  for (GkObject* element : list) {
    if (auto* object = dynamic_cast<GmObject*>(element)) objects.push_back(object);
  }
  return objects;
}

/// The objects' frame with room for their lines: other programs paste the
/// picture, not the page, so nothing of a line may be cut off.
GkRect PictureFrame(const std::vector<GmObject*>& objects) {
  GkRect frame = GcObjectsFrame(objects);
  int widest = 0;
  for (GmObject* object : objects) {
    int width = 0;
    if (auto* attributes = dynamic_cast<GmFigureAttribute*>(object); attributes != nullptr && attributes->GetLineWidth(&width)) {
      widest = std::max(widest, width);
    }
  }
  if (!objects.empty()) frame.InflateRect(widest / 2 + kInkMargin, widest / 2 + kInkMargin);
  return frame;
}

GkClipboardEntry Entry(std::string_view format, std::vector<std::uint8_t> data) {
  return {std::string(format), std::move(data)};
}

}  // namespace

bool GcPageClipboard::Copy(const GcObjectList& objects) {
  const std::vector<GmObject*> pictured = PageObjects(objects);
  if (pictured.empty()) return clipboard_.Copy(objects);
  const GkRect frame = PictureFrame(pictured);
  const auto draw = [&](GkSurface& surface) { GcDrawExported(pictured, surface); };
  std::vector<GkClipboardEntry> pictures;
  // A picture that cannot be made is left out; the objects still go.
  if (std::vector<std::uint8_t> png = GkDrawPicture(GkPictureFormat::kPng, frame, kPictureDpi, draw); !png.empty()) {
    pictures.push_back(Entry(kPngFormat, std::move(png)));
  }
  if (std::vector<std::uint8_t> svg = GkDrawPicture(GkPictureFormat::kSvg, frame, kPictureDpi, draw); !svg.empty()) {
    pictures.push_back(Entry(kSvgFormat, std::move(svg)));
  }
  return clipboard_.Copy(objects, pictures);
}

bool GcPageClipboard::Paste(GcObjectList& objects) { return clipboard_.Paste(objects, &GmObject::kClassInfo); }
