/*
 * Fills the controller table with creators for the black, white and cross point tools and the
 * rotation axis tool. Each call to a creator builds a new controller.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawRotationAxisController.h"
#include "controllers/GcPointController.h"

void RegisterPointToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerDrawBlackPoint, [] { return std::make_unique<GcDrawBlackPointController>(); });
  table.SetCreator(kControllerDrawWhitePoint, [] { return std::make_unique<GcDrawWhitePointController>(); });
  table.SetCreator(kControllerDrawXPoint, [] { return std::make_unique<GcDrawXPointController>(); });
  table.SetCreator(kControllerDrawRotationAxis, [] { return std::make_unique<GcDrawRotationAxisController>(); });
}
