/*
 * Collects a chain of clicked vertices for figures built from points. Each click appends one
 * vertex, and the pointer's last position is the loose end of the polyline feedback. A double
 * click hands the vertices to the prototype and commits, and a step back removes the last vertex.
 * A non-empty vertices_ goes with step 2 and drawing mode, an empty one with step 1.
 */
#include "controllers/GcDrawVerticesController.h"

#include <algorithm>

#include "model/GmObject.h"
#include "platform/GkSurface.h"

GcDrawVerticesController::GcDrawVerticesController(const Tool& tool, const Chain& chain)
    : GcDrawController(tool), chain_(chain) {}

GkPoint GcDrawVerticesController::NextVertex(int x, int y, UINT flags) const {
  // The first vertex is never constrained; later ones go through ConstrainDirection from the last
  // vertex when the chain asks for it.
  if (!chain_.constrained || vertices_.empty()) return {x, y};
  return ConstrainDirection(vertices_.back(), {x, y}, flags);
}

void GcDrawVerticesController::OnClick(int x, int y, UINT flags, GkSurface* surface) {
  const GkPoint vertex = NextVertex(x, y, flags);
  // The repeat test uses the constrained vertex, so two clicks constrained onto the same point
  // also count as a repeat.
  if (chain_.skipsRepeatedClick && !vertices_.empty() && vertices_.back() == vertex) return;
  HideFeedback(surface);
  vertices_.push_back(vertex);
  pointer_ = vertex;
  SetCurrentStep(2);
  SetDrawing(true);
  ShowFeedback(surface);
}

void GcDrawVerticesController::OnLButtonDblClk(int /*x*/, int /*y*/, UINT /*flags*/, GkSurface* surface) {
  GmObject* figure = GetPrototype();
  // Too few distinct vertices leaves the chain as it is, so clicking can go on.
  if (figure == nullptr || !MakesFigure(vertices_)) return;
  HideFeedback(surface);
  figure->SetVertices(vertices_);
  CommitPrototype();
  // The chain is cleared whether or not the commit succeeded.
  vertices_.clear();
  SetCurrentStep(1);
  SetDrawing(false);
}

void GcDrawVerticesController::TrackFeedback(int x, int y, UINT flags, GkSurface* surface) {
  if (vertices_.empty()) return;
  HideFeedback(surface);
  pointer_ = NextVertex(x, y, flags);
  ShowFeedback(surface);
}

void GcDrawVerticesController::OnStepBack() {
  // Removing the only vertex ends drawing and returns to step 1; otherwise the shorter chain is
  // shown again.
  if (vertices_.empty()) return;
  HideFeedback(nullptr);
  vertices_.pop_back();
  if (!vertices_.empty()) {
    ShowFeedback(nullptr);
    return;
  }
  SetCurrentStep(1);
  SetDrawing(false);
}

void GcDrawVerticesController::DrawFeedback(GkSurface& surface) {
  if (vertices_.empty()) return;
  std::vector<GkPoint> chain = vertices_;
  chain.push_back(pointer_);
  surface.Polyline(chain.data(), static_cast<int>(chain.size()));
}

void GcDrawVerticesController::ForgetInput() { vertices_.clear(); }

// Duplicates count once: clicks at (0,0), (5,5) and (0,0) give two distinct points, enough for a
// minimum of 2. The search is quadratic in the chain's length.
bool GcDrawVerticesController::MakesFigure(const std::vector<GkPoint>& vertices) const {
  std::vector<GkPoint> distinct;
  for (const GkPoint& p : vertices) {
    if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
  }
  return distinct.size() >= chain_.minimumVertices;
}
