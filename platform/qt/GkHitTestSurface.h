#pragma once
// Answers "does this drawing cover that page point?" by drawing it for
// real, exactly as the view would, into a 3x3 black image whose centre is
// the query point's device pixel. Figures select a white pen and brush and
// draw themselves; IsHit() then reads the centre pixel.

#include <QImage>
#include <optional>

#include "platform/qt/GkPainterSurface.h"

class GkHitTestSurface : public GkPainterSurface {
 public:
  /// Tests page point against drawing mapped with the view's mapping. With
  /// a visible area (device pixels of the view), a point whose pixel lies
  /// outside it never hits and nothing is drawn.
  GkHitTestSurface(const GkMapping& viewMapping, GkPoint page, std::optional<GkRect> visibleDevice = std::nullopt);
  /// Tests against the default view mapping.
  explicit GkHitTestSurface(GkPoint page);
  ~GkHitTestSurface() override;

  /// The mapping used when no view is at hand: 96 dpi at zoom 1.5.
  static GkMapping DefaultMapping();

  /// Whether anything drawn so far covers the point's pixel.
  bool IsHit() const;

 private:
  static constexpr int kSize = 3;
  static constexpr int kCentre = kSize / 2;
  QImage image_;
  bool drawing_ = false;  // the point is visible and painting began
};
