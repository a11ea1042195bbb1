/*
 * Registers a creator for each construction tool kind on the controller table. Each lambda is only
 * stored here and runs when the table is first asked for that kind, so no controller is built
 * during registration. Several kinds share one controller class and differ only in the constructor
 * argument. SetCreator replaces any earlier creator for the same kind, so the order in which
 * RegisterControllerKinds calls the group functions decides which registration stands.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawBaseAngleController.h"
#include "controllers/GcDrawCenterPointController.h"
#include "controllers/GcDrawDiagonalLineController.h"
#include "controllers/GcDrawDiameterLineController.h"
#include "controllers/GcDrawDividingPointController.h"
#include "controllers/GcDrawParallelLineController.h"
#include "controllers/GcDrawSideController.h"
#include "controllers/GcTangentController.h"
#include "controllers/GcTangentLineController.h"

// Called from RegisterControllerKinds after the line, shape, solid, point and number line groups
// and before the edit and text groups; a kind registered here and again in a later group ends up
// with the later group's creator.
void RegisterConstructionToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerDrawParallelLine, [] { return std::make_unique<GcDrawParallelLineController>(); });
  table.SetCreator(kControllerDrawPerpendicularLine,
                   [] { return std::make_unique<GcDrawPerpendicularLineController>(); });
  table.SetCreator(kControllerDrawPerpendBisector, [] { return std::make_unique<GcDrawPerpendBisectorController>(); });
  table.SetCreator(kControllerTangentLine, [] { return std::make_unique<GcTangentLineController>(); });
  table.SetCreator(kControllerDrawCenterPoint, [] { return std::make_unique<GcDrawCenterPointController>(); });
  // The diameter and radius kinds share GcDrawDiameterLineController: the diameter kind passes 0
  // and the radius kind passes 1, and the table keeps a separate instance for each.
  table.SetCreator(kControllerDrawDiameterLine, [] { return std::make_unique<GcDrawDiameterLineController>(0); });
  table.SetCreator(kControllerDrawRadiusLine, [] { return std::make_unique<GcDrawDiameterLineController>(1); });
  table.SetCreator(kControllerDrawDividingPoint, [] { return std::make_unique<GcDrawDividingPointController>(); });
  table.SetCreator(kControllerDrawExternDividingPoint,
                   [] { return std::make_unique<GcDrawExternDividingPointController>(); });
  // GcDrawAngleController serves two kinds: kControllerDrawAngle passes 0 here and
  // kControllerDrawAngleSize passes 1 below.
  table.SetCreator(kControllerDrawAngle, [] { return std::make_unique<GcDrawAngleController>(0); });
  table.SetCreator(kControllerDrawGeneralAngle, [] { return std::make_unique<GcDrawGeneralAngleController>(); });
  table.SetCreator(kControllerDrawRightAngle, [] { return std::make_unique<GcDrawRightAngleController>(); });
  table.SetCreator(kControllerDrawAngleSize, [] { return std::make_unique<GcDrawAngleController>(1); });
  table.SetCreator(kControllerDrawAngleBisector, [] { return std::make_unique<GcDrawAngleBisectorController>(); });
  table.SetCreator(kControllerDrawSide, [] { return std::make_unique<GcDrawSideController>(); });
  table.SetCreator(kControllerDrawMuchMark, [] { return std::make_unique<GcDrawMuchMarkController>(); });
  table.SetCreator(kControllerDrawDiagonalLine, [] { return std::make_unique<GcDrawDiagonalLineController>(); });
  // The three triangle-centre kinds each get their own GcDrawTriangleController, built with 0, 1
  // and 2 respectively.
  table.SetCreator(kControllerDrawCentroid, [] { return std::make_unique<GcDrawTriangleController>(0); });
  table.SetCreator(kControllerDrawIncentre, [] { return std::make_unique<GcDrawTriangleController>(1); });
  table.SetCreator(kControllerDrawCircumcentre, [] { return std::make_unique<GcDrawTriangleController>(2); });
  table.SetCreator(kControllerDrawInCircle, [] { return std::make_unique<GcDrawInCircleController>(); });
  table.SetCreator(kControllerDrawCircumCircle, [] { return std::make_unique<GcDrawCircumCircleController>(); });
}
