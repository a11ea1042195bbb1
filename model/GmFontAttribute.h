#pragma once
// The font record text figures carry: a logical font, two strings and seven
// integers, of which the second is the text colour; the text figure gives
// the others their meaning.

#include <array>
#include <cstdint>
#include <string>

#include "platform/GkSurface.h"
#include "platform/GkTypes.h"

class GkArchive;

class GmFontAttribute {
 public:
  virtual ~GmFontAttribute() = default;

  /// The font fields in alphabetical order of their names (a 60-byte
  /// block), the two strings, then the seven integers.
  virtual void Serialize(GkArchive& ar);

  void GetLogFont(GkLogFont* out) const { *out = font_; }
  GkLogFont SetLogFont(const GkLogFont& font);
  const std::string& GetString1() const { return strings_[0]; }
  std::string SetString1(const std::string& s);
  const std::string& GetString2() const { return strings_[1]; }
  std::string SetString2(const std::string& s);

  int GetOption1() const { return ints_[0]; }
  int SetOption1(int v);  // returns the previous value
  COLORREF GetTextColor() const { return static_cast<COLORREF>(ints_[1]); }
  COLORREF SetTextColor(COLORREF c);  // returns the previous value
  int GetOption3() const { return ints_[2]; }
  int SetOption3(int v);  // returns the previous value
  int GetOption4() const { return ints_[3]; }
  bool SetOption4(int v);
  int GetOption5() const { return ints_[4]; }
  bool SetOption5(int v);
  int GetOption6() const { return ints_[5]; }
  bool SetOption6(int v);
  int GetOption7() const { return ints_[6]; }
  bool SetOption7(int v);

 private:
  GkLogFont font_;
  std::array<std::string, 2> strings_;
  std::array<std::int32_t, 7> ints_{};
};
