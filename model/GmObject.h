#pragma once
// Base of everything on the page: its placement as a matrix, its bounds,
// its kind, its highlight, and the operations through which views, tools,
// the database and the file format handle any object without knowing its
// class.

#include <cstdint>
#include <vector>

#include "platform/GkGeometry.h"
#include "platform/GkMatrix.h"
#include "platform/GkObject.h"
#include "platform/GkTypes.h"

class GkSurface;

/// What an object is: a plain object, a figure or a group. Only GmGroup
/// and its subclasses are of the group category, so the category alone
/// tells whether an object is a group.
enum GmCategory : int { kPlainObject = 0, kFigureCategory = 1, kGroupCategory = 2 };

class GmGroup;

class GmObject : public GkObject {
 public:
  /// The root of every page object's class; never stored in files, it lets
  /// readers insist on page objects.
  static const GkClassInfo kClassInfo;

  ~GmObject() override = default;

  int GetKind() const { return kind_; }
  int GetCategory() const { return category_; }
  GkRect GetBounds() const { return bounds_; }
  /// The bounds before and after the change being announced; views
  /// invalidate both.
  void GetUpdateRects(GkRect& previous, GkRect& last) const;
  /// Highlights only the side under this page point (0, 0: the whole figure).
  void SetHighlightPoint(int x, int y) { highlightPoint_ = {x, y}; }
  GkPoint GetHighlightPoint() const { return highlightPoint_; }
  int GetHighlight() const { return highlight_; }
  const GkMatrix& GetMatrix() const { return matrix_; }
  bool IsTransformed() const { return transformed_ != 0; }

  /// Writes or reads the placement, the last bounds and the transformed
  /// flag. Reading only assigns: the bounds are recomputed at the next
  /// Update, and nobody is told anything mid-read.
  void Serialize(GkArchive& ar) override;

  /// Lets go of what the object holds beyond itself, when it is discarded.
  virtual void ReleaseResources() {}
  virtual bool CanHighlight() { return true; }
  /// 0 also forgets the highlight point.
  virtual void SetHighlight(int state);
  virtual void AttachItem(const void* /*source*/) {}
  /// Appends the vertices in page coordinates (polygon and polyline families).
  virtual void GetVertices(std::vector<GkPoint>& /*out*/) {}
  virtual void SetVertices(const std::vector<GkPoint>& /*vertices*/) {}
  virtual void Draw(GkSurface* surface) = 0;
  virtual void DrawMovePreview(int /*dx*/, int /*dy*/, GkSurface*) {}
  virtual void DrawScalePreview(int /*cx*/, int /*cy*/, float /*sx*/, float /*sy*/, GkSurface*) {}
  virtual void DrawRotatePreview(int /*cx*/, int /*cy*/, float /*angle*/, GkSurface*) {}
  /// A new object equal to source (callers pass the object itself).
  virtual GmObject* Clone(GmObject* source) = 0;
  virtual bool CanMove() { return true; }
  virtual void Move(int dx, int dy);
  virtual bool CanScale() { return true; }
  /// Handle 0..3 corners, 4..7 side middles of the selection frame.
  virtual bool CanScaleAt(int /*handle*/) { return true; }
  /// Scales about (cx, cy).
  virtual void Scale(int cx, int cy, float sx, float sy);
  virtual bool CanRotate() { return true; }
  /// Turns about (cx, cy), degrees counter-clockwise on screen.
  virtual void Rotate(int cx, int cy, float angle);
  virtual bool CanReflect() { return false; }
  /// Mirrors in the line p1-p2; here only the transformed flag is set.
  virtual void Reflect(const GkPoint* p1, const GkPoint* p2);
  virtual bool CanPointReflect() { return true; }

  // Hit tests take a page point and answer whether the object is there as
  // the user sees it: figures draw themselves around the point with the
  // active view's mapping (GmHitTestView), so a hit follows the pixels on
  // screen at any zoom, and a point outside the visible area never hits.
  // Groups answer for their members, inside their own bounds only.

  /// On the drawn outline (the line's width) or, when the object is filled,
  /// inside it: what a click picks.
  virtual bool HitTest(int x, int y) = 0;
  /// On the outline or inside it, filled or not.
  virtual bool HitTestArea(int x, int y) = 0;
  /// Inside the bounds (normalised and stored back; the right and bottom
  /// edges are outside).
  virtual bool HitTestBounds(int x, int y) = 0;
  /// On the outline only, never the interior.
  virtual bool HitTestOutline(int x, int y) = 0;
  /// As HitTest with a 2 mm wide outline: what hover and the tools pick.
  virtual bool HitTestLoose(int x, int y) = 0;
  /// Whether the (normalised) bounds lie wholly within rect (a rubber-band
  /// selection); false for null.
  virtual bool IsInRect(const GkRect* rect) = 0;
  /// Every change ends here: recompute the bounds and announce the change.
  virtual void Update();
  virtual void RecalcBounds() {}
  /// Multiplies the matrix by m on the right; no notification.
  virtual void Transform(const GkMatrix& m);
  /// Moves the point onto a point of the object; answers whether it did.
  virtual bool SnapPoint(GkPoint* /*point*/) { return false; }
  virtual void ApplySchoolType() {}
  /// Whether the object plots at least one function graph (axes do).
  virtual bool HasFunctionGraphs() const { return false; }

 protected:
  GmObject() = default;
  GmObject(const GmObject&) = default;
  GmObject& operator=(const GmObject&) = default;

  void SetKind(int kind) { kind_ = kind; }
  void SetCategory(int category) { category_ = category; }
  void SetMatrix(const GkMatrix& m) { matrix_ = m; }
  void SetTransformed(bool transformed) { transformed_ = transformed ? 1 : 0; }
  /// For RecalcBounds and the hit tests of subclasses.
  GkRect& Bounds() { return bounds_; }

 private:
  friend class GmGroup;
  friend class GmObjectFactory;
  /// Where the object is, kept by the groups that own their members (the
  /// page, groups on it, the snapshot, the copy buffer) and the factory:
  /// how many such groups list it, its owner (the group that took it while
  /// no other held it), and whether it waits in the factory's discard set.
  /// The owner is null when no group holds it, and unknown (null) once the
  /// owner let go while another group still holds it. A copy of an object
  /// is nowhere.
  struct Placement {
    Placement() = default;
    Placement(const Placement&) {}
    Placement& operator=(const Placement&) { return *this; }
    GmGroup* owner = nullptr;
    int holders = 0;
    bool discarded = false;
  };

  Placement placement_;
  int category_ = kPlainObject;
  int kind_ = 0;
  GkMatrix matrix_;
  GkRect bounds_;
  GkRect previousBounds_;
  GkRect lastBounds_;
  std::int32_t transformed_ = 0;  // stored as read: a file may hold any value
  int highlight_ = 0;
  GkPoint highlightPoint_;
};
