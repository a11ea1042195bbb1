/*
 * Registers the text tools' controller factories: drawing plain and numeric strings, editing them,
 * and drawing angle strings. Each lambda returns a new controller with no arguments.
 */
#include <memory>

#include "controllers/GcControllerKind.h"
#include "controllers/GcControllerKinds.h"
#include "controllers/GcControllerTable.h"
#include "controllers/GcDrawAngleStringController.h"
#include "controllers/GcDrawStringController.h"
#include "controllers/GcEditController.h"
#include "controllers/GcEditStringController.h"

void RegisterTextToolKinds(GcControllerTable& table) {
  table.SetCreator(kControllerDrawString, [] { return std::make_unique<GcDrawStringController>(); });
  table.SetCreator(kControllerDrawNumericString, [] { return std::make_unique<GcDrawNumericStringController>(); });
  // The editing kinds pair up with the drawing kinds above, one for plain strings and one for
  // numeric strings.
  table.SetCreator(kControllerEditString, [] { return std::make_unique<GcEditStringController>(); });
  table.SetCreator(kControllerEditNumericString, [] { return std::make_unique<GcEditNumericStringController>(); });
  table.SetCreator(kControllerDrawAngleString, [] { return std::make_unique<GcDrawAngleStringController>(); });
}
