#include "controllers/GcControllerKinds.h"

#include <memory>

#include "controllers/GcControllerManager.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcNeutralController.h"

void RegisterControllerKinds(GcControllerTable& table) {
  table.SetCreator(kControllerNeutral, [] { return std::make_unique<GcNeutralController>(); });
}
