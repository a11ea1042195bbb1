/*
 * Registers one controller factory for each of the six solid tool kinds in the controller table.
 * Each lambda returns a new controller with no arguments.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawColumnController.h"
#include "controllers/GcDrawSquareConeController.h"
#include "controllers/GcDrawSquarePoleController.h"
#include "controllers/GcDrawTriangleSolidController.h"

void RegisterSolidToolKinds(GcControllerTable& table) {
  // The pitch-cone and triangle cone and pole controllers come from headers included here under
  // other names.
  table.SetCreator(kControllerDrawPitchCone, [] { return std::make_unique<GcDrawPitchConeController>(); });
  table.SetCreator(kControllerDrawColumn, [] { return std::make_unique<GcDrawColumnController>(); });
  table.SetCreator(kControllerDrawTriangleCone, [] { return std::make_unique<GcDrawTriangleConeController>(); });
  table.SetCreator(kControllerDrawTrianglePole, [] { return std::make_unique<GcDrawTrianglePoleController>(); });
  table.SetCreator(kControllerDrawSquareCone, [] { return std::make_unique<GcDrawSquareConeController>(); });
  table.SetCreator(kControllerDrawSquarePole, [] { return std::make_unique<GcDrawSquarePoleController>(); });
}
