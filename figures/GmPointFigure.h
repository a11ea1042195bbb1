#pragma once
// Base of the point figures (a filled dot, a hollow dot, a cross): a
// position and a radius. A point keeps its size on the page: it is never
// scaled, it turns only while the point-symmetry tool moves it to its
// symmetric position, it is never highlighted, and it stores no drawing
// attributes (its look is fixed).

#include <vector>

#include "model/GmFigure.h"

class GmPointFigure : public GmFigure {
  GK_DECLARE_CLASS()

 public:
  /// The point-symmetry tool switches this on while it works: only then
  /// does Rotate move points. A process-wide switch, so the model never
  /// asks which tool is active.
  static void SetPointSymmetryRunning(bool running) { pointSymmetryRunning_ = running; }
  static bool IsPointSymmetryRunning() { return pointSymmetryRunning_; }

  /// Places the point at (x, y) with a radius and builds its shape (the
  /// kinds do; here nothing happens).
  virtual void SetPoint(int /*x*/, int /*y*/, int /*radius*/) {}
  /// A new radius at the point's current place on the page.
  virtual void SetRadius(int radius);
  virtual int GetRadius() { return radius_; }
  /// The position as last set, and where the point is on the page now.
  GkPoint GetPosition() const { return position_; }
  GkPoint GetPagePosition() const { return PlacePoint(0, 0); }

  /// The object part, the position and the radius (points have no
  /// attributes to store); the kinds add their shape.
  void Serialize(GkArchive& ar) override;

  bool HasFigureAttributes() override { return false; }
  bool CanHighlight() override { return false; }
  bool CanScale() override { return false; }
  bool CanRotate() override { return false; }
  bool CanReflect() override { return true; }
  /// Points keep their size.
  void Scale(int /*cx*/, int /*cy*/, float /*sx*/, float /*sy*/) override {}
  /// Moves the point only while point symmetry runs.
  void Rotate(int cx, int cy, float angle) override;
  /// The point goes to its mirror image, keeping its radius.
  void Reflect(const GkPoint* p1, const GkPoint* p2) override;
  /// The square of the radius round the point on the page (no line width).
  void RecalcBounds() override;
  /// A new point of the source's kind at its position with its radius.
  GmObject* CloneFigure(GmObject* source) override;

 protected:
  GmPointFigure() = default;

  /// Stores the position and radius and places local (0, 0) on the
  /// position; the caller builds the shape and updates.
  void StorePoint(int x, int y, int radius);

 private:
  static inline bool pointSymmetryRunning_ = false;

  GkPoint position_;
  int radius_ = 0;
};
