/*
 * Gives access to one program-wide settings object, created on the first call.
 */
#include "formula/CEFormulaSettings.h"

CEFormulaSettings& CEFormulaSettings::Program() {
  static CEFormulaSettings settings;
  return settings;
}
