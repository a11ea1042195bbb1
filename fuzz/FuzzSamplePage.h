#pragma once
// The page the fuzz samples are made from: a box, nested groups of boxes,
// and the figures with arrow heads and point lists of their own.

#include "../tests/common/TestFigures.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"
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
}
