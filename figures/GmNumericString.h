#pragma once
// A formula on the page: a typeset text whose content is a numerical
// formula. Its numeric format is the base character size the formula is
// written at (tenths of a point, 105 at first): changing it moves every
// size of the formula to the same rung of the new size's ladder.

#include "figures/GmBaseString.h"

class GmNumericString : public GmBaseString {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kDefaultNumericFormat = 105;

  GmNumericString();

  int GetNumericFormat() const { return numericFormat_; }
  /// Rescales the formula from the old format to format when they differ,
  /// and keeps format.
  void SetNumericFormat(int format);
  /// As GmBaseString; reading takes the format back from the formula's
  /// end marker when it has one.
  void Serialize(GkArchive& ar) override;

 protected:
  /// The content becomes a new numerical formula; the format is its size.
  void InitializeContent() override;

 private:
  /// The size of the formula's end marker; the stored format without one.
  int FormatOfContent() const;

  int numericFormat_ = kDefaultNumericFormat;
};
