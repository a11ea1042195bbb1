/*
 * Builds two label fonts from a block of 30 words and picks one per character: a single ASCII
 * letter gets the second font, and anything else gets the first. FirstChar cuts the first CP932
 * character from a byte string so it can be passed to FontFor.
 */
#include "model/GmLabelFonts.h"

#include <cstring>

#include "platform/GkCp932.h"

namespace {

GkLogFont FromWords(const std::int32_t* words) {
  unsigned char bytes[60];
  // The 15 words are copied as 60 raw bytes and read at fixed offsets: five 4-byte integers, eight
  // single bytes at 20 to 27, then a 32-byte face name at 28.
  std::memcpy(bytes, words, sizeof bytes);
  const auto word = [&](int i) {
    std::int32_t v;
    std::memcpy(&v, bytes + 4 * i, 4);
    return v;
  };
  GkLogFont f;
  f.lfHeight = word(0);
  f.lfWidth = word(1);
  f.lfEscapement = word(2);
  f.lfOrientation = word(3);
  f.lfWeight = word(4);
  f.lfItalic = bytes[20];
  f.lfUnderline = bytes[21];
  f.lfStrikeOut = bytes[22];
  f.lfCharSet = bytes[23];
  f.lfOutPrecision = bytes[24];
  f.lfClipPrecision = bytes[25];
  f.lfQuality = bytes[26];
  f.lfPitchAndFamily = bytes[27];
  std::memcpy(f.lfFaceName.data(), bytes + 28, 32);
  f.lfFaceName[31] = '\0';  // a name without terminator is cut, never overread
  return f;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

void GmLabelFonts::SetLabelFonts(const std::int32_t words[30]) {
  other = FromWords(words);
  // words + 15 is the start of the second 60-byte block.
  letters = FromWords(words + 15);
  valid = 1;
}

const GkLogFont& GmLabelFonts::FontFor(std::string_view character) const {
  // Anything longer than one byte, including a double-byte character, gets the other font.
  return character.size() == 1 && IsAsciiLetter(static_cast<unsigned char>(character[0])) ? letters : other;
}

std::string GmLabelFonts::FirstChar(std::string_view cp932) {
  if (cp932.empty()) return {};
  // A lead byte with nothing after it is taken alone, so a truncated string yields one byte and
  // the substring never runs past the end.
  const bool doubleByte = GkCp932::IsLeadByte(static_cast<unsigned char>(cp932[0])) && cp932.size() >= 2;
  return std::string(cp932.substr(0, doubleByte ? 2 : 1));
}
