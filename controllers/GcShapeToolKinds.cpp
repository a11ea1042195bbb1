/*
 * Fills the controller table with one factory lambda per shape-drawing tool kind. Each lambda
 * builds a fresh controller when the table asks for that kind. Several kinds share one controller
 * class and differ only in the argument given to its constructor. Registering the same kind twice
 * depends on how SetCreator handles it, which is not shown here.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawArcController.h"
#include "controllers/GcDrawCircleController.h"
#include "controllers/GcDrawParallelogramController.h"
#include "controllers/GcDrawPolygonController.h"
#include "controllers/GcDrawRectangleController.h"
#include "controllers/GcDrawRegularPolygonController.h"
#include "controllers/GcDrawRightAngledTriangleController.h"
#include "controllers/GcDrawSolidEllipseController.h"
#include "controllers/GcDrawSquareController.h"
#include "controllers/GcDrawThreePointController.h"
#include "model/GmObjectKind.h"

void RegisterShapeToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerDrawSquare, [] { return std::make_unique<GcDrawSquareController>(); });
  table.SetCreator(kControllerDrawRectangle, [] { return std::make_unique<GcDrawRectangleController>(); });
  table.SetCreator(kControllerDrawParallelogram, [] { return std::make_unique<GcDrawParallelogramController>(); });
  table.SetCreator(kControllerDrawRegularPolygon, [] { return std::make_unique<GcDrawRegularPolygonController>(); });
  table.SetCreator(kControllerDrawPolygon, [] { return std::make_unique<GcDrawPolygonController>(); });
  table.SetCreator(kControllerDrawRightAngledTriangle,
                   [] { return std::make_unique<GcDrawRightAngledTriangleController>(); });
  // The circle and ellipse tools share GcDrawCircleController: it is given false for the circle
  // tool and true for the ellipse tool.
  table.SetCreator(kControllerDrawCircle, [] { return std::make_unique<GcDrawCircleController>(false); });
  table.SetCreator(kControllerDrawEllipse, [] { return std::make_unique<GcDrawCircleController>(true); });
  // The four arc and sector kinds share GcDrawArcController. Each lambda captures its own kind by
  // value, so the controller it builds knows which of the four it serves.
  for (const int kind : {kControllerDrawArc, kControllerDrawSector, kControllerDrawEllipseArc,
                         kControllerDrawEllipseSector}) {
    table.SetCreator(kind, [kind] { return std::make_unique<GcDrawArcController>(kind); });
  }
  // The three-point tools share GcDrawThreePointController and differ only in the model kind
  // passed to it: ellipse, sector or arc.
  table.SetCreator(kControllerDrawThreeCircle, [] { return std::make_unique<GcDrawThreePointController>(kKindEllipse); });
  table.SetCreator(kControllerDrawThreeSector, [] { return std::make_unique<GcDrawThreePointController>(kKindSector); });
  table.SetCreator(kControllerDrawThreeArc, [] { return std::make_unique<GcDrawThreePointController>(kKindArc); });
  table.SetCreator(kControllerDrawSolidEllipse, [] { return std::make_unique<GcDrawSolidEllipseController>(); });
}
