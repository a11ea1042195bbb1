#pragma once
// The picture of a window's client area, kept between paints. A paint of
// the window first paints again what was invalidated, then shows the
// picture; tools draw rubber bands into it at any time through a client
// surface, with true XOR, and the window then shows what they touched.
// Device units are the window's pixels; the image holds them at the
// screen's device pixel ratio.

#include <QImage>
#include <QRegion>
#include <functional>
#include <memory>

#include "platform/GkSurface.h"

class GkBackingImage {
 public:
  /// Paints the page on a surface limited to the device area being
  /// repainted.
  using Painter = std::function<void(GkSurface&, const GkRect& deviceArea)>;
  /// Shows a device rectangle of the picture on the screen.
  using Shower = std::function<void(const GkRect& device)>;

  /// background fills invalidated areas before paint draws on them.
  GkBackingImage(COLORREF background, Painter paint);

  /// A new client size; everything is to be painted again.
  void Resize(GkSize client, double devicePixelRatio);
  /// Marks a device rectangle to be painted again.
  void Invalidate(const GkRect& device);
  bool HasInvalid() const { return !invalid_.isEmpty(); }
  /// Paints what was invalidated, with the mapping of the client area.
  void Update(const GkMapping& mapping);
  /// A surface on the picture for drawing between paints, after what was
  /// invalidated has been painted. When it goes, show hears the device
  /// area it drew on (nothing when it drew nothing).
  std::unique_ptr<GkSurface> ClientSurface(const GkMapping& mapping, Shower show);

  const QImage& Image() const { return image_; }

 private:
  COLORREF background_;
  Painter paint_;
  QImage image_;
  QRegion invalid_;
};
