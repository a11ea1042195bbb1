/*
 * Registers the base object and group classes with the class registry.
 */
#include "model/GmModelClasses.h"

#include "model/GmFigure.h"
#include "model/GmGroup.h"

void RegisterModelClasses() {
  GkClassRegistry::Register(GmFigure::kClassInfo);
  GkClassRegistry::Register(GmGroup::kClassInfo);
}
