/*
 * Fills the controller table with every kind's creator: the neutral and rotate tools are
 * registered directly and the other kinds through the group functions, in a fixed order.
 */
#include "controllers/GcControllerKinds.h"

#include <memory>

#include "controllers/GcControllerManager.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcNeutralController.h"
#include "controllers/GcRotateController.h"

void RegisterControllerKinds(GcControllerTable& table) {
  table.SetCreator(kControllerNeutral, [] { return std::make_unique<GcNeutralController>(); });
  // Because SetCreator replaces earlier creators, any group registered later can override these
  // two kinds.
  table.SetCreator(kControllerRotate, [] { return std::make_unique<GcRotateController>(); });
  RegisterLineToolKinds(table);
  RegisterShapeToolKinds(table);
  RegisterSolidToolKinds(table);
  RegisterPointToolKinds(table);
  RegisterNumberLineToolKinds(table);
  RegisterConstructionToolKinds(table);
  RegisterEditToolKinds(table);
  RegisterTextToolKinds(table);
}
