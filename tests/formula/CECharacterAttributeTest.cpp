/*
 * Checks that character attributes are interned and how they are stored, then the manager's static
 * tables. Attributes with equal face, size, bold and italic come back as one shared pointer, and
 * the With* calls derive variants through the same registry. Serializing writes a class header,
 * then face, size, bold and italic. The static tables map role numbers and rows to faces, give
 * layout numbers and derive script, enlarged and large-operator sizes on a ladder, and RescaleSize
 * carries a size to the same rung of another base. GetLogFont builds a drawing font from the
 * stored values and a vertical flag.
 */
#include "formula/CECharacterAttribute.h"

#include <gtest/gtest.h>

#include <climits>

#include "FormulaTestKit.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFaces.h"
#include "platform/GkCp932.h"

namespace {

using CECharacterAttributeTest = FormulaTest;
using Manager = CECharacterAttributeManager;

TEST_F(CECharacterAttributeTest, EqualValuesGiveOneAttribute) {
  // Each call with the same four values returns the same pointer.
  const CECharacterAttribute* a = Attribute(CEFaces::kRoman, 105, 1, 0);
  EXPECT_EQ(Attribute(CEFaces::kRoman, 105, 1, 0), a);
  EXPECT_EQ(a->GetFace(), "Zelvo Roman");
  EXPECT_EQ(a->GetSize(), 105);
  EXPECT_EQ(a->GetBold(), 1);
  EXPECT_EQ(a->GetItalic(), 0);
  // Any difference, the face compared byte by byte included, is another.
  EXPECT_NE(Attribute(CEFaces::kRoman, 106, 1, 0), a);
  EXPECT_NE(Attribute(CEFaces::kRoman, 105, 0, 0), a);
  EXPECT_NE(Attribute(CEFaces::kRoman, 105, 1, 1), a);
  EXPECT_NE(Attribute("zelvo roman", 105, 1, 0), a);
  EXPECT_NE(Attribute("Zelvo Roman ", 105, 1, 0), a);
  // Counted before the With* calls: a, size 106, bold 0, italic 1, and the two faces differing
  // only in case or a trailing space make six.
  EXPECT_EQ(Attributes().GetRegisteredCount(), 6u);
  // Dropping bold gives the size-105, non-bold, non-italic Roman attribute, so Attribute's
  // defaults are that size and those flags.
  EXPECT_EQ(Attributes().WithBold(*a, 0), Attribute(CEFaces::kRoman));
  EXPECT_EQ(Attributes().WithItalic(*a, 1), Attribute(CEFaces::kRoman, 105, 1, 1));
  EXPECT_EQ(Attributes().WithSize(*a, 60), Attribute(CEFaces::kRoman, 60, 1, 0));
  EXPECT_EQ(Attributes().WithFace(*a, CEFaces::kKigou2), Attribute(CEFaces::kKigou2, 105, 1, 0));
  EXPECT_EQ(Attributes().GetDefaultAttribute(), Attribute(CEFaces::kRoman));
}

TEST_F(CECharacterAttributeTest, IsStoredAsFaceSizeBoldItalic) {
  const auto bytes = Write(Attribute(CEFaces::kRoman, 105, 1, 0));
  // After the header and class name, the face is preceded by one length byte, 11 for "Zelvo
  // Roman", and each int is written as 4 little-endian bytes.
  const auto expected = ByteList() << std::initializer_list<std::uint8_t>{0xFF, 0xFF, 100, 0, 20, 0}
                                   << "CECharacterAttribute" << std::initializer_list<std::uint8_t>{11}
                                   << "Zelvo Roman" << Le32(105) << Le32(1) << Le32(0);
  EXPECT_EQ(bytes, expected.Bytes());
  // A read attribute is kept by the manager, not registered: characters
  // intern it by value.
  auto* read = Read<CECharacterAttribute>(bytes).release();
  EXPECT_TRUE(read->HasValues(CEFaces::kRoman, 105, 1, 0));
  EXPECT_EQ(Attributes().GetDiscardedCount(), 1u);
  // DeleteUnclaimed leaves a manager-held attribute alone; only ReleaseDiscarded frees it.
  read->DeleteUnclaimed();  // the manager's: nothing happens
  Attributes().ReleaseDiscarded();
  EXPECT_EQ(Attributes().GetDiscardedCount(), 0u);
}

TEST_F(CECharacterAttributeTest, FontRolesAndVerticalFaces) {
  const std::string_view roles[] = {
      "Zelvo Roman",       CEFaces::kMincho,  "Zelvo Roman",      "Zelvo Roman",       "Symbol",
      "Symbol",            "Zelvo Kigou1 New", "Zelvo Roman",     "Zelvo Roman",       "Zelvo Kigou1 New",
      "Zelvo Roman Italic", "Zelvo Kigou2 New", "Zelvo Roman",
  };
  // Roles 0 to kRoleCount - 1 map to faces, and numbers outside that range, -1 or 13, give an
  // empty face.
  for (int role = 0; role < Manager::kRoleCount; ++role) EXPECT_EQ(Manager::GetRoleFace(role), roles[role]) << role;
  EXPECT_EQ(Manager::GetRoleFace(-1), "");
  EXPECT_EQ(Manager::GetRoleFace(13), "");
  // Rows 0, 2 and 3 have a vertical face and row 4 has none.
  EXPECT_EQ(Manager::GetVerticalFace(0), CEFaces::kVerticalMincho);
  EXPECT_EQ(Manager::GetVerticalFace(2), CEFaces::kVerticalMincho);
  EXPECT_EQ(Manager::GetVerticalFace(3), CEFaces::kVerticalPMincho);
  EXPECT_EQ(Manager::GetVerticalFace(4), "");
  // Being vertical follows from the face alone: the vertical face is, its horizontal counterpart
  // is not.
  EXPECT_TRUE(Attribute(CEFaces::kVerticalPMincho)->IsVertical());
  EXPECT_FALSE(Attribute(CEFaces::kPMincho)->IsVertical());
  const int numbers[] = {150, 60, 50, 150};
  // Layout numbers exist for indices 0 to 3; 4 gives 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Manager::GetLayoutNumber(i), numbers[i]);
  EXPECT_EQ(Manager::GetLayoutNumber(4), 0);
}

// The Japanese faces are stored as CP932 bytes.
TEST_F(CECharacterAttributeTest, JapaneseFacesAreCp932) {
  EXPECT_EQ(CEFaces::kMincho, GkCp932::FromUtf8("ＭＳ 明朝").bytes);
  EXPECT_EQ(CEFaces::kPMincho, GkCp932::FromUtf8("ＭＳ Ｐ明朝").bytes);
  EXPECT_EQ(CEFaces::kPGothic, GkCp932::FromUtf8("ＭＳ Ｐゴシック").bytes);
  EXPECT_EQ(CEFaces::kVerticalMincho, GkCp932::FromUtf8("@ＭＳ 明朝").bytes);
  EXPECT_EQ(CEFaces::kVerticalPMincho, GkCp932::FromUtf8("@ＭＳ Ｐ明朝").bytes);
}

TEST_F(CECharacterAttributeTest, SizeLadder) {
  struct Case {
    int base, script, enlarged, large, scriptTenths, enlargedTenths, largeTenths;
  };
  // Rungs in order: base, script, enlarged, large operator, then those three rounded to the
  // nearest ten. For 105: 63, 113 and 192, rounded 60, 110 and 190. Negatives mirror the
  // positives, and rungs that would pass INT_MAX stay at INT_MAX.
  const Case cases[] = {
      {105, 63, 113, 192, 60, 110, 190},
      {200, 120, 216, 366, 120, 220, 370},
      {0, 0, 0, 0, 0, 0, 0},
      {-105, -63, -113, -192, -60, -110, -190},
      {INT_MAX, 1288490188, INT_MAX, INT_MAX, 1288490190, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("base " + std::to_string(c.base));
    const int expected[] = {c.base, c.script, c.enlarged, c.large, c.scriptTenths, c.enlargedTenths, c.largeTenths};
    for (int rung = 0; rung < Manager::kRungCount; ++rung) {
      // Each rung index is cast to the Rung enum, so the expected array must list values in that
      // enum's order.
      EXPECT_EQ(Manager::LadderSize(c.base, static_cast<Manager::Rung>(rung)), expected[rung]) << rung;
    }
  }
}

TEST_F(CECharacterAttributeTest, RescaleSizeKeepsTheRung) {
  struct Case {
    int from, to, size, expected;
  };
  // RescaleSize finds the rung of from whose size equals size and returns the same rung of to; 63
  // is 105's script rung, so it becomes 200's script 120.
  const Case cases[] = {
      {105, 200, 105, 200},  // base
      {105, 200, 63, 120},   // script
      {105, 200, 113, 216},  // enlarged
      {105, 200, 192, 366},  // large operator
      {105, 200, 60, 120},   // script, rounded
      {105, 200, 110, 220},  // enlarged, rounded
      {105, 200, 190, 370},  // large operator, rounded
      {105, 200, 100, 100},  // not on the ladder
      {105, 105, 63, 63},
      // 100's rounded script rung equals its plain one: the plain rung wins.
      {100, 105, 60, 63},
      {105, INT_MAX, 192, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Manager::RescaleSize(c.from, c.to, c.size), c.expected) << c.from << " → " << c.to << ": " << c.size;
  }
}

TEST_F(CECharacterAttributeTest, FontIsMadeFromTheValuesAlone) {
  struct Case {
    std::string_view face;
    int size, bold, italic;
    bool vertical;
    std::string_view fontFace;
    int height, weight, fontItalic, turn;
  };
  const Case cases[] = {
      {"Zelvo Roman", 105, 0, 0, false, "Zelvo Roman", -370, 400, 0, 0},
      {"Times New Roman", 105, 0, 0, false, "Zelvo Roman", -370, 400, 0, 0},
      {"Zelvo Roman Italic", 60, 0, 0, false, "Zelvo Roman Italic", -211, 400, 0, 0},
      {"Zelvo Kigou2 New", 231, 1, 0, false, "Zelvo Kigou2 New", -814, 700, 0, 0},
      {CEFaces::kPMincho, 105, 0, 1, false, CEFaces::kPMincho, -370, 400, 1, 0},
      {CEFaces::kVerticalMincho, 105, 1, 1, true, CEFaces::kVerticalMincho, -370, 700, 1, 2700},
      {"EUDC", 105, 0, 0, true, "@EUDC", -370, 400, 0, 2700},
      {"EUDC", 105, 0, 0, false, "EUDC", -370, 400, 0, 0},
      {"Times New Roman", 105, 0, 0, true, "Zelvo Roman", -370, 400, 0, 2700},
      // Sizes no font could have still give a drawable one.
      {"Zelvo Roman", 0, 0, 0, false, "Zelvo Roman", -1, 400, 0, 0},
      {"Zelvo Roman", 1, 0, 0, false, "Zelvo Roman", -3, 400, 0, 0},
      {"Zelvo Roman", -105, 0, 0, false, "Zelvo Roman", -1, 400, 0, 0},
      {"Zelvo Roman", INT_MIN, 0, 0, false, "Zelvo Roman", -1, 400, 0, 0},
      {"Zelvo Roman", INT_MAX, 0, 0, false, "Zelvo Roman", -29700, 400, 0, 0},
      // Flags other than 0 and 1, as damaged files may hold, count as set.
      {"Zelvo Roman", 105, 7, -1, false, "Zelvo Roman", -370, 700, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(GkCp932::ToUtf8(c.face) + " " + std::to_string(c.size) + (c.vertical ? " vertical" : ""));
    const CECharacterAttribute* attribute = Attribute(c.face, c.size, c.bold, c.italic);
    // Vertical is passed separately from the face, so a horizontal face asked for vertically is
    // still turned, with escapement and orientation 2700 tenths of a degree.
    const GkLogFont font = attribute->GetLogFont(c.vertical);
    EXPECT_EQ(font.FaceName(), c.fontFace);
    EXPECT_EQ(font.lfHeight, c.height);
    EXPECT_EQ(font.lfWidth, 0);
    EXPECT_EQ(font.lfWeight, c.weight);
    EXPECT_EQ(font.lfItalic, c.fontItalic);
    EXPECT_EQ(font.lfEscapement, c.turn);
    EXPECT_EQ(font.lfOrientation, c.turn);
    // Clamping happens only in the font; the attribute keeps the size it was given.
    EXPECT_EQ(attribute->GetSize(), c.size);  // the stored value is kept
  }
}

}  // namespace
