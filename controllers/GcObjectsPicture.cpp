/*
 * Draws page objects as export would. GcExportDrawing holds the page in export drawing for its
 * lifetime, GcObjectsFrame bounds the objects, and CreateObjectsMetafile checks the list, clears
 * the tool's traces and hands the frame and a drawing callback to make.
 */
#include "controllers/GcObjectsPicture.h"

#include <algorithm>

#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"

namespace {

// Every caller reaches the model manager's one object database through this.
GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }

}  // namespace

// mode_ and exporting_ are read in the initializer list, before the two calls below change them,
// so the destructor can put back the saved values.
GcExportDrawing::GcExportDrawing() : mode_(Page().GetDrawMode()), exporting_(Page().IsExporting()) {
  Page().SetExporting(true);
  Page().Draw(nullptr, kRenderExport);
}

GcExportDrawing::~GcExportDrawing() {
  Page().Draw(nullptr, static_cast<GmRenderMode>(mode_));
  Page().SetExporting(exporting_);
}

// Example: flat bounds (0,0)-(100,0) and (50,20)-(80,60) give the frame (0,0)-(100,60).
GkRect GcObjectsFrame(const std::vector<GmObject*>& objects) {
  if (objects.empty()) return {};
  // Not a union of rectangles with area: that would drop a flat one.
  GkRect frame = objects.front()->GetBounds();
  // Normalized first, so a rectangle stored with left > right or top > bottom still gives the true
  // extents to the min and max below.
  frame.NormalizeRect();
  for (const GmObject* object : objects) {
    GkRect bounds = object->GetBounds();
    bounds.NormalizeRect();
    frame.left = std::min(frame.left, bounds.left);
    frame.top = std::min(frame.top, bounds.top);
    frame.right = std::max(frame.right, bounds.right);
    frame.bottom = std::max(frame.bottom, bounds.bottom);
  }
  return frame;
}

void GcDrawExported(const std::vector<GmObject*>& objects, GkSurface& surface) {
  const GcExportDrawing exported;
  for (GmObject* object : objects) object->Draw(&surface);
}

bool CreateObjectsMetafile(const std::vector<GmObject*>& objects,
                           const std::function<bool(const GkRect& frame, const GkPictureDraw& draw)>& make) {
  // A refused list changes nothing: no export mode, no tool switch, no cleared selection.
  if (objects.empty() || std::find(objects.begin(), objects.end(), nullptr) != objects.end()) return false;
  const GkRect frame = GcObjectsFrame(objects);
  // The guard lives until make returns, so the drawing make runs is drawn in export mode.
  const GcExportDrawing exported;
  GcControllerManager& tools = GcControllerManager::GetInstance();
  // The tool first: a drawing tool that leaves selects the page's top figure.
  tools.SelectNeutral();
  tools.GetSelection().Clear();
  // The drawing refers to objects and relies on the guard, so it is valid only during this call to
  // make.
  return make(frame, [&objects](GkSurface& surface) {
    for (GmObject* object : objects) object->Draw(&surface);
  });
}
