/*
 * Registers seven figure classes with the object factory under their kind codes: the angle, mark,
 * side, rotation axis, black point, white point and X point. Each call pairs a kind code with the
 * class info the factory creates for it.
 */
#include "figures/GmAngle.h"
#include "figures/GmBlackPoint.h"
#include "figures/GmFigureKinds.h"
#include "figures/GmMark.h"
#include "figures/GmRotationAxis.h"
#include "figures/GmSide.h"
#include "figures/GmWhitePoint.h"
#include "figures/GmXPoint.h"
#include "model/GmObjectFactory.h"

void RegisterMarkKinds() {
  GmObjectFactory::RegisterKind(kKindAngle, GmAngle::kClassInfo);
  GmObjectFactory::RegisterKind(kKindMark, GmMark::kClassInfo);
  GmObjectFactory::RegisterKind(kKindSide, GmSide::kClassInfo);
  GmObjectFactory::RegisterKind(kKindRotationAxis, GmRotationAxis::kClassInfo);
  GmObjectFactory::RegisterKind(kKindBlackPoint, GmBlackPoint::kClassInfo);
  GmObjectFactory::RegisterKind(kKindWhitePoint, GmWhitePoint::kClassInfo);
  GmObjectFactory::RegisterKind(kKindXPoint, GmXPoint::kClassInfo);
}
