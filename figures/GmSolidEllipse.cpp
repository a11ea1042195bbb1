/*
 * Gives the polygon-drawn oblique ellipse its own class record and kind; everything else comes
 * from the polygon.
 */
#include "figures/GmSolidEllipse.h"

#include "model/GmObjectKind.h"

const GkClassInfo GmSolidEllipse::kClassInfo{"GmSolidEllipse", 100, &GmPolygon::kClassInfo,
                                             []() -> GkObject* { return new GmSolidEllipse; }};

GmSolidEllipse::GmSolidEllipse() { SetKind(kKindSolidEllipse); }
