#pragma once
// The older axis-aligned rectangle figure, still read from and written to
// documents though no tool makes it any more. Its rectangle is kept
// around its centre.

#include <array>
#include <vector>

#include "model/GmFigure.h"

class GmRectangle : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  GmRectangle();

  /// Sets the rectangle from page coordinates: the origin becomes its
  /// centre (each coordinate halved with integer division), the placement
  /// the translation to it; the local rectangle is normalised. Then the
  /// figure updates.
  void SetRect(int left, int top, int right, int bottom);
  /// The local rectangle (normalised) and the origin.
  GkRect GetLocalRect() const { return rect_; }
  GkPoint GetOrigin() const { return origin_; }
  /// The four corners on the page as the figure is placed now: (left, top),
  /// (right, top), (right, bottom), (left, bottom).
  std::array<GkPoint, 4> GetCorners() const;

  /// The figure part, then left, top, right, bottom (local) and the origin,
  /// six 32-bit integers.
  void Serialize(GkArchive& ar) override;

  /// The four corners as a polygon, filled and outlined (styled in modes 1
  /// and 8).
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  bool CanReflect() override { return true; }
  /// Mirrors the four corners as shown and sets the rectangle spanned by
  /// the first and the third: a turned rectangle comes back axis-aligned.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// As a polygon's, over the four sides in corner order.
  bool GetSegmentAt(int x, int y, std::vector<GkPoint>& out) override;
  /// A new rectangle of the source's kind where the source was last set.
  GmObject* CloneFigure(GmObject* source) override;

 private:
  std::array<GkPoint, 4> LocalCorners() const;

  GkRect rect_;
  GkPoint origin_;
};
