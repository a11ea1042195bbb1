#pragma once
// The page the fuzz samples are made from: a box, nested groups of boxes,
// the figures with arrow heads and point lists of their own, polygons and
// the ellipse family, the solids with point lists of their own, an angle
// mark and a point, the scales, a free-hand stroke, a spray and a paint
// fill.

#include "../tests/common/TestFigures.h"
#include "figures/GmAngle.h"
#include "figures/GmArc.h"
#include "figures/GmGrid.h"
#include "figures/GmHandDraw.h"
#include "figures/GmLine.h"
#include "figures/GmNumberLine.h"
#include "figures/GmPaint.h"
#include "figures/GmPolyline.h"
#include "figures/GmRectangle.h"
#include "figures/GmSector.h"
#include "figures/GmSolidEllipse.h"
#include "figures/GmSpray.h"
#include "figures/GmSplineCurve.h"
#include "figures/GmSquare.h"
#include "figures/GmTriangle.h"
#include "figures/GmXPoint.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"

/// Puts the sample objects on the page, bottom first.
inline void AddSampleObjects() {
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  auto* group = new GmGroup;
  group->AddMember(new TestBox);
  auto* inner = new GmGroup;
  inner->AddMember(new TestBox);
  group->AddMember(inner);
  page.AddObject(new TestBox, false);
  page.AddObject(group, false);
  auto* line = new GmLine;
  line->SetArrowHeadType(1, 4);
  line->SetPoints(0, 0, 300, 500);
  page.AddObject(line, false);
  auto* polyline = new GmPolyline;
  polyline->SetVertices({{0, 0}, {100, 0}, {100, 100}});
  page.AddObject(polyline, false);
  auto* curve = new GmSplineCurve;  // a Bezier segment: 21 samples
  curve->SetVertices({{0, 0}, {100, 50}});
  page.AddObject(curve, false);
  // Polygons, and the ellipse family with its outlines, centre fields
  // and label (small arcs: a whole ellipse would make the sample long).
  auto* polygon = new GmSolidEllipse;
  polygon->SetVertices({{0, 0}, {100, 0}, {100, 100}});
  page.AddObject(polygon, false);
  auto* rectangle = new GmRectangle;
  rectangle->SetRect(0, 0, 100, 50);
  page.AddObject(rectangle, false);
  auto* arc = new GmArc;  // three degrees: three points
  arc->SetArc(0, 0, 100, 100, 100, 0, 100, -6);
  arc->SetLabel("O");
  page.AddObject(arc, false);
  auto* sector = new GmSector;
  sector->SetArc(0, 0, 100, 100, 100, 0, 100, -4);
  page.AddObject(sector, false);
  // A prism (its top read only for kind 0) and a pyramid (with the face
  // it never uses); a column's 360 outline points would make the sample
  // long, and its record is the ellipse family's point list.
  auto* prism = new GmTriangle;
  prism->SetTriangle({{0, 100}, {50, 50}, {100, 100}, {0, 100}}, {{0, 0}, {50, -50}, {100, 0}, {0, 0}}, 100, 50,
                     GmTriangle::kPrism);
  page.AddObject(prism, false);
  auto* pyramid = new GmSquare;
  const GmSquare::Face base{GkPoint{0, 0}, GkPoint{100, 0}, GkPoint{100, 50}, GkPoint{0, 50}};
  pyramid->SetSquare(base, base, 50, -100, GmSquare::kPyramid);
  page.AddObject(pyramid, false);
  // An angle mark of three degrees and a point with its shape. Every
  // prefix of the sample is replayed, so it stays short: the other marks
  // and points, and the rotation sign with its whole outline, are refused
  // cut short by their own tests.
  auto* angle = new GmAngle;
  angle->SetAngle(0, 0, 100, 100, 0, 100, -6, GmAngle::kStyleDoubleArc);
  page.AddObject(angle, false);
  auto* cross = new GmXPoint;
  cross->SetPoint(20, 20, 80);
  page.AddObject(cross, false);
  // A grid of a few cells, a number line with a range row, and a stroke.
  auto* grid = new GmGrid;
  grid->SetGrid(0, 0, 300, 200, 100);
  page.AddObject(grid, false);
  auto* numberLine = new GmNumberLine;
  numberLine->SetLeftEnd(0, 1000);
  numberLine->SetDomain(0, 1, -2, 3, GmNumberLineDomain::kOpen, GmNumberLineDomain::kUnbounded);
  page.AddObject(numberLine, false);
  auto* hand = new GmHandDraw;
  hand->SetVertices({{0, 0}, {50, 20}, {80, 90}});
  page.AddObject(hand, false);
  auto* spray = new GmSpray;
  spray->SetDots({{40, 40}, {60, 30}});
  page.AddObject(spray, false);
  // A fill over the stroke, small so that every changed sample fills fast.
  auto* fill = new GmPaint;
  fill->SetPaint(0, 0, 100, 100, 70, 20);
  page.AddObject(fill, false);
}
