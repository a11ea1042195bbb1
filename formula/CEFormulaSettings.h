#pragma once
// What the program holds for formulas as a whole. New formulas and new line
// breaks take these values; each formula and line break then keeps (and
// writes) its own, so reading a document never changes them. The
// application and the formula-editing tool set them; this layer never
// reaches up for them.

#include <array>
#include <cstdint>

struct CEFormulaSettings {
  /// The school type new formulas take: 2 junior high school, 3 high school.
  int schoolType = 3;
  /// The display setting new formulas take.
  int displaySetting = 0;
  /// The gap between the lines of a formula, in percent of its end
  /// marker's height ("LinesMargin").
  int linesMargin = 0;
  /// The pair of values new line breaks take.
  std::array<std::int32_t, 2> returnPair{};
  /// While the formula-editing tool is active, its Japanese face mode (1 or
  /// 2, see CEPart::SetJapaneseFace): characters read meanwhile take it.
  /// 0 while it is not active.
  int japaneseFaceWhileReading = 0;
  /// The formula-editing tool's capital-italic setting: 1 when typed
  /// capitals are taken as italic letters, as lower-case ones are.
  int capitalItalic = 0;

  /// The program's settings.
  static CEFormulaSettings& Program();
};
