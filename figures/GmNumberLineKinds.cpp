/*
 * Registers five figure kinds with the object factory, pairing each kind constant with its class
 * info so the factory can build that class when it meets the kind.
 */
#include "figures/GmFigureKinds.h"
#include "figures/GmGrid.h"
#include "figures/GmHandDraw.h"
#include "figures/GmNumberLine.h"
#include "figures/GmPaint.h"
#include "figures/GmSpray.h"
#include "model/GmObjectFactory.h"

void RegisterNumberLineKinds() {
  GmObjectFactory::RegisterKind(kKindGrid, GmGrid::kClassInfo);
  GmObjectFactory::RegisterKind(kKindHandDraw, GmHandDraw::kClassInfo);
  GmObjectFactory::RegisterKind(kKindNumberLine, GmNumberLine::kClassInfo);
  GmObjectFactory::RegisterKind(kKindPaint, GmPaint::kClassInfo);
  GmObjectFactory::RegisterKind(kKindSpray, GmSpray::kClassInfo);
}
