#pragma once
// The handles of one selected page object: eight small squares on the
// corners and side middles of its bounds, and the bounds themselves, and
// what a drag that starts on one of them does: move the object, scale it
// about the opposite side or corner, or turn it about its centre.
//
// Handles are 4 device pixels on each side of their point, so their page
// size follows the zoom; they are laid out again from the mapping of the
// moment whenever they are drawn or hit-tested. During a drag the tracker
// keeps the values the listeners draw previews with: the current ones and
// those of the preview drawn last, which erasing draws again.

#include <array>

#include "platform/GkGeometry.h"
#include "platform/GkMapping.h"

class GkBackGroundGrid;
class GkSurface;
class GmObject;

class GvTracker {
 public:
  /// What a drag does to the object.
  enum Operation : int {
    kNoOperation = 0,
    kMove = 1,
    kScaleRight = 2,
    kScaleBottom = 3,
    kScaleLeft = 4,
    kScaleTop = 5,
    kScaleBottomRight = 6,
    kScaleBottomLeft = 7,
    kScaleTopLeft = 8,
    kScaleTopRight = 9,
    kRotate = 10,
  };
  /// The nine rectangles: handles on the corners, then the side middles,
  /// then the body (the bounds).
  enum Handle : int {
    kTopLeft = 0,
    kTopRight = 1,
    kBottomRight = 2,
    kBottomLeft = 3,
    kLeftMiddle = 4,
    kTopMiddle = 5,
    kRightMiddle = 6,
    kBottomMiddle = 7,
    kBody = 8,
  };
  static constexpr int kHandleCount = 8;
  /// Device pixels from a handle's point to its edges.
  static constexpr int kHandlePixels = 4;
  /// A move keeps the bounds this far inside the page's left and top edges
  /// and within its right and bottom edges.
  static constexpr int kPageMargin = 50;
  static constexpr int kPageRight = 21000;
  static constexpr int kPageBottom = 29700;
  /// A scaling pointer goes no further left or up than this.
  static constexpr int kScalePointerMinimum = 100;

  /// Page units from a handle's point to its edges at a mapping.
  static GkSize HandleSize(const GkMapping& mapping);
  static bool IsScale(int operation) { return operation >= kScaleRight && operation <= kScaleTopRight; }

  explicit GvTracker(GmObject* object) : object_(object) {}

  GmObject* GetObject() const { return object_; }
  /// Attaches the (changed) object again.
  void SetObject(GmObject* object) { object_ = object; }

  /// Lays the handles out around the object's bounds as the mapping shows
  /// the page. Bounds of zero width or height are first grown by a handle
  /// on each side, so a straight line still has distinct handles and a
  /// body. False, and no handles, when the bounds are empty (all zero).
  bool Layout(const GkMapping& mapping);
  /// A handle (0-7) or the body (8) as laid out last.
  const GkRect& GetRect(int index) const { return rects_[index]; }
  /// The bounds the handles were laid out around.
  const GkRect& GetFrame() const { return rects_[kBody]; }

  /// Draws the handles laid out from the surface's mapping with its pen
  /// and brush: eight squares, or in rotation mode the four corners as
  /// circles.
  void Draw(GkSurface& surface, bool rotationMode);
  /// The first handle whose rectangle holds the point (right and bottom
  /// edges outside); in rotation mode only the corners count.
  bool HitHandle(int x, int y, const GkMapping& mapping, bool rotationMode, int& handle) const;
  /// Starts a drag at the point: the first of the nine rectangles holding
  /// it chooses the operation (rotation mode: corners turn, sides do
  /// nothing, the body moves). Values go back to no change; a scale
  /// measures from the grabbed handle's point. False when the point is on
  /// none of them.
  bool BeginTrack(int x, int y, const GkMapping& mapping, bool rotationMode);
  /// The pointer is at (x, y): the offset, factors or angle follow it.
  /// snapGrid, when given, is the grid moves and scales align to.
  void Track(int x, int y, const GkBackGroundGrid* snapGrid = nullptr);
  /// Takes the grabbed tracker's operation, offset, factors and angle,
  /// so every selected object follows it about its own anchor or centre.
  void FollowTracker(const GvTracker& grabbed);

  int GetOperation() const { return operation_; }
  void SetOperation(int operation) { operation_ = operation; }
  /// The handle the drag started on (kBody for the body).
  int GetGrabbedHandle() const { return grabbedHandle_; }
  GkPoint GetOffset() const { return offset_; }
  GkPoint GetPreviousOffset() const { return previousOffset_; }
  /// Keeps the current offset as the previous one, then sets it.
  void SetOffset(int dx, int dy);
  /// The factors and the angle read back with the Shift constraint when it
  /// is on: uniform factors (whichever differs more from 1; on a tie the
  /// vertical one), the angle cut to a multiple of 45 degrees toward zero.
  float GetScaleX() const;
  float GetScaleY() const;
  float GetAngle() const;
  float GetPreviousScaleX() const { return previousScaleX_; }
  float GetPreviousScaleY() const { return previousScaleY_; }
  float GetPreviousAngle() const { return previousAngle_; }
  void SetScaleX(float sx) { scaleX_ = sx; }
  void SetScaleY(float sy) { scaleY_ = sy; }
  /// Degrees, counter-clockwise on screen.
  void SetAngle(float degrees) { angle_ = degrees; }
  bool IsConstrained() const { return constrain_; }
  void SetConstrain(bool on) { constrain_ = on; }
  /// The previous factors and angle become the current constrained ones;
  /// the listener calls it after drawing each preview.
  void StorePrevious();
  /// The point a scale keeps fixed: the side or corner opposite the grabbed
  /// handle.
  GkPoint GetAnchor() const;
  /// The centre of the bounds, about which a rotation turns.
  GkPoint GetCentre() const { return GetFrame().CenterPoint(); }

 private:
  using Rects = std::array<GkRect, kHandleCount + 1>;
  bool ComputeRects(const GkMapping& mapping, Rects& rects) const;
  void TrackMove(int x, int y, const GkBackGroundGrid* snapGrid);
  void TrackScale(int x, int y, const GkBackGroundGrid* snapGrid);
  void TrackRotate(int x, int y);

  GmObject* object_;
  Rects rects_{};
  int operation_ = kMove;
  int grabbedHandle_ = kBody;
  GkPoint offset_;
  GkPoint previousOffset_;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  float previousScaleX_ = 1.0f, previousScaleY_ = 1.0f;
  float angle_ = 0.0f;
  float previousAngle_ = 0.0f;
  GkPoint press_;
  bool constrain_ = false;
};
