/*
 * Registers the triangle, square and column solid kinds with the object factory, each paired with
 * its class information.
 */
#include "figures/GmColumn.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmSquare.h"
#include "figures/GmTriangle.h"
#include "model/GmObjectFactory.h"

void RegisterSolidKinds() {
  GmObjectFactory::RegisterKind(kKindTriangle, GmTriangle::kClassInfo);
  GmObjectFactory::RegisterKind(kKindSquare, GmSquare::kClassInfo);
  GmObjectFactory::RegisterKind(kKindColumn, GmColumn::kClassInfo);
}
