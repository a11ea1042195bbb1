#pragma once
// The vertex tools of a polyline, polygon or spline curve (the first
// selected figure): "頂点編集" drags a vertex (a dotted outline follows),
// "頂点追加" puts a vertex into the side clicked, "頂点削除" takes away the
// vertex clicked while at least three are left. The selection handles
// are hidden meanwhile and a small square marks each vertex; switching
// between the three keeps it so. Each change is one undo step. The tools
// stay active until another command.

#include <memory>
#include <vector>

#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcGeneralController.h"
#include "views/GvGuidanceStepDlgEventReceiver.h"
#include "views/GvMouseEventReceiver.h"
#include "views/GvVertexTracker.h"
#include "views/GvViewEventReceiver.h"

class GcEditVertex : public GcGeneralController,
                     public GvViewEventReceiver,
                     public GvMouseEventReceiver,
                     public GcDrawGuidanceAttribute,
                     public GvGuidanceStepDlgEventReceiver {
 public:
  GcEditVertex();

  /// No drawing tool is active and the first selected object is a
  /// polyline, polygon or spline curve.
  bool IsEnabled() override;
  /// Marks the figure's vertices; a figure without any returns to the
  /// selection tool at once.
  void Activate() override;
  void Deactivate() override;
  bool RemembersPageObjects() const override { return true; }
  /// Undo and redo of the page, between drags; they end the tool, whose
  /// figure is replaced.
  bool CanUndo() override;
  bool Undo() override;
  bool CanRedo() override;
  bool Redo() override;

  /// The vertex marks, in the figure's order.
  std::vector<GkPoint> GetMarkPositions() const;

  /// Draws the marks (all but the one being dragged).
  void OnDrawFeedback(GkSurface* surface) override;
  /// Grabs the vertex whose mark holds the point.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnBeginDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  void OnEndDrag(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  struct Mode {
    UINT command;
    int guidanceText;
    int stepCount;
  };
  explicit GcEditVertex(const Mode& mode) : mode_(mode) {}

  GmObject* GetFigure() const { return figure_; }
  /// The index of the first mark that holds the point, or -1.
  int MarkAt(int x, int y) const;
  /// One undo step, the figure's new vertices and new marks.
  void ChangeVertices(const std::vector<GkPoint>& vertices);

 private:
  /// A mark at every vertex of the figure, repainted.
  void RebuildMarks();
  void InvalidateMarks() const;
  /// The dotted outline through the marks and the grabbed mark, in XOR:
  /// drawing it twice erases it.
  void DrawDragFeedback(GkSurface& surface);

  Mode mode_;
  GmObject* figure_ = nullptr;
  std::vector<std::unique_ptr<GvVertexTracker>> marks_;
  int grabbed_ = -1;
  bool shown_ = false;
  bool dragging_ = false;
};

class GcAddVertex : public GcEditVertex {
 public:
  GcAddVertex();
  /// A click on a side puts a vertex there, between the side's ends.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnBeginDrag(int, int, UINT, GkSurface*) override {}
  void OnDrag(int, int, UINT, GkSurface*) override {}
  void OnEndDrag(int, int, UINT, GkSurface*) override {}
};

class GcDeleteVertex : public GcEditVertex {
 public:
  GcDeleteVertex();
  /// A click on a mark takes that vertex away, if three or more are left.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  void OnBeginDrag(int, int, UINT, GkSurface*) override {}
  void OnDrag(int, int, UINT, GkSurface*) override {}
  void OnEndDrag(int, int, UINT, GkSurface*) override {}
};
