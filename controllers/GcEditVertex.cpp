/*
 * Edits the vertices of one figure through a row of marks. Activate takes the first selected
 * object, reads its vertices and builds one GvVertexTracker per vertex. Every change goes through
 * ChangeVertices, which takes a database snapshot, writes the new list and rebuilds the marks. The
 * base class drags a vertex: a press grabs a mark, OnBeginDrag starts the XOR outline, OnDrag
 * erases and redraws it, and OnEndDrag commits. GcAddVertex and GcDeleteVertex disable dragging
 * and edit on a click instead, reading the current vertices from the marks.
 */
#include "controllers/GcEditVertex.h"

#include "controllers/GcControllerManager.h"
#include "controllers/GcDrawController.h"
#include "figures/GmSplineCurve.h"
#include "model/GmFigure.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "views/GvTrackerManager.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }
GcControllerManager& Manager() { return GcControllerManager::GetInstance(); }

// Only these three kinds count as having editable vertices; a null object has none.
bool HasEditableVertices(const GmObject* object) {
  if (object == nullptr) return false;
  const int kind = object->GetKind();
  return kind == kKindPolyline || kind == kKindPolygon || kind == kKindSplineCurve;
}

}  // namespace

GcEditVertex::GcEditVertex() : GcEditVertex({kCmdEditVertex, kStrGuideEditVertex, 2}) {}

GcAddVertex::GcAddVertex() : GcEditVertex({kCmdAddVertex, kStrGuideAddVertex, 1}) {}

GcDeleteVertex::GcDeleteVertex() : GcEditVertex({kCmdDeleteVertex, kStrGuideDeleteVertex, 1}) {}

bool GcEditVertex::IsEnabled() {
  // A drawing tool's selection is its prototype, no figure of the page.
  if (dynamic_cast<GcDrawController*>(Manager().GetActiveController()) != nullptr) return false;
  // Only the first selected object is looked at, whatever else is selected.
  return HasEditableVertices(Manager().GetSelection().GetAt(0));
}

void GcEditVertex::Activate() {
  GcGeneralController::Activate();
  SetStatusPromptId(static_cast<int>(mode_.command));
  SetGuidanceTextId(mode_.guidanceText);
  SetStepCount(mode_.stepCount);
  SetCurrentStep(1);
  grabbed_ = -1;
  dragging_ = false;
  Views().GetTrackerManager().SetHidden(true);
  Views().AddViewReceiver(this);
  Views().AddMouseReceiver(this);
  Views().AddGuidanceStepDlgReceiver(this);
  figure_ = Manager().GetSelection().GetAt(0);
  std::vector<GkPoint> vertices;
  if (figure_ != nullptr) figure_->GetVertices(vertices);
  // A figure that yields no vertices hands over to the selection tool at once, and no marks are
  // built.
  if (vertices.empty()) {
    Manager().SelectNeutral();
    return;
  }
  RebuildMarks();
}

// A drag still under way has its XOR outline on screen, so the whole client area is repainted to
// clear it.
void GcEditVertex::Deactivate() {
  if (dragging_) {
    if (GvView* view = Views().GetActiveView()) view->Invalidate(view->GetClientDeviceRect());
  }
  dragging_ = false;
  grabbed_ = -1;
  SetCurrentStep(1);
  // When the next tool is another vertex tool the handles stay hidden and the old marks are not
  // repainted away, so switching among the three does not bring the selection handles back.
  if (dynamic_cast<GcEditVertex*>(Manager().GetPendingController()) == nullptr) {
    Views().GetTrackerManager().SetHidden(false);
    shown_ = false;
    InvalidateMarks();
  }
  marks_.clear();
  figure_ = nullptr;
  Views().RemoveViewReceiver(this);
  Views().RemoveMouseReceiver(this);
  Views().RemoveGuidanceStepDlgReceiver(this);
}

// Refused mid-drag, while the grabbed mark stands apart from the figure's stored vertices.
bool GcEditVertex::CanUndo() { return !dragging_ && GmModelManager::GetInstance().GetDatabase().CanUndo(); }

bool GcEditVertex::Undo() {
  GmModelManager::GetInstance().GetDatabase().Undo();
  return true;
}

bool GcEditVertex::CanRedo() { return !dragging_ && GmModelManager::GetInstance().GetDatabase().CanRedo(); }

bool GcEditVertex::Redo() {
  GmModelManager::GetInstance().GetDatabase().Redo();
  return true;
}

// Positions come from the marks, not the figure, so during a drag the grabbed mark's new place is
// included.
std::vector<GkPoint> GcEditVertex::GetMarkPositions() const {
  std::vector<GkPoint> positions;
  for (const auto& mark : marks_) positions.push_back(mark->GetPosition());
  return positions;
}

// Old marks are invalidated before they are dropped and new ones after they are built, so both
// areas get repainted; shown_ turns drawing on in OnDrawFeedback.
void GcEditVertex::RebuildMarks() {
  InvalidateMarks();
  marks_.clear();
  std::vector<GkPoint> vertices;
  if (figure_ != nullptr) figure_->GetVertices(vertices);
  for (const GkPoint& v : vertices) {
    auto mark = std::make_unique<GvVertexTracker>();
    mark->SetPosition(v.x, v.y);
    marks_.push_back(std::move(mark));
  }
  shown_ = true;
  InvalidateMarks();
}

void GcEditVertex::InvalidateMarks() const {
  for (const auto& mark : marks_) mark->Invalidate();
}

// Marks are tested in vertex order, so where marks overlap the lowest index wins.
int GcEditVertex::MarkAt(int x, int y) const {
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    if (marks_[i]->HitTest(x, y)) return static_cast<int>(i);
  }
  return -1;
}

// The snapshot is taken before SetVertices, so the undo step keeps the old vertices; figure_ must
// not be null here.
void GcEditVertex::ChangeVertices(const std::vector<GkPoint>& vertices) {
  GmModelManager::GetInstance().GetDatabase().TakeSnapshot();
  figure_->SetVertices(vertices);
  RebuildMarks();
}

void GcEditVertex::OnDrawFeedback(GkSurface* surface) {
  if (!shown_ || surface == nullptr) return;
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    // While dragging, the grabbed mark is left out here; DrawDragFeedback draws its square
    // instead.
    if (static_cast<int>(i) != grabbed_ || !dragging_) marks_[i]->Draw(surface);
  }
  if (dragging_) DrawDragFeedback(*surface);
}

void GcEditVertex::DrawDragFeedback(GkSurface& surface) {
  std::vector<GkPoint> outline = GetMarkPositions();
  // A spline curve is resampled through the marks by ComputeCurve, a polygon gets its first point
  // again so the chain closes, and a polyline is drawn as it is.
  if (figure_->GetKind() == kKindSplineCurve) {
    if (const auto* curve = dynamic_cast<const GmSplineCurve*>(figure_)) outline = curve->ComputeCurve(outline);
  } else if (figure_->GetKind() == kKindPolygon && !outline.empty()) {
    outline.push_back(outline.front());
  }
  GkSurfaceStateGuard restore(surface);
  surface.SelectPen(GkPen::Feedback());
  surface.SelectBrush(GkBrush::Null());
  surface.SetRop(GkRop::kXor);
  if (outline.size() >= 2) surface.Polyline(outline.data(), static_cast<int>(outline.size()));
  // grabbed_ must index a mark here; with fewer than two outline points only this square is drawn.
  surface.Rectangle(marks_[static_cast<std::size_t>(grabbed_)]->GetHandleRect());
}

void GcEditVertex::OnClick(int x, int y, UINT, GkSurface*) { grabbed_ = MarkAt(x, y); }

void GcEditVertex::OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) {
  // A drag that no earlier click started tries the press point; a press beside every mark starts
  // nothing.
  if (grabbed_ < 0) GcEditVertex::OnClick(x, y, flags, surface);
  if (grabbed_ < 0 || surface == nullptr) return;
  // The grabbed mark is drawn with the outline from now on.
  marks_[static_cast<std::size_t>(grabbed_)]->Invalidate();
  dragging_ = true;
  DrawDragFeedback(*surface);
  SetCurrentStep(2);
}

void GcEditVertex::OnDrag(int x, int y, UINT, GkSurface* surface) {
  if (!dragging_ || surface == nullptr) return;
  // The first call erases the outline at the old positions, the one below draws it at the new
  // ones.
  DrawDragFeedback(*surface);
  std::unique_ptr<GkSurface> scrolled;
  // If the view scrolled, the redraw goes to a new client surface of the active view, which
  // scrolled owns until the call ends.
  if (AutoScroll({x, y}, *surface)) {
    scrolled = Views().GetActiveView()->CreateClientSurface();
    surface = scrolled.get();
  }
  marks_[static_cast<std::size_t>(grabbed_)]->SetPosition(x, y);
  DrawDragFeedback(*surface);
}

void GcEditVertex::OnEndDrag(int x, int y, UINT, GkSurface* surface) {
  if (!dragging_) return;
  // This last XOR draw erases the outline; the mark reference is taken before grabbed_ is reset.
  if (surface != nullptr) DrawDragFeedback(*surface);
  dragging_ = false;
  GvVertexTracker& mark = *marks_[static_cast<std::size_t>(grabbed_)];
  grabbed_ = -1;
  SetCurrentStep(1);
  std::vector<GkPoint> vertices;
  figure_->GetVertices(vertices);
  mark.SetPosition(x, y);
  const std::vector<GkPoint> moved = GetMarkPositions();
  // A vertex dropped where it started makes no undo step; its mark, left out while dragging, is
  // only repainted.
  if (moved == vertices) {
    mark.Invalidate();
    return;
  }
  ChangeVertices(moved);
}

// The new point goes just before the mark equal to the side's second point. With marks A, B, C and
// side {B, C}, C sits at index 2 and the marks become A, B, P, C. If no mark matches, nothing
// changes.
void GcAddVertex::OnClick(int x, int y, UINT, GkSurface*) {
  auto* figure = dynamic_cast<GmFigure*>(GetFigure());
  std::vector<GkPoint> side;
  if (figure == nullptr || !figure->GetSegmentAt(x, y, side) || side.size() < 2) return;
  std::vector<GkPoint> vertices = GetMarkPositions();
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    if (vertices[i] != side[1]) continue;
    vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(i), GkPoint{x, y});
    ChangeVertices(vertices);
    return;
  }
}

void GcDeleteVertex::OnClick(int x, int y, UINT, GkSurface*) {
  std::vector<GkPoint> vertices = GetMarkPositions();
  const int at = MarkAt(x, y);
  // The count is checked before removal: with three marks one may go, leaving two; with two, or a
  // click beside every mark, nothing happens.
  if (vertices.size() < 3 || at < 0) return;
  vertices.erase(vertices.begin() + at);
  ChangeVertices(vertices);
}
