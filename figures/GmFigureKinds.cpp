#include "figures/GmFigureKinds.h"

void RegisterFigureKinds() {
  RegisterLineKinds();
  RegisterShapeKinds();
  RegisterNumberLineKinds();
}
