/*
 * Class records and constructors of the black and white points; each is registered under
 * GmPointFigure and sets its own kind when made.
 */
#include "figures/GmBlackPoint.h"
#include "figures/GmWhitePoint.h"
#include "model/GmObjectKind.h"

const GkClassInfo GmBlackPoint::kClassInfo{"GmBlackPoint", 100, &GmPointFigure::kClassInfo,
                                           []() -> GkObject* { return new GmBlackPoint; }};
const GkClassInfo GmWhitePoint::kClassInfo{"GmWhitePoint", 100, &GmPointFigure::kClassInfo,
                                           []() -> GkObject* { return new GmWhitePoint; }};

GmBlackPoint::GmBlackPoint() { SetKind(kKindBlackPoint); }

GmWhitePoint::GmWhitePoint() { SetKind(kKindWhitePoint); }
