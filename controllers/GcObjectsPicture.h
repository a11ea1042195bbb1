#pragma once
// Pictures of page objects as export draws them (drawing mode 8, no hover
// highlight, no handles or tool feedback): the one routine behind the
// image and metafile commands, `--export` and the clipboard's pictures.

#include <functional>
#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkPicture.h"

class GmObject;
class GkSurface;

/// Makes the page draw as exported for as long as it lives: drawing mode
/// 8 and the exporting flag, both put back as they were however it ends.
class GcExportDrawing {
 public:
  GcExportDrawing();
  ~GcExportDrawing();
  GcExportDrawing(const GcExportDrawing&) = delete;
  GcExportDrawing& operator=(const GcExportDrawing&) = delete;

 private:
  int mode_;
  bool exporting_;
};

/// The objects' joint bounds: the smallest rectangle holding every
/// object's bounds, flat ones (a horizontal line) included.
GkRect GcObjectsFrame(const std::vector<GmObject*>& objects);

/// Draws the objects in order, as exported, onto surface.
void GcDrawExported(const std::vector<GmObject*>& objects, GkSurface& surface);

/// Makes the picture of objects: false for an empty list. The selection
/// is emptied and the selection tool made active first, so nothing of a
/// tool reaches the picture (they stay so); then make is called once with
/// the frame (the objects' joint bounds) and a drawing that draws the
/// objects once, as exported. Its answer is the result. The page itself
/// is not changed.
bool CreateObjectsMetafile(const std::vector<GmObject*>& objects,
                           const std::function<bool(const GkRect& frame, const GkPictureDraw& draw)>& make);
