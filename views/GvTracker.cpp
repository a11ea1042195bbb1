/*
 * Lays out the nine rectangles of one selected object's handles from its bounds and a mapping,
 * draws and hit-tests them, and turns pointer positions during a drag into an offset, scale
 * factors or a turn angle. BeginTrack lays the rectangles out into rects_, picks the operation
 * from the first rectangle holding the point and resets every value; Track then sends each
 * position to the move, scale or rotate step for that operation. Factors and angle are stored raw,
 * and the Shift constraint is applied only when they are read back. SetOffset and StorePrevious
 * keep the values of the preview drawn last so it can be erased.
 */
#include "views/GvTracker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "model/GmObject.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"
#include "views/GkBackGroundGrid.h"

namespace {

/// The operation of each grabbed rectangle (handles 0-7, then the body).
constexpr int kNormalOperations[] = {
    GvTracker::kScaleTopLeft,    GvTracker::kScaleTopRight, GvTracker::kScaleBottomRight,
    GvTracker::kScaleBottomLeft, GvTracker::kScaleLeft,     GvTracker::kScaleTop,
    GvTracker::kScaleRight,      GvTracker::kScaleBottom,   GvTracker::kMove,
};

int OperationOf(int grabbed, bool rotationMode) {
  // grabbed is 0-8 as found by BeginTrack; in rotation mode corners turn, the body moves and side
  // middles map to no operation.
  if (!rotationMode) return kNormalOperations[grabbed];
  if (grabbed == GvTracker::kBody) return GvTracker::kMove;
  return grabbed <= GvTracker::kBottomLeft ? GvTracker::kRotate : GvTracker::kNoOperation;
}

/// Page units covered by the handles' device pixels along one axis.
int HandleUnits(int windowExtent, int viewportExtent) {
  // A zero viewport extent would divide by zero, so the handles get no size; abs drops the sign of
  // flipped extents. Example: window 2, viewport 1 gives 4*2/1 = 8 page units.
  if (viewportExtent == 0) return 0;
  return std::abs(GkRoundToInt(static_cast<double>(GvTracker::kHandlePixels) * windowExtent / viewportExtent));
}

// atan2 in degrees, in (-180, 180].
double Degrees(double dy, double dx) { return std::atan2(dy, dx) * 180.0 / std::numbers::pi; }

/// The difference of two directions as a turn of at most half a circle
/// either way: (-180, 180].
double NormalisedTurn(double degrees) {
  while (degrees > 180.0) degrees -= 360.0;
  while (degrees <= -180.0) degrees += 360.0;
  // Example: 170 - (-170) = 340 becomes -20, the short way round.
  return degrees;
}

// Example: extent 200, change 50 gives 1.25; change -200 gives 0, and beyond that the factor turns
// negative. extent must not be zero.
float Factor(int extent, int change) { return static_cast<float>(static_cast<double>(extent + change) / extent); }

}  // namespace

GkSize GvTracker::HandleSize(const GkMapping& mapping) {
  // Each axis is converted on its own, so unequal x and y scales give non-square handles in page
  // units.
  return {HandleUnits(mapping.windowExt.cx, mapping.viewportExt.cx), HandleUnits(mapping.windowExt.cy, mapping.viewportExt.cy)};
}

bool GvTracker::Layout(const GkMapping& mapping) { return ComputeRects(mapping, rects_); }

bool GvTracker::ComputeRects(const GkMapping& mapping, Rects& rects) const {
  // No object is treated like empty bounds.
  GkRect frame = object_ != nullptr ? object_->GetBounds() : GkRect{};
  if (frame.IsRectNull()) {
    // Every rectangle is emptied so no stale handle can still be hit or drawn.
    rects.fill(GkRect{});
    return false;
  }
  // Sorting makes left/top the smaller values, so the corner points below match the Handle order.
  frame.NormalizeRect();
  const GkSize half = HandleSize(mapping);
  const int hx = half.cx;
  const int hy = half.cy;
  // Example: a line from (100,100) to (300,100) with hy 8 becomes 16 units high, so its handles no
  // longer sit on top of each other.
  if (frame.Width() == 0 || frame.Height() == 0) frame.InflateRect(hx, hy);

  const GkPoint centre = frame.CenterPoint();
  // Index order matches the Handle enum: corners 0-3, side middles 4-7.
  const GkPoint points[kHandleCount] = {
      {frame.left, frame.top},    {frame.right, frame.top},  {frame.right, frame.bottom}, {frame.left, frame.bottom},
      {frame.left, centre.y},     {centre.x, frame.top},     {frame.right, centre.y},     {centre.x, frame.bottom},
  };
  for (int i = 0; i < kHandleCount; ++i) {
    rects[i] = {points[i].x - hx, points[i].y - hy, points[i].x + hx, points[i].y + hy};
  }
  // The body is the possibly grown frame; GetFrame, GetAnchor and GetCentre all read it.
  rects[kBody] = frame;
  return true;
}

void GvTracker::Draw(GkSurface& surface, bool rotationMode) {
  // Layout refreshes rects_ from the surface's zoom; empty bounds draw nothing.
  if (!Layout(surface.GetMapping())) return;
  if (rotationMode) {
    for (int i = kTopLeft; i <= kBottomLeft; ++i) surface.Ellipse(rects_[i]);
  } else {
    for (int i = 0; i < kHandleCount; ++i) surface.Rectangle(rects_[i]);
  }
}

bool GvTracker::HitHandle(int x, int y, const GkMapping& mapping, bool rotationMode, int& handle) const {
  Rects rects;
  // A local array keeps this const and leaves rects_ as laid out for a drag under way.
  if (!ComputeRects(mapping, rects)) return false;
  // kBottomLeft + 1 is the four corners; the body is never reported as a handle.
  const int count = rotationMode ? kBottomLeft + 1 : kHandleCount;
  for (int i = 0; i < count; ++i) {
    // On overlapping handles of a small object the lower index wins.
    if (rects[i].PtInRect({x, y})) {
      handle = i;
      return true;
    }
  }
  return false;
}

bool GvTracker::BeginTrack(int x, int y, const GkMapping& mapping, bool rotationMode) {
  if (!Layout(mapping)) return false;
  int grabbed = 0;
  while (grabbed <= kBody && !rects_[grabbed].PtInRect({x, y})) ++grabbed;
  if (grabbed > kBody) return false;

  scaleX_ = scaleY_ = previousScaleX_ = previousScaleY_ = 1.0f;
  angle_ = previousAngle_ = 0.0f;
  offset_ = previousOffset_ = {};
  press_ = {x, y};
  grabbedHandle_ = grabbed;
  // The operation is chosen anew on every press, whatever SetOperation left.
  operation_ = OperationOf(grabbed, rotationMode);
  // A scale measures from the handle's point, so the grabbed edge follows
  // the pointer exactly.
  if (IsScale(operation_)) press_ = rects_[grabbed].CenterPoint();
  return true;
}

void GvTracker::Track(int x, int y, const GkBackGroundGrid* snapGrid) {
  // kNoOperation matches no branch, so a drag on a side handle in rotation mode changes nothing.
  if (operation_ == kMove) {
    TrackMove(x, y, snapGrid);
  } else if (IsScale(operation_)) {
    TrackScale(x, y, snapGrid);
  } else if (operation_ == kRotate) {
    TrackRotate(x, y);
  }
}

void GvTracker::TrackMove(int x, int y, const GkBackGroundGrid* snapGrid) {
  const GkRect& frame = GetFrame();
  int dx = x - press_.x;
  int dy = y - press_.y;
  if (snapGrid != nullptr) {
    // The corner lands on the grid point at or before where the pointer
    // takes it (aligning the offset first would lag a whole cell behind).
    const GkPoint corner = snapGrid->Snap(frame.left + dx, frame.top + dy);
    dx = corner.x - frame.left;
    dy = corner.y - frame.top;
  }
  // Example: left at 80 and dx -100 gives max(-100, 50-80) = -30, so left lands on 50; the right
  // and bottom limits are applied last and win when the bounds cannot fit.
  dx = std::max(dx, kPageMargin - frame.left);
  dy = std::max(dy, kPageMargin - frame.top);
  dx = std::min(dx, kPageRight - frame.right);
  dy = std::min(dy, kPageBottom - frame.bottom);
  SetOffset(dx, dy);
}

void GvTracker::TrackScale(int x, int y, const GkBackGroundGrid* snapGrid) {
  if (snapGrid != nullptr) {
    // Unlike a move, the pointer itself is snapped, so the grabbed edge lands on the grid.
    const GkPoint snapped = snapGrid->Snap(x, y);
    x = snapped.x;
    y = snapped.y;
  }
  int dx = x - press_.x;
  int dy = y - press_.y;
  // Example: press at x 150, pointer at 40: dx = -110 + 60 = -50, as if the pointer were at 100.
  if (x < kScalePointerMinimum) dx += kScalePointerMinimum - x;
  if (y < kScalePointerMinimum) dy += kScalePointerMinimum - y;

  // At least 1 so Factor never divides by zero.
  const int w = std::max(GetFrame().Width(), 1);
  const int h = std::max(GetFrame().Height(), 1);
  float sx = 1.0f, sy = 1.0f;
  switch (operation_) {
    case kScaleRight: sx = Factor(w, dx); break;
    case kScaleBottom: sy = Factor(h, dy); break;
    // Left and top handles grow the object when moved left or up, hence the negated change; width
    // 200 and dx -50 gives 1.25.
    case kScaleLeft: sx = Factor(w, -dx); break;
    case kScaleTop: sy = Factor(h, -dy); break;
    case kScaleBottomRight: sx = Factor(w, dx); sy = Factor(h, dy); break;
    case kScaleBottomLeft: sx = Factor(w, -dx); sy = Factor(h, dy); break;
    case kScaleTopLeft: sx = Factor(w, -dx); sy = Factor(h, -dy); break;
    case kScaleTopRight: sx = Factor(w, dx); sy = Factor(h, -dy); break;
    default: break;
  }
  scaleX_ = sx;
  scaleY_ = sy;
}

void GvTracker::TrackRotate(int x, int y) {
  const GkPoint c = GetCentre();
  // Both directions are measured from the centre with the y difference reversed. Example: press
  // right of centre, pointer straight above it: then 0, now 90, angle 90.
  const double now = Degrees(static_cast<double>(c.y) - y, static_cast<double>(x) - c.x);
  const double then = Degrees(static_cast<double>(c.y) - press_.y, static_cast<double>(press_.x) - c.x);
  angle_ = static_cast<float>(NormalisedTurn(now - then));
}

void GvTracker::FollowTracker(const GvTracker& grabbed) {
  operation_ = grabbed.operation_;
  grabbedHandle_ = grabbed.grabbedHandle_;
  // Through SetOffset, so this tracker's previous offset stays its own last one.
  SetOffset(grabbed.offset_.x, grabbed.offset_.y);
  // Raw values are copied; each tracker applies its own constrain_ on reading.
  scaleX_ = grabbed.scaleX_;
  scaleY_ = grabbed.scaleY_;
  angle_ = grabbed.angle_;
}

void GvTracker::SetOffset(int dx, int dy) {
  previousOffset_ = offset_;
  offset_ = {dx, dy};
}

float GvTracker::GetScaleX() const {
  if (!constrain_) return scaleX_;
  // Example: 1.2 and 0.7 differ from 1 by 0.2 and 0.3, so both axes read 0.7.
  return std::abs(scaleX_ - 1.0f) > std::abs(scaleY_ - 1.0f) ? scaleX_ : scaleY_;
}

float GvTracker::GetScaleY() const { return constrain_ ? GetScaleX() : scaleY_; }

float GvTracker::GetAngle() const {
  if (!constrain_) return angle_;
  // Example: 80 reads 45, -50 reads -45, 44 reads 0.
  return static_cast<float>(45.0 * std::trunc(angle_ / 45.0));
}

void GvTracker::StorePrevious() {
  // The constrained values are kept, so erasing redraws exactly the preview that was shown.
  previousScaleX_ = GetScaleX();
  previousScaleY_ = GetScaleY();
  previousAngle_ = GetAngle();
}

GkPoint GvTracker::GetAnchor() const {
  const GkRect& f = GetFrame();
  const GkPoint c = f.CenterPoint();
  // Move and rotate, and any other operation, use the centre.
  switch (operation_) {
    case kScaleRight: return {f.left, c.y};
    case kScaleBottom: return {c.x, f.top};
    case kScaleLeft: return {f.right, c.y};
    case kScaleTop: return {c.x, f.bottom};
    case kScaleBottomRight: return {f.left, f.top};
    case kScaleBottomLeft: return {f.right, f.top};
    case kScaleTopLeft: return {f.right, f.bottom};
    case kScaleTopRight: return {f.left, f.bottom};
    default: return c;
  }
}
