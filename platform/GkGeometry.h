#pragma once
// Integer point, size and rectangle in page or device units, with the
// rectangle rules the figures rely on: the right and bottom edges lie
// outside, an inverted or flat rectangle is empty, and a union ignores
// empty rectangles.

#include "platform/GkTypes.h"

struct GkPoint {
  int x = 0;
  int y = 0;
  bool operator==(const GkPoint&) const = default;
};

struct GkSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const GkSize&) const = default;
};

/// A real-valued point for intermediate geometry.
struct GkPointD {
  double x = 0;
  double y = 0;
  bool operator==(const GkPointD&) const = default;
};

struct GkRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const GkRect&) const = default;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  GkPoint TopLeft() const { return {left, top}; }
  GkPoint BottomRight() const { return {right, bottom}; }
  GkPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

  /// Empty when it has no area: width or height zero or negative.
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  /// All four coordinates zero.
  bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }

  /// Left/right and top/bottom swapped where inverted.
  void NormalizeRect();
  void InflateRect(int dx, int dy);
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  void OffsetRect(int dx, int dy);

  /// Inside when left <= x < right and top <= y < bottom.
  bool PtInRect(GkPoint p) const;

  /// Sets this rectangle to the smallest one holding both; an empty operand
  /// is ignored. Both empty: this becomes all zero and the result is false.
  bool UnionRect(const GkRect& a, const GkRect& b);
  /// Sets this rectangle to the overlap; no overlap: all zero and false.
  bool IntersectRect(const GkRect& a, const GkRect& b);
};
