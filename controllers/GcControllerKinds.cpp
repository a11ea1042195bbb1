#include "controllers/GcControllerKinds.h"

#include <memory>

#include "controllers/GcControllerManager.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcGeneralController.h"

void RegisterControllerKinds(GcControllerTable& table) {
  // Until the selection tool can pick figures, a general controller stands
  // in for it, answering the Edit and View commands and the tool commands.
  table.SetCreator(kControllerNeutral, [] { return std::make_unique<GcGeneralController>(); });
  RegisterLineToolKinds(table);
}
