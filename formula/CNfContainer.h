#pragma once
// The base of every construct and the class of every construct box: a row
// with a size level, the rung of the attribute manager's size ladder its
// end marker (and so what is typed into it) takes.

#include <cstdint>
#include <string_view>

#include "formula/CEPartContainer.h"

class CNfContainer : public CEHorizontalContainer {
  GK_DECLARE_CLASS()

 public:
  /// The size levels: the rung of the ladder (CECharacterAttributeManager)
  /// a box's characters take.
  enum Level : int { kBaseLevel = 0, kScriptLevel = 1, kEnlargedLevel = 2, kLargeOperatorLevel = 3 };

  static GkObject* Create();

  int GetSizeLevel() const { return sizeLevel_; }

  int GetPartType() const override { return 2; }
  int GetPartSubType() const override { return 101; }

  /// Inserts element before the end marker; false when it cannot be taken.
  virtual bool InsertBeforeEnd(CEPart* element);
  /// Stores the level and appends the end marker in the base face at the
  /// level's size of the manager's base size.
  virtual bool InitBox(int level);
  /// The class of the first character of typed text: 2 double-byte (or a
  /// byte above 127), 9 digit, 4 lower-case letter, for a capital 4 with the
  /// capital-italic setting on (CEFormulaSettings) and 13 without, 1 any
  /// other single byte; 0 for no text.
  virtual int ClassifyInput(std::string_view text) const;
  /// As InitBox, at the ladder of base (a formula content's size).
  virtual bool InitBoxAt(int level, int base);
  /// Rows; then the x offset is 0 and the ascent the first line's.
  void LayoutRows(CEFontMetrics& metrics) override;

  /// The character size of a level at a base size (tenths of a point);
  /// levels outside 0 … 3 are the base level.
  static int LevelSize(int level, int base);

 protected:
  /// The CEHorizontalContainer fields, then the size level.
  void SerializeFields(GkArchive& ar) override;

 private:
  std::int32_t sizeLevel_ = kBaseLevel;
};

/// A fixed symbol text of a construct ("log", "lim", the integral sign):
/// a box whose characters the construct puts in at its creation.
class CNfSymbol : public CNfContainer {
  GK_DECLARE_CLASS()

 public:
  static GkObject* Create();
  /// Readies the box at level (of the ladder of base) with the characters
  /// of text (CP932 bytes) in face; false when it cannot be.
  bool InitSymbolAt(int level, int base, std::string_view face, std::string_view text);
};
