/*
 * Checks how ornament elements and the ratio element sit in a formula row. Each test types a
 * formula, appends the element between typed characters, and lays it out again with the fake
 * metrics. It then compares glyph boxes, text and the calls a recording surface kept. An ornament
 * marks the character after it and adds height above the row but no width. The ratio is padded on
 * both sides, and all four classes write and read back to the same bytes and the same layout.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConstructTestKit.h"
#include "formula/CNfCharacter.h"
#include "formula/CNfOrnaments.h"

namespace {

using CNfOrnamentTest = ConstructTest;

/// A new ornament of class T in the default attribute.
template <typename T>
T* Ornament() {
  auto* ornament = new T;
  ornament->InitSpecial(nullptr);
  return ornament;
}

TEST_F(CNfOrnamentTest, ARecurringDotSitsOverTheNextDigitWithoutWideningTheRow) {
  auto plain = Formula("0.3");
  // The dot goes between "0." and the "3" typed after it, so the 3 is what it marks; plain is the
  // width the row must keep.
  auto formula = Formula("0.");
  auto* dot = Ornament<CNfRecurringDecimal>();
  Append(*formula, dot);
  Type(*formula, "3");
  // Formula laid the row out before the dot and the 3 were added, so it is laid out again.
  formula->Layout(metrics);

  EXPECT_EQ(dot->GetPartType(), 15);
  EXPECT_EQ(dot->GetPartSubType(), 102);
  EXPECT_EQ(formula->GetGlyphBox().width, plain->GetGlyphBox().width);
  // With kHeight 370, d is 46, so the dot's box has ascent 296 + 46 + 20 = 362, width and height
  // 46, and the row grows to 436.
  const int d = kHeight / 8;
  EXPECT_EQ(dot->GetGlyphBox(), (CEGlyphBox{0, kAscent + d + 20, d, d}));
  EXPECT_EQ(formula->GetGlyphBox().height, kHeight + d + 20) << "the row makes room above for the dot";
  std::string text;
  formula->GetText(text);
  EXPECT_EQ(text, "0.3") << "an ornament has no bytes";

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  // Children are 0, ".", the dot and 3, so index 3 is the digit.
  const GkRect three = Child(*formula, 3)->GetGlyphRect();
  // Centres the dot over the digit: (185 - 46) / 2 = 69 units in from its left.
  const int left = three.left + (kWidth - d) / 2;
  std::vector<GkRecordingSurface::Call> dots;
  for (const auto& call : surface.Calls()) {
    if (call.op == GkRecordingSurface::Op::kEllipse) dots.push_back(call);
  }
  ASSERT_EQ(dots.size(), 1u);
  // The ellipse's box ends 20 units above the digit's top and is d high.
  EXPECT_EQ(dots[0].points, (std::vector<GkPoint>{{left, three.top - 20 - d}, {left + d, three.top - 20}}));
  EXPECT_EQ(dots[0].state.brush, GkBrush::Solid(0));
  EXPECT_EQ(dots[0].state.pen.style, GkPen::kNull);
}

TEST_F(CNfOrnamentTest, ARemainderBarSpansTheNextCharacter) {
  auto formula = Formula("");
  auto* bar = Ornament<CNfRemainderSet>();
  Append(*formula, bar);
  Type(*formula, "A");
  auto* alone = Ornament<CNfRemainderSet>();
  Append(*formula, alone);  // nothing after it to mark
  auto* base = Ornament<CNfOrnamentation>();
  Append(*formula, base);
  formula->Layout(metrics);

  // Children are bar, A, alone, base and the end marker; the bar marks A at index 1.
  EXPECT_EQ(bar->GetMarked(), Child(*formula, 1));
  EXPECT_EQ(alone->GetMarked(), nullptr) << "an ornament marks no ornament";
  EXPECT_EQ(base->GetMarked(), nullptr) << "nor the end marker";
  EXPECT_EQ(base->GetPartType(), 15);
  EXPECT_EQ(base->GetPartSubType(), 0);
  // Three ornaments and one character, yet the row is only A's 185 wide.
  EXPECT_EQ(formula->GetGlyphBox().width, kWidth);
  // Works out to 370 + 60 + 15 = 445; the 60 matches the bar's height over A below.
  EXPECT_EQ(formula->GetGlyphBox().height, kHeight + 60 + 15);

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect a = Child(*formula, 1)->GetGlyphRect();
  EXPECT_EQ(StrokesOfWidth(surface, CNfRemainderSet::kBar),
            (std::vector<std::string>{Stroke(a.left, a.top - 60, a.right, a.top - 60)}));
}

TEST_F(CNfOrnamentTest, ARatioStandsApartFromItsTerms) {
  auto formula = Formula("a");
  CNfRetio* ratio = CNfRetio::Make(105);
  ASSERT_NE(ratio, nullptr);
  Append(*formula, ratio);
  Type(*formula, "b");
  formula->Layout(metrics);

  EXPECT_EQ(ratio->GetCode(), CNfRetio::kCode);
  EXPECT_EQ(ratio->GetPartType(), 1);
  // room is 370 / 6 = 61, so the ratio is 185 + 122 = 307 wide.
  const int room = kHeight / 6;
  EXPECT_EQ(ratio->GetGlyphBox().width, kWidth + 2 * room);
  // b starts after a (185) and the ratio (307), at 492.
  EXPECT_EQ(Child(*formula, 2)->GetCellRect().left, kWidth + kWidth + 2 * room);
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  std::vector<GkPoint> at;
  for (const auto& call : surface.Calls()) {
    if (call.op == GkRecordingSurface::Op::kText && call.text == ":") at = call.points;
  }
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0].x, ratio->GetGlyphRect().left + room);
}

// Children are 1, ":", the ratio, three ornaments, 2 and the end marker; indices 2 to 5 are
// checked after reading.
TEST_F(CNfOrnamentTest, OrnamentsAndRatiosComeBackByteForByte) {
  auto formula = Formula("1:");
  Append(*formula, CNfRetio::Make(105));
  Append(*formula, Ornament<CNfRecurringDecimal>());
  Append(*formula, Ornament<CNfRemainderSet>());
  Append(*formula, Ornament<CNfOrnamentation>());
  Type(*formula, "2");
  formula->Layout(metrics);
  const std::vector<std::uint8_t> bytes = Write(formula.get());
  auto read = Read<CENumericalFormula>(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Write(read.get()), bytes);
  const GkClassInfo* classes[] = {&CNfRetio::kClassInfo, &CNfRecurringDecimal::kClassInfo,
                                  &CNfRemainderSet::kClassInfo, &CNfOrnamentation::kClassInfo};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(&Child(*read, 2 + i)->GetClassInfo(), classes[i]);
  read->Layout(metrics);
  EXPECT_EQ(read->GetGlyphBox(), formula->GetGlyphBox());
}

}  // namespace
