/*
 * One shared set of general defaults, created on first use.
 */
#include "model/GmFigureAttribute.h"

GmFigureDefaults& GmFigureAttribute::FigureDefaults() {
  static GmFigureDefaults defaults;
  return defaults;
}
