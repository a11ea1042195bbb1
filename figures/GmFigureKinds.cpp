/*
 * Registers every figure family, one call for each.
 */
#include "figures/GmFigureKinds.h"

void RegisterFigureKinds() {
  RegisterLineKinds();
  RegisterShapeKinds();
  RegisterSolidKinds();
  RegisterMarkKinds();
  RegisterNumberLineKinds();
  RegisterTextKinds();
}
