/*
 * Registers the line, polyline and spline curve classes with the object factory under their kind
 * codes, so objects of these kinds can be created by kind.
 */
#include "figures/GmFigureKinds.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"
#include "model/GmObjectFactory.h"

void RegisterLineKinds() {
  GmObjectFactory::RegisterKind(kKindLine, GmLine::kClassInfo);
  GmObjectFactory::RegisterKind(kKindPolyline, GmPolyline::kClassInfo);
  GmObjectFactory::RegisterKind(kKindSplineCurve, GmSplineCurve::kClassInfo);
}
