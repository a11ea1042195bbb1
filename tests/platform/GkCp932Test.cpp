/*
 * Checks conversion between CP932 bytes and UTF-8 or UTF-16. Decoding turns invalid bytes into
 * U+FFFD. Encoding writes '?' for each character it cannot represent and counts these in
 * unmappable; Ok() must be true for the round-trip cases and false once any character is counted.
 * A last test checks which bytes count as lead bytes.
 */
#include "platform/GkCp932.h"

#include <gtest/gtest.h>

namespace {

TEST(GkCp932, DecodesSingleAndDoubleByteText) {
  struct Case {
    std::string cp932;
    std::string utf8;
  };
  const Case cases[] = {
      {"QGH VER 108", "QGH VER 108"},
      {"\x83\x74\x83\x40\x83\x43\x83\x8B", "ファイル"},                  // full-width katakana
      {"\xCC\xA7\xB2\xD9", "ﾌｧｲﾙ"},                                       // half-width katakana, single bytes
      {"\x90\x7D\x8C\x60\x83\x6D\x81\x5B\x83\x67", "図形ノート"},
      {"\x81\x60", "\xEF\xBD\x9E"},                                        // wave dash as the platform maps it
      {"\x87\x40", "①"},                                                  // NEC special row
  };
  // Each case must decode to the UTF-8 text and encode back to exactly the same bytes.
  for (const Case& c : cases) {
    EXPECT_EQ(GkCp932::ToUtf8(c.cp932), c.utf8);
    const GkCp932::Encoded back = GkCp932::FromUtf8(c.utf8);
    EXPECT_TRUE(back.Ok()) << c.utf8;
    EXPECT_EQ(back.bytes, c.cp932) << c.utf8;
  }
}

TEST(GkCp932, InvalidBytesBecomeReplacementCharacters) {
  // A lone lead byte at the end, an undefined single byte, and a lead byte
  // followed by ASCII (which must survive).
  EXPECT_EQ(GkCp932::ToUtf16("A\x83"), u"A\uFFFD");
  // The literal is split so that B, itself a hex digit, is not taken into the \xFD escape; the
  // same applies to the 1 and the b below.
  EXPECT_EQ(GkCp932::ToUtf16("\xFD" "B"), u"\uFFFD" "B");
  EXPECT_EQ(GkCp932::ToUtf16("\x83" "1"), u"\uFFFD" "1");
  // The explicit length keeps the embedded zero byte, which must decode to U+0000 rather than end
  // the text.
  EXPECT_EQ(GkCp932::ToUtf16(std::string("\0x", 2)), std::u16string(u"\0x", 2));
}

TEST(GkCp932, ReportsCharactersItCannotRepresent) {
  // Two characters have no CP932 form, so each becomes one '?' and unmappable reaches 2.
  const GkCp932::Encoded e = GkCp932::FromUtf8("a😀b€c");  // neither exists in CP932
  EXPECT_EQ(e.bytes, "a?b?c");
  EXPECT_EQ(e.unmappable, 2u);
  EXPECT_FALSE(e.Ok());

  // An incomplete UTF-8 sequence at the end becomes one '?' and is counted like an unmappable
  // character.
  const GkCp932::Encoded bad = GkCp932::FromUtf8("x\xC3");  // truncated UTF-8
  EXPECT_EQ(bad.bytes, "x?");
  EXPECT_EQ(bad.unmappable, 1u);

  const GkCp932::Encoded lone = GkCp932::FromUtf16(u"a\xD800" "b");
  EXPECT_EQ(lone.bytes, "a?b");
  EXPECT_EQ(lone.unmappable, 1u);
}

TEST(GkCp932, Utf16RoundTripIncludesSurrogatePairsReportedAsUnmappable) {
  EXPECT_EQ(GkCp932::FromUtf16(u"図形").bytes, "\x90\x7D\x8C\x60");
  EXPECT_EQ(GkCp932::ToUtf16("\x90\x7D\x8C\x60"), u"図形");
  // A surrogate pair is one character, so it yields a single '?' and a count of 1, not two of
  // each.
  const GkCp932::Encoded e = GkCp932::FromUtf16(u"\U0001F600");
  EXPECT_EQ(e.bytes, "?");
  EXPECT_EQ(e.unmappable, 1u);
}

// Lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC; the bytes just outside each range are checked as
// not leading.
TEST(GkCp932, LeadByteRanges) {
  EXPECT_FALSE(GkCp932::IsLeadByte(0x80));
  EXPECT_TRUE(GkCp932::IsLeadByte(0x81));
  EXPECT_TRUE(GkCp932::IsLeadByte(0x9F));
  EXPECT_FALSE(GkCp932::IsLeadByte(0xA0));
  EXPECT_FALSE(GkCp932::IsLeadByte(0xDF));
  EXPECT_TRUE(GkCp932::IsLeadByte(0xE0));
  EXPECT_TRUE(GkCp932::IsLeadByte(0xFC));
  EXPECT_FALSE(GkCp932::IsLeadByte(0xFD));
}

}  // namespace
