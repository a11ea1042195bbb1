/*
 * Ties each plane-shape kind number to the class information that the object factory builds it
 * from, so objects of these kinds can be created from their kind.
 */
#include "figures/GmArc.h"
#include "figures/GmEllipse.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmPolygon.h"
#include "figures/GmRectangle.h"
#include "figures/GmSector.h"
#include "figures/GmSolidEllipse.h"
#include "figures/GmTangent.h"
#include "model/GmObjectFactory.h"

// Each kind gets its own class record; the sector registers its own record, not the one for the
// arc it derives from.
void RegisterShapeKinds() {
  GmObjectFactory::RegisterKind(kKindRectangle, GmRectangle::kClassInfo);
  GmObjectFactory::RegisterKind(kKindPolygon, GmPolygon::kClassInfo);
  GmObjectFactory::RegisterKind(kKindSolidEllipse, GmSolidEllipse::kClassInfo);
  GmObjectFactory::RegisterKind(kKindEllipse, GmEllipse::kClassInfo);
  GmObjectFactory::RegisterKind(kKindArc, GmArc::kClassInfo);
  GmObjectFactory::RegisterKind(kKindSector, GmSector::kClassInfo);
  GmObjectFactory::RegisterKind(kKindTangent, GmTangent::kClassInfo);
}
