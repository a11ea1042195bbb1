#include "controllers/GcPageClipboard.h"

#include <algorithm>
#include <string>

#include "model/GmFigureAttribute.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkPicture.h"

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

GkRect PictureFrame(const std::vector<GmObject*>& objects) {
  GkRect frame;
  int widest = 0;
  for (GmObject* object : objects) {
    GkRect bounds = object->GetBounds();
    bounds.NormalizeRect();
    frame.UnionRect(frame, bounds);
    int width = 0;
    if (auto* attributes = dynamic_cast<GmFigureAttribute*>(object); attributes != nullptr && attributes->GetLineWidth(&width)) {
      widest = std::max(widest, width);
    }
  }
  if (!frame.IsRectEmpty()) frame.InflateRect(widest / 2 + kInkMargin, widest / 2 + kInkMargin);
  return frame;
}

/// Draws the objects as an export draws them, the page's drawing mode put
/// back afterwards.
void DrawExported(const std::vector<GmObject*>& objects, GkSurface& surface) {
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  const GmRenderMode mode = page.GetDrawMode();
  const bool exporting = page.IsExporting();
  page.SetExporting(true);
  page.Draw(nullptr, kRenderExport);
  for (GmObject* object : objects) object->Draw(&surface);
  page.Draw(nullptr, mode);
  page.SetExporting(exporting);
}

GkClipboardEntry Entry(std::string_view format, std::vector<std::uint8_t> data) {
  return {std::string(format), std::move(data)};
}

}  // namespace

bool GcPageClipboard::Copy(const GcObjectList& objects) {
  const std::vector<GmObject*> pictured = PageObjects(objects);
  const GkRect frame = PictureFrame(pictured);
  const auto draw = [&](GkSurface& surface) { DrawExported(pictured, surface); };
  std::vector<GkClipboardEntry> pictures;
  // A picture that cannot be made is left out; the objects still go.
  if (std::vector<std::uint8_t> png = GkDrawPng(frame, kPictureDpi, draw); !png.empty()) {
    pictures.push_back(Entry(kPngFormat, std::move(png)));
  }
  if (std::vector<std::uint8_t> svg = GkDrawSvg(frame, kPictureDpi, draw); !svg.empty()) {
    pictures.push_back(Entry(kSvgFormat, std::move(svg)));
  }
  return clipboard_.Copy(objects, pictures);
}

bool GcPageClipboard::Paste(GcObjectList& objects) { return clipboard_.Paste(objects, &GmObject::kClassInfo); }
