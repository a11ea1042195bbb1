/*
 * Checks the static symbol table: its 190 rows in order with their codes and ids, sample rows
 * field by field, lookups by code, by id and by id with glyph, the uniqueness of names and glyphs,
 * and the face that `MadeStyle` picks. Base rows (those `IsBaseRow` accepts) carry glyph 0 and are
 * skipped where glyphs matter. Every check reads the one table from `CESymbolTable::Rows()`, so a
 * row added, moved or renumbered shows up here.
 */
#include "formula/CESymbolTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "formula/CEFaces.h"

namespace {

using namespace CEFaces;

TEST(CESymbolTableTest, HasItsRowsWithIdsInTableOrder) {
  const auto rows = CESymbolTable::Rows();
  // The groups below add up to 190: 3 + 1 + 11 + 4 + 9 + 24 + 24 + 26 + 26 + 16 + 15 + 2 + 7 + 3 +
  // 10 + 1 + 2 + 2 + 2 + 1 + 1.
  ASSERT_EQ(rows.size(), 190u);
  // Groups of codes, in table order, with the ids they take.
  struct Group {
    int firstCode, lastCode, firstId;
  };
  // Within a group the ids rise by one per code, and each group's ids continue from the previous
  // group's. The exceptions are codes 3 and 1120, which take 1001 and 1002, and codes 1107 to
  // 1109, which all share 168, so 1110 continues at 169.
  const Group groups[] = {
      {0, 2, 1},        {3, 3, 1001},     {150, 160, 4},    {180, 183, 15},   {100, 108, 19},
      {200, 223, 28},   {300, 323, 52},   {400, 425, 76},   {500, 525, 102},  {800, 815, 128},
      {900, 914, 144},  {1007, 1008, 159}, {1100, 1106, 161}, {1107, 1109, 168}, {1110, 1119, 169},
      {1121, 1121, 179}, {1218, 1219, 180}, {1221, 1222, 182}, {1801, 1802, 184}, {818, 818, 186},
      {1120, 1120, 1002},
  };
  std::size_t at = 0;
  for (const Group& g : groups) {
    for (int code = g.firstCode; code <= g.lastCode; ++code, ++at) {
      SCOPED_TRACE("code " + std::to_string(code));
      ASSERT_LT(at, rows.size());
      EXPECT_EQ(rows[at].code, code);
      EXPECT_EQ(rows[at].id, g.firstCode == 1107 ? 168 : g.firstId + (code - g.firstCode));
    }
  }
  // The groups cover every row, with none left over.
  EXPECT_EQ(at, rows.size());
}

TEST(CESymbolTableTest, TellingRowsAreAsDocumentsHaveThem) {
  struct Case {
    int code, id, glyph;
    std::string_view face, italic, bold;
    int flag;
    std::string_view name;
  };
  // An empty italic or bold face means the row has none; `flag` is `italicByDefault`.
  const Case cases[] = {
      {0, 1, 0, kRoman, kRomanItalic, kRomanBold, 0, ""},
      {1, 2, 0, kKigou2, "", "", 0, ""},
      {2, 3, 0, kPMincho, "", "", 0, ""},
      {3, 1001, 0, kPGothic, "", "", 0, ""},
      {150, 4, '0', kRoman, "", kRomanBold, 0, "m0"},
      {160, 14, '.', kRoman, "", kRomanBold, 0, "mPeriod"},
      {180, 15, 'O', kKigou2, "", "", 0, "mPlus"},
      {181, 16, 'P', kKigou2, "", "", 0, "mMinus"},
      {100, 19, 188, kRomanItalic, kRomanItalic, "", 1, "mSymbolPi"},
      {106, 25, 184, kRoman, "", kRomanBold, 0, "mDegree"},
      {107, 26, 'x', kRoman, kRomanItalic, "", 1, ""},
      {108, 27, 'e', kRoman, kRomanItalic, "", 1, ""},
      {500, 102, 'a', kRoman, kRomanItalic, "", 1, "ma"},
      {523, 125, 'x', kRoman, kRomanItalic, "", 1, "mx"},
      {907, 151, 'x', kKigou2, "", "", 0, "mEqual"},
      {913, 157, 'T', kKigou2, "", "", 0, "mLessEqual"},
      {911, 155, '<', kKigou2, "", "", 0, "lt"},
      {1107, 168, 33, kKigou2, "", "", 0, "mRightArrow"},
      {1108, 168, 37, kKigou2, "", "", 0, "mNorthEastArrow"},
      {1109, 168, 38, kKigou2, "", "", 0, "mSouthEastArrow"},
      {1120, 1002, 174, kKigou2, "", "", 0, "mParallelogram"},
      {1801, 184, ':', kRoman, "", "", 0, ""},
      {818, 186, 'q', kKigou1, "", "", 0, "mReverseElement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    const CESymbolRow* row = CESymbolTable::FindByCode(c.code);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, c.id);
    EXPECT_EQ(row->glyph, c.glyph);
    EXPECT_EQ(row->face, c.face);
    EXPECT_EQ(row->italicFace, c.italic);
    EXPECT_EQ(row->boldFace, c.bold);
    EXPECT_EQ(row->italicByDefault, c.flag);
    EXPECT_EQ(row->name, c.name);
  }
}

TEST(CESymbolTableTest, LookupsFindTheFirstRowOrNothing) {
  // Codes in the gaps between groups (816, 817, 1220) and codes outside them find nothing.
  for (const int code : {816, 817, 1220, -1, 4, 99, 109, 224, 526, 1803}) {
    EXPECT_EQ(CESymbolTable::FindByCode(code), nullptr) << code;
  }
  for (const int id : {0, 187, 1000, 1003, -168}) EXPECT_EQ(CESymbolTable::FindById(id), nullptr) << id;
  // Id 168 by itself answers the first of its three rows, code 1107.
  EXPECT_EQ(CESymbolTable::FindById(168)->code, 1107);
  EXPECT_EQ(CESymbolTable::FindById(1001)->code, 3);
  EXPECT_EQ(CESymbolTable::FindById(1002)->code, 1120);
  EXPECT_EQ(&CESymbolTable::First(), &CESymbolTable::Rows()[0]);
  // Rows sharing an id are told apart by their glyph; an unknown glyph
  // falls back to the first of them.
  EXPECT_EQ(CESymbolTable::FindByIdAndGlyph(168, 33)->code, 1107);
  EXPECT_EQ(CESymbolTable::FindByIdAndGlyph(168, 37)->code, 1108);
  EXPECT_EQ(CESymbolTable::FindByIdAndGlyph(168, 38)->code, 1109);
  // 'z' is none of the three glyphs, so the first row with id 168 answers.
  EXPECT_EQ(CESymbolTable::FindByIdAndGlyph(168, 'z')->code, 1107);
  // The only row with id 125 is code 523 (glyph 'x'), so 'q' falls back to it.
  EXPECT_EQ(CESymbolTable::FindByIdAndGlyph(125, 'q')->code, 523);
  EXPECT_EQ(CESymbolTable::FindByIdAndGlyph(999, 'x'), nullptr);
}

TEST(CESymbolTableTest, NamesAreTheLettersAndSymbolsInOrder) {
  const std::pair<int, std::string_view> names[] = {
      {200, "mAlpha"},   {210, "mLamda"},  {223, "mOmega"},   {300, "malpha"},         {315, "mpi"},
      {323, "momega"},   {400, "mA"},      {425, "mZ"},       {525, "mz"},             {800, "mUnion"},
      {815, "mDivides"}, {900, "mPlus2"},  {912, "gt"},       {914, "mGreaterEqual"},  {1007, "mAccent"},
      {1100, "mAngle"},  {1106, "mReversedTilde"}, {1119, "mRoundSouthEastArrow2"}, {1222, "mYenSign"},
      {104, "mInfinity"},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(CESymbolTable::FindByCode(code)->name, name) << code;
  for (const int code : {1110, 1111, 1112, 1113, 1121, 1802}) {
    EXPECT_TRUE(CESymbolTable::FindByCode(code)->name.empty()) << code;
  }
  // Each non-empty name appears once in the whole table.
  std::set<std::string_view> seen;
  for (const CESymbolRow& row : CESymbolTable::Rows()) {
    if (!row.name.empty()) {
      EXPECT_TRUE(seen.insert(row.name).second) << row.name;
    }
  }
}

// The glyphs chosen here must stay unambiguous: what a face shows at a
// byte is one character, so two rows with different names never share a
// face and byte, Greek never sits at an ASCII letter, and nothing sits at
// the italic face's 0xB7, which loading turns into 0xC4.
TEST(CESymbolTableTest, GlyphsOfDifferentSymbolsNeverCollide) {
  // Rows are keyed by face and glyph; the first row to take a key keeps it.
  std::map<std::pair<std::string_view, int>, const CESymbolRow*> shown;
  for (const CESymbolRow& row : CESymbolTable::Rows()) {
    if (CESymbolTable::IsBaseRow(row)) {
      EXPECT_EQ(row.glyph, 0);
      continue;
    }
    SCOPED_TRACE("code " + std::to_string(row.code));
    EXPECT_NE(row.glyph, 0);
    const auto [it, added] = shown.emplace(std::make_pair(row.face, int{row.glyph}), &row);
    // The italic x and e rows show the same letters as the alphabet.
    if (!added) {
      // Codes 107 and 108 come first with x and e in the roman face, so the alphabet rows 523 and
      // 504 are the only later rows that may find their key taken.
      EXPECT_TRUE(row.code == 523 || row.code == 504) << "shares its glyph with " << it->second->code;
    }
    // Greek letters, and the rows 1110 to 1121 in the italic face, must sit at or above 0x80.
    if ((row.code >= 200 && row.code <= 323) || (row.code >= 1110 && row.code <= 1121 && row.face == kRomanItalic)) {
      EXPECT_GE(row.glyph, 0x80);
    }
    for (std::string_view face : {row.face, row.italicFace}) EXPECT_FALSE(face == kRomanItalic && row.glyph == 0xB7);
  }
  EXPECT_EQ(CESymbolTable::FindByCode(1121)->glyph, 0xC4);
  EXPECT_EQ(CESymbolTable::FindByCode(1121)->face, kRomanItalic);
}

TEST(CESymbolTableTest, MadeStyleTakesTheItalicFaceOfLetterRows) {
  // Row 523 is roman with an italic face and italic by default; its made style uses the italic
  // face itself, with the italic flag left 0.
  const CESymbolStyle x = CESymbolTable::MadeStyle(*CESymbolTable::FindByCode(523));
  EXPECT_EQ(x.face, kRomanItalic);
  EXPECT_EQ(x.italic, 0);
  // A digit row has no italic face and is not italic by default, so it stays roman and upright.
  const CESymbolStyle two = CESymbolTable::MadeStyle(*CESymbolTable::FindByCode(152));
  EXPECT_EQ(two.face, kRoman);
  EXPECT_EQ(two.italic, 0);
  const CESymbolStyle base = CESymbolTable::MadeStyle(CESymbolTable::First());
  EXPECT_EQ(base.face, kRoman);
}

}  // namespace
