#pragma once
// The base of the tools whose figure is a list of clicked points: each
// click adds a vertex, the pointer drags a dotted chain behind the last
// one, and a double click ends the figure (the double click's first click
// has already added the last vertex). "Back one step" takes the last
// vertex away. A double click on too few points is ignored: the tool
// stays where it is and more points can follow.

#include <cstddef>
#include <vector>

#include "controllers/GcDrawController.h"

class GcDrawVerticesController : public GcDrawController {
 public:
  /// How the clicks make vertices.
  struct Chain {
    std::size_t minimumVertices;  // different points the figure needs
    bool constrained;             // Shift turns each vertex about the last one to 45-degree steps
    bool skipsRepeatedClick;      // a click on the last vertex adds nothing
  };

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  /// Ends the figure when the vertices make one.
  void OnLButtonDblClk(int x, int y, UINT flags, GkSurface* surface) override;
  /// The chain follows the pointer.
  void OnHover(int x, int y, UINT flags, GkSurface* surface) override { TrackFeedback(x, y, flags, surface); }
  void TrackFeedback(int x, int y, UINT flags, GkSurface* surface) override;
  /// Takes the last vertex away; with none left the tool is at step 1.
  void OnStepBack() override;

 protected:
  GcDrawVerticesController(const Tool& tool, const Chain& chain);

  /// The dotted chain through the vertices to the pointer.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override;
  /// Whether the vertices make a figure: by default when they hold at
  /// least the chain's minimum of different points.
  virtual bool MakesFigure(const std::vector<GkPoint>& vertices) const;

  const std::vector<GkPoint>& GetEnteredVertices() const { return vertices_; }

 private:
  /// The pointer as a vertex would take it: turned with Shift when the
  /// chain is constrained.
  GkPoint NextVertex(int x, int y, UINT flags) const;

  Chain chain_;
  std::vector<GkPoint> vertices_;
  GkPoint pointer_;
};
