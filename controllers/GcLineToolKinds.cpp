/*
 * Fills the controller table with one creator per line-drawing kind. A controller is built only
 * when the table calls its lambda, and each call makes a new one. Both curve kinds share one
 * controller class and differ only in the GmSplineCurve type given to its constructor.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawChartLineController.h"
#include "controllers/GcDrawLineController.h"
#include "controllers/GcDrawProtractorController.h"
#include "controllers/GcDrawSplineCurveController.h"
#include "figures/GmSplineCurve.h"

void RegisterLineToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerDrawLine, [] { return std::make_unique<GcDrawLineController>(); });
  table.SetCreator(kControllerDrawChartLine, [] { return std::make_unique<GcDrawChartLineController>(); });
  table.SetCreator(kControllerDrawSplineCurve,
                   [] { return std::make_unique<GcDrawSplineCurveController>(GmSplineCurve::kNaturalSpline); });
  table.SetCreator(kControllerDrawBezierCurve,
                   [] { return std::make_unique<GcDrawSplineCurveController>(GmSplineCurve::kBezier); });
  table.SetCreator(kControllerDrawProtractor, [] { return std::make_unique<GcDrawProtractorController>(); });
}
