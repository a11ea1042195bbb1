#pragma once
// The scrolling and zoom of a view, without its window: a logical total in
// page units shown at a zoom factor. At zoom 1 the total measures what it
// measures on a 96-dpi screen; the sizes in force (total, scroll page,
// scroll line in device pixels) are those base sizes times the zoom. On
// screen the whole total maps onto the zoomed device total, scrolled; on a
// printer page units keep their physical size.

#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"

class GvScaleView {
 public:
  /// The screen resolution sizes at zoom 1 are measured at.
  static constexpr int kScreenDpi = 96;
  /// The range of the zoom factor; a factor outside it is brought into it.
  static constexpr float kMinZoom = 0.3f;
  static constexpr float kMaxZoom = 5.0f;

  /// The logical total and the scroll page and line sizes, in page units;
  /// a page size of 0 on an axis is a tenth of the total, a line size of 0
  /// a tenth of the page. The current zoom is applied again.
  void SetScaleSizes(GkSize total, GkSize page = {}, GkSize line = {});
  /// Answers whether the zoom changed (the whole window is then to be
  /// painted again). The device total is at least one pixel per axis.
  bool SetZoom(float zoom);
  float GetZoom() const { return zoom_; }

  GkSize GetLogicalTotal() const { return total_; }
  /// The scrollable size, the scroll page and the scroll line in force.
  GkSize GetDeviceTotal() const { return deviceTotal_; }
  GkSize GetDevicePage() const { return devicePage_; }
  GkSize GetDeviceLine() const { return deviceLine_; }

  /// The screen mapping of the client area scrolled to scroll (pixels).
  GkMapping GetScreenMapping(GkPoint scroll) const;
  /// Page units at their physical size on a device of this resolution,
  /// the page's top-left corner at the device origin.
  static GkMapping GetPrintMapping(int dpiX, int dpiY);

 private:
  void ApplyZoom();

  GkSize total_{1, 1};
  GkSize baseTotal_{1, 1};
  GkSize basePage_;
  GkSize baseLine_;
  float zoom_ = 1.0f;
  GkSize deviceTotal_{1, 1};
  GkSize devicePage_;
  GkSize deviceLine_;
};
