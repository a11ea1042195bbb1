#pragma once
// The regular polygon tool: drag from the centre to a vertex. The vertex
// count (3 to 12, 5 at first) is the tool's setting. Shift turns the
// vertex about the centre in steps of 360/(4n) degrees. The
// right-angled triangle tool derives from it.

#include <vector>

#include "controllers/GcDrawController.h"

class GcDrawRegularPolygonController : public GcDrawController {
 public:
  static constexpr int kMinVertices = 3;
  static constexpr int kMaxVertices = 12;
  static constexpr int kDefaultVertices = 5;

  GcDrawRegularPolygonController();

  /// The vertex count of the polygons to come, brought into 3..12.
  void SetVertexCount(int count);
  int GetVertexCount() const { return vertexCount_; }

  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;

  /// The n vertices of the regular polygon about centre with last as its
  /// last vertex: vertex k (k = 1 .. n) is last turned about centre by k
  /// steps of 360/n degrees (clockwise on screen), truncated; the last is
  /// last itself.
  static std::vector<GkPoint> RegularVertices(GkPoint centre, GkPoint last, int n);

 protected:
  GcDrawRegularPolygonController(const Tool& tool, int vertexCount);

  /// The figure's vertices for the drag from anchor to p; none when p
  /// makes no figure.
  virtual std::vector<GkPoint> VerticesFor(GkPoint anchor, GkPoint p) const;
  /// How many evenly spaced directions Shift snaps the pointer to.
  virtual unsigned ShiftDirections() const { return 4 * static_cast<unsigned>(vertexCount_); }

  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override { dragging_ = false; }

 private:
  GkPoint Constrain(GkPoint p, UINT flags) const;

  int vertexCount_;
  bool dragging_ = false;
  GkPoint anchor_;
  GkPoint pointer_;
};
