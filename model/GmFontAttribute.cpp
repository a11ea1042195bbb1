/*
 * Stores and restores a text font record made of a logical font, two strings and seven 32-bit
 * integers, and swaps single fields in place. Serialize writes the font's byte-sized fields as
 * signed 8-bit values and reads them back in the same order through the same casts, so the storing
 * and loading branches must change together. SetLogFont through SetOption3 return the value they
 * replace, using std::exchange. SetOption4 to SetOption7 overwrite the value and always answer
 * true.
 */
#include "model/GmFontAttribute.h"

#include <utility>

#include "platform/GkArchive.h"

void GmFontAttribute::Serialize(GkArchive& ar) {
  if (ar.IsStoring()) {
    // Each byte field is cast to int8_t so it takes one byte in the archive. A byte of 200 is
    // written as -56, and the uint8_t cast on load turns it back into 200.
    ar << static_cast<std::int8_t>(font_.lfCharSet) << static_cast<std::int8_t>(font_.lfClipPrecision)
       << font_.lfEscapement;
    // The face name is written as its whole fixed-size buffer, padding included, not as a counted
    // string, so loading reads back exactly that many bytes.
    ar.WriteRaw(font_.lfFaceName.data(), font_.lfFaceName.size());
    ar << font_.lfHeight << static_cast<std::int8_t>(font_.lfItalic) << font_.lfOrientation
       << static_cast<std::int8_t>(font_.lfOutPrecision) << static_cast<std::int8_t>(font_.lfPitchAndFamily)
       << static_cast<std::int8_t>(font_.lfQuality) << static_cast<std::int8_t>(font_.lfStrikeOut)
       << static_cast<std::int8_t>(font_.lfUnderline) << font_.lfWeight << font_.lfWidth;
    // The strings follow the font block, then the seven integers follow in index order; slot 1
    // holds the text colour.
    ar.WriteString(strings_[0]);
    ar.WriteString(strings_[1]);
    for (std::int32_t v : ints_) ar << v;
    return;
  }
  // Read into locals so a failure leaves this record as it was.
  GkLogFont f;
  std::int8_t charSet, clip, italic, out, pitch, quality, strike, underline;
  ar >> charSet >> clip >> f.lfEscapement;
  ar.ReadRaw(f.lfFaceName.data(), f.lfFaceName.size());
  f.lfFaceName[31] = '\0';  // a name stored without terminator is cut at 31 bytes
  ar >> f.lfHeight >> italic >> f.lfOrientation >> out >> pitch >> quality >> strike >> underline >> f.lfWeight >>
      f.lfWidth;
  f.lfCharSet = static_cast<std::uint8_t>(charSet);
  f.lfClipPrecision = static_cast<std::uint8_t>(clip);
  f.lfItalic = static_cast<std::uint8_t>(italic);
  f.lfOutPrecision = static_cast<std::uint8_t>(out);
  f.lfPitchAndFamily = static_cast<std::uint8_t>(pitch);
  f.lfQuality = static_cast<std::uint8_t>(quality);
  f.lfStrikeOut = static_cast<std::uint8_t>(strike);
  f.lfUnderline = static_cast<std::uint8_t>(underline);
  std::array<std::string, 2> strings;
  strings[0] = ar.ReadString();
  strings[1] = ar.ReadString();
  std::array<std::int32_t, 7> ints{};
  for (std::int32_t& v : ints) ar >> v;
  font_ = f;
  strings_ = std::move(strings);
  ints_ = ints;
}

GkLogFont GmFontAttribute::SetLogFont(const GkLogFont& font) { return std::exchange(font_, font); }
std::string GmFontAttribute::SetString1(const std::string& s) { return std::exchange(strings_[0], s); }
std::string GmFontAttribute::SetString2(const std::string& s) { return std::exchange(strings_[1], s); }
int GmFontAttribute::SetOption1(int v) { return std::exchange(ints_[0], v); }
COLORREF GmFontAttribute::SetTextColor(COLORREF c) {
  // The colour is kept in signed integer slot 1 and is converted in and out with static_cast.
  return static_cast<COLORREF>(std::exchange(ints_[1], static_cast<std::int32_t>(c)));
}
int GmFontAttribute::SetOption3(int v) { return std::exchange(ints_[2], v); }
// Unlike the setters above, these four overwrite without returning the old value and report true
// in every case.
bool GmFontAttribute::SetOption4(int v) {
  ints_[3] = v;
  return true;
}
bool GmFontAttribute::SetOption5(int v) {
  ints_[4] = v;
  return true;
}
bool GmFontAttribute::SetOption6(int v) {
  ints_[5] = v;
  return true;
}
bool GmFontAttribute::SetOption7(int v) {
  ints_[6] = v;
  return true;
}
