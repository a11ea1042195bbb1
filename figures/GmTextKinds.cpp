/*
 * Registers the text figure kinds with the object factory: the formula classes first, then the
 * plain and numeric text kinds against their class records.
 */
#include "figures/GmFigureKinds.h"
#include "figures/GmNumericString.h"
#include "figures/GmString.h"
#include "formula/CEFormulaClasses.h"
#include "model/GmObjectFactory.h"

void RegisterTextKinds() {
  // Formula texts hold formula records.
  RegisterFormulaClasses();
  GmObjectFactory::RegisterKind(kKindString, GmString::kClassInfo);
  GmObjectFactory::RegisterKind(kKindNumericString, GmNumericString::kClassInfo);
}
