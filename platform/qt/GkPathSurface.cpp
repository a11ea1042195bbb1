/*
 * Records where a drawing would go instead of drawing it. Every primitive grows a page-unit
 * bounding box of its points, and outlines are kept as figures that GetRegion fills into one
 * region together with any painted regions. Consecutive StrokeLine calls that meet end to start
 * are merged into one figure, so a closed run of lines can enclose area. Text adds its measured
 * box, turned by the font's escapement, while pixels and regions only grow the bounding box or the
 * painted region.
 */
#include "platform/GkPathSurface.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/GkFaceEncoding.h"
#include "platform/GkNumeric.h"
#include "platform/qt/GkFontResolver.h"

void GkPathSurface::AddPoint(GkPoint p) {
  // The first point makes a zero-size box; later points widen it, with right and bottom inclusive.
  if (!hasPoints_) {
    pointsBox_ = {p.x, p.y, p.x, p.y};
    hasPoints_ = true;
    return;
  }
  pointsBox_.left = std::min(pointsBox_.left, p.x);
  pointsBox_.top = std::min(pointsBox_.top, p.y);
  pointsBox_.right = std::max(pointsBox_.right, p.x);
  pointsBox_.bottom = std::max(pointsBox_.bottom, p.y);
}

void GkPathSurface::AddFigure(std::vector<GkPoint> points) {
  for (const GkPoint& p : points) AddPoint(p);
  figures_.push_back(std::move(points));
  // Any new figure ends the line run, so the next StrokeLine starts a figure of its own.
  lineRunOpen_ = false;
}

void GkPathSurface::StrokeLine(GkPoint from, GkPoint to) {
  // MoveTo is not ours to see: a line starting where the previous run
  // ended carries that run on.
  if (lineRunOpen_ && figures_.back().back() == from) {
    figures_.back().push_back(to);
    AddPoint(to);
    return;
  }
  AddFigure({from, to});
  lineRunOpen_ = true;
}

void GkPathSurface::Polyline(const GkPoint* points, int count) {
  if (points == nullptr || count < 1) return;
  AddFigure(std::vector<GkPoint>(points, points + count));
}

void GkPathSurface::Polygon(const GkPoint* points, int count) {
  if (points == nullptr || count < 1) return;
  AddFigure(std::vector<GkPoint>(points, points + count));
}

void GkPathSurface::Rectangle(const GkRect& r) {
  AddFigure({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}});
}

void GkPathSurface::Ellipse(const GkRect& r) {
  GkRect box = r;
  box.NormalizeRect();
  // A flat box becomes its two corners, which widen the bounding box but enclose nothing.
  if (box.IsRectEmpty()) {
    AddFigure({box.TopLeft(), box.BottomRight()});
    return;
  }
  // Flattened as the painter flattens it: fine enough at any size.
  QPainterPath path;
  path.addEllipse(QRectF(box.left, box.top, box.Width(), box.Height()));
  std::vector<GkPoint> points;
  for (const QPointF& p : path.toFillPolygon()) {
    const GkPoint q{GkRoundToInt(p.x()), GkRoundToInt(p.y())};
    // Points are rounded to page units, and repeats produced by rounding are dropped.
    if (points.empty() || points.back() != q) points.push_back(q);
  }
  AddFigure(std::move(points));
}

void GkPathSurface::PaintRegion(const GkRegion& region) {
  if (region.IsEmpty()) return;
  const GkRect box = region.GetBoundingBox();
  painted_.Unite(region);
  AddPoint(box.TopLeft());
  AddPoint(box.BottomRight());
  lineRunOpen_ = false;
}

void GkPathSurface::SetPixel(GkPoint p, COLORREF) {
  AddPoint(p);
  lineRunOpen_ = false;
}

void GkPathSurface::TextOut(GkPoint p, std::string_view cp932) {
  const GkSize size = GetTextExtent(cp932);
  const double angle = State().font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  // The box turns counter-clockwise on the page, whose y axis points down.
  auto corner = [&](double x, double y) {
    // With an escapement of 900, c is 0 and s is 1, so corner(w,0) lands at (p.x, p.y - w) and the
    // box stands upward from p.
    return GkPoint{p.x + GkRoundToInt(x * c + y * s), p.y + GkRoundToInt(-x * s + y * c)};
  };
  const double w = size.cx;
  const double h = size.cy;
  AddFigure({corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)});
}

GkSize GkPathSurface::GetTextExtent(std::string_view cp932) {
  if (!GkFontResolver::EnsureFonts()) return {};
  const GkLogFont& font = State().font;
  // The font is made at the unmapped logical size, so the extent is already in page units.
  const QFontMetrics metrics(GkFontResolver::MakeFont(font, GkFontResolver::LogicalSize(font)));
  const std::u16string shown = GkFaceEncoding::ToUtf16(font.FaceName(), cp932);
  return {metrics.horizontalAdvance(QString::fromStdU16String(shown)), metrics.height()};
}

GkRegion GkPathSurface::GetRegion() const {
  GkRegion region = painted_;
  for (const std::vector<GkPoint>& figure : figures_) {
    // A figure of fewer than three points encloses no area and only counts toward the bounding
    // box.
    if (figure.size() >= 3) region.Unite(GkRegion::FromPolygon(figure.data(), static_cast<int>(figure.size())));
  }
  return region;
}

GkRect GkPathSurface::GetPointsBox() const { return hasPoints_ ? pointsBox_ : GkRect{}; }

bool GkPathSurface::IsEmpty() const { return !hasPoints_; }
