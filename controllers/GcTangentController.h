#pragma once
// The tools that build a triangle's centre or circle from three clicked
// vertices (on GcThreeController): the centroid, incentre and
// circumcentre (GcDrawTriangleController) and the in- and circumcircle.
// Each makes a GmTangent; the triangle is shown as the tool's check box
// says. Three points on one line, or two at one place, make nothing.

#include <array>

#include "controllers/GcThreeController.h"

class GmTangent;

class GcTangentController : public GcThreeController {
 public:
  /// Whether the triangle is drawn with the next figures (1 to start).
  void SetTriangleShown(bool shown) { triangleShown_ = shown; }
  bool GetTriangleShown() const { return triangleShown_; }

 protected:
  explicit GcTangentController(const Tool& tool);

  bool MakeFigure(const std::array<GkPoint, 3>& points) final;
  /// Gives the figure its centre and circle; false when there is none.
  virtual bool Compose(const std::array<GkPoint, 3>& points, int triangleShown, GmTangent& figure) = 0;
  /// A cross at each vertex, 300 / zoom long (the same size on screen),
  /// and the sides to the pointer.
  void DrawFeedback(GkSurface& surface) override;

 private:
  bool triangleShown_ = true;
};

/// The centroid "G" (kind 0, 32990), incentre "I" (1, 32991) and
/// circumcentre "O" (2, 32992): the centre's dot and label.
class GcDrawTriangleController : public GcTangentController {
 public:
  explicit GcDrawTriangleController(int kind);

 protected:
  bool Compose(const std::array<GkPoint, 3>& points, int triangleShown, GmTangent& figure) override;

 private:
  int kind_;
};

/// The incircle (32789): centre where two angle bisectors cross, radius
/// the distance to a side, truncated.
class GcDrawInCircleController : public GcTangentController {
 public:
  GcDrawInCircleController();

 protected:
  bool Compose(const std::array<GkPoint, 3>& points, int triangleShown, GmTangent& figure) override;
};

/// The circumcircle (32788): centre where the sides' perpendicular
/// bisectors cross; the rubber band is the circle through the points.
class GcDrawCircumCircleController : public GcTangentController {
 public:
  GcDrawCircumCircleController();

 protected:
  bool Compose(const std::array<GkPoint, 3>& points, int triangleShown, GmTangent& figure) override;
  void DrawFeedback(GkSurface& surface) override;
};
