/*
 * Tests formula layout against the fixture's fake font metrics (`metrics`) and its builders
 * `Formula`, `Plain`, `Type`, `Append`, `Box`, `Special` and `Child`, with the sizes `kWidth`,
 * `kHeight` and `kAscent`. Each test builds a formula tree, lays it out with the metrics, and then
 * reads glyph boxes, cell and glyph rectangles, line records, hit tests or the calls a
 * `GkRecordingSurface` recorded. Formulas built by hand get an end marker (from `AppendEndMarker`
 * or `InitAt`) before anything is appended, and are laid out before any position is read. Some
 * tests change program-wide state: the installed metrics,
 * `CEFormulaSettings::Program().linesMargin` and the registered content makers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "FormulaSamples.h"
#include "LayoutTestKit.h"
#include "formula/CEContentMakers.h"
#include "formula/CEFaces.h"
#include "formula/CELine.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using CELayoutTest = LayoutTest;

/// A glyph box as (x offset, ascent, width, height).
CEGlyphBox Glyph(int xOffset, int ascent, int width, int height) { return {xOffset, ascent, width, height}; }

/// A character that is an ornament (type 15): it sits over the element
/// after it.
class TestOrnament : public CECharacter {
 public:
  int GetPartType() const override { return 15; }
};

/// A container that answers as a construct's box does (type 2, sub-type 101).
class TestBox : public CEHorizontalContainer {
 public:
  int GetPartType() const override { return 2; }
  int GetPartSubType() const override { return 101; }
};

TEST_F(CELayoutTest, FakeMetricsFollowTheHeight) {
  // The default attribute selects height 370, ascent 296 (four fifths of it) and average width 185
  // (half of it); the glyph boxes below use the same three numbers.
  EXPECT_EQ(metrics.Select(*Attributes().GetDefaultAttribute()), (CEFontInfo{370, 296, 185, 370, 370, false}));
  // Two one-byte characters of 185 each make 370 across, and the extent's height is the font
  // height, 370.
  EXPECT_EQ(metrics.Extent("ab"), (GkSize{370, 370}));
  GkLogFont font = Attributes().GetDefaultAttribute()->GetLogFont(false);
  // An explicit `lfWidth` is taken as the average width instead of half the height.
  font.lfWidth = 300;
  EXPECT_EQ(metrics.SelectFont(font).averageWidth, 300);
  // Fonts computed from sizes of any value stay between 1 and the page's
  // height.
  for (const auto& [height, expected] : {std::pair{0, 1}, {-100000, 29700}, {INT_MIN, 29700}, {INT_MAX, 29700}}) {
    // Zero clamps up to 1; a large negative height, `INT_MIN` and `INT_MAX` all clamp down to
    // 29700.
    font.lfHeight = height;
    EXPECT_EQ(metrics.SelectFont(font).height, expected) << height;
  }
  EXPECT_EQ(&CEFontMetrics::Current(), &metrics);
  // With no metrics installed, `Current` answers another instance, so the fixture's metrics are
  // installed again right after for the rest of the test.
  CEFontMetrics::Install(nullptr);
  EXPECT_NE(&CEFontMetrics::Current(), &metrics) << "the fake metrics stand in when none are installed";
  CEFontMetrics::Install(&metrics);
}

TEST_F(CELayoutTest, CharactersMeasureAsTheyShow) {
  const CECharacterAttribute* mincho = Attribute(CEFaces::kMincho);
  // An "@" before the face name gives the vertical variant; the vertical cases below rotate the
  // box.
  const CECharacterAttribute* vertical = Attribute("@" + std::string(CEFaces::kMincho));
  struct Case {
    const char* name;
    std::string bytes;
    const CECharacterAttribute* attribute;
    CEGlyphBox box;
  } cases[] = {
      {"one byte: the average width", "a", nullptr, Glyph(0, 296, 185, 370)},
      {"two bytes: the widest character", "\x82\xA0", mincho, Glyph(0, 296, 370, 370)},
      {"0xF9 0xA4: narrow and low", "\xF9\xA4", mincho, Glyph(0, 296 * 34 / 40, 185, 370)},
      {"vertical, one byte: half the height thick", "a", vertical, Glyph(92, 0, 185, 185)},
      {"vertical, two bytes: the height thick", "\x82\xA0", vertical, Glyph(185, 0, 370, 370)},
  };
  // For vertical one byte, the thickness is 185 (370 / 2), the x offset is 92 (185 / 2 rounded
  // down) and the ascent is 0. For 0xF9 0xA4 the ascent is 296 * 34 / 40 = 251.
  for (const Case& c : cases) {
    auto character = Plain(c.bytes, c.attribute);
    character->Measure(metrics);
    EXPECT_EQ(character->GetGlyphBox(), c.box) << c.name;
  }
  // The end marker and line breaks measure as one byte.
  for (CECharacter* special : {static_cast<CECharacter*>(new CEEoc), static_cast<CECharacter*>(new CEReturnChar)}) {
    // `owned` deletes each special character at the end of its iteration; `InitSpecial` must run
    // before `Measure`.
    std::unique_ptr<CECharacter> owned(special);
    special->InitSpecial(nullptr);
    special->Measure(metrics);
    EXPECT_EQ(special->GetGlyphBox(), Glyph(0, 296, 185, 370));
  }
  auto text = Special<CEString>();
  text->SetString("sin");
  text->Measure(metrics);
  // Each of the three one-byte letters takes the average width, so 3 * 185 = 555.
  EXPECT_EQ(text->GetGlyphBox(), Glyph(0, 296, 3 * 185, 370));
}

TEST_F(CELayoutTest, ATabAdvancesToTheNextMultipleOfItsWidth) {
  // Six characters 250 wide (size 142: 500 high) end at 1500.
  auto formula = std::make_unique<CENumericalFormula>();
  // Children appended after this sit before the end marker.
  formula->AppendEndMarker(nullptr);
  for (int i = 0; i < 6; ++i) Append(*formula, Plain("1", Attribute(CEFaces::kRoman, 142)).release());
  Type(*formula, "\tx");
  formula->Layout(metrics);
  // Index 6 is the tab, after the six digits at 0 to 5; its cell runs from 1500 to 2000, and x at
  // index 7 starts there.
  const CEPart* tab = Child(*formula, 6);
  EXPECT_EQ(tab->GetCellRect().left, 1500);
  EXPECT_EQ(tab->GetCellRect().right, 2000);
  EXPECT_EQ(Child(*formula, 7)->GetCellRect().left, 2000);
  // The width is where x ends, 2000 + kWidth; the end marker adds nothing.
  EXPECT_EQ(formula->GetGlyphBox().width, 2000 + kWidth) << "the line ends where its last element does";
}

TEST_F(CELayoutTest, AnOrnamentSitsOverTheNextElementAndTakesNoRoom) {
  auto plain = Formula("3");
  auto ornamented = std::make_unique<CENumericalFormula>();
  ornamented->AppendEndMarker(nullptr);
  auto* ornament = new TestOrnament;
  ornament->SetCharacter('.', Attribute(CEFaces::kRoman, 52));  // 183 high, 91 wide
  Append(*ornamented, ornament);
  Type(*ornamented, "3");
  ornamented->Layout(metrics);
  // The ornament adds no width: both formulas are as wide as the 3 alone.
  EXPECT_EQ(ornamented->GetGlyphBox().width, plain->GetGlyphBox().width);
  // The 91-wide ornament is centred over the kWidth-wide 3 that follows it.
  EXPECT_EQ(ornament->GetCellRect().left, (kWidth - 91) / 2);
  EXPECT_EQ(Child(*ornamented, 1)->GetCellRect().left, 0);
}

TEST_F(CELayoutTest, LinesStackWithTheLinesMargin) {
  for (const int margin : {0, 100}) {
    // The margin is a percentage of the line height: with 100 the second line starts at 2 *
    // kHeight. The value set last, 100, stays in the program settings.
    CEFormulaSettings::Program().linesMargin = margin;
    auto formula = Formula("a\nb");
    // Children are a (0), the line break (1) and b (2).
    const CEPart* b = Child(*formula, 2);
    const int top = kHeight + kHeight * margin / 100;
    EXPECT_EQ(b->GetLine()->GetTopY(), top) << margin;
    EXPECT_EQ(b->GetLine()->GetBaselineY(), top + kAscent) << margin;
    EXPECT_EQ(b->GetGlyphRect(), (GkRect{0, top, kWidth, top + kHeight})) << margin;
    // The first line holds a and the line break, each kWidth wide, hence 2 * kWidth; the box's
    // ascent is 0.
    EXPECT_EQ(formula->GetGlyphBox(), Glyph(0, 0, 2 * kWidth, top + kHeight)) << "a and the line break";
  }
}

// The formula keeps its first line apart; `GetLines` lists only the lines after it, so three lines
// give two entries.
TEST_F(CELayoutTest, LineRecordsAreReusedAndTheSurplusDeleted) {
  auto formula = Formula("a\nb\nc");
  CEContainerLine* first = formula->GetFirstLine();
  const std::vector<CEContainerLine*> listed = formula->GetLines();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(first->GetNextLine(), listed[0]);
  EXPECT_EQ(listed[1]->GetPreviousLine(), listed[0]);
  // In "a\nb\nc" index 4 is c, the first element of the third line.
  EXPECT_EQ(listed[1]->GetFirstElement(), Child(*formula, 4));

  formula->Layout(metrics);
  EXPECT_EQ(formula->GetFirstLine(), first);
  EXPECT_EQ(formula->GetLines(), listed) << "the same records laid out again";

  // The later line break is deleted first, so index 1 still names the first break when it is
  // deleted.
  Child(*formula, 3)->Delete();
  Child(*formula, 1)->Delete();
  formula->Layout(metrics);
  EXPECT_EQ(formula->GetFirstLine(), first);
  // With no line breaks left, the surplus records are deleted and every child points back to the
  // first line.
  EXPECT_TRUE(formula->GetLines().empty());
  EXPECT_EQ(first->GetNextLine(), nullptr);
  for (const CEPart* child : Children(*formula)) EXPECT_EQ(child->GetLine(), first);
}

TEST_F(CELayoutTest, TheEndMarkerTakesRoomOnlyOnALineOfItsOwn) {
  auto formula = Formula("a\n");
  const CEPart* end = formula->GetEndMarker();
  // After a final line break, the end marker opens a second line at kHeight and makes the formula
  // 2 * kHeight tall.
  EXPECT_EQ(end->GetLine()->GetTopY(), kHeight);
  EXPECT_EQ(formula->GetGlyphBox().height, 2 * kHeight);
  auto one = Formula("ab");
  EXPECT_EQ(one->GetGlyphBox().width, 2 * kWidth);
  // Following b on the same line, the end marker's cell starts at 2 * kWidth but leaves the width
  // at 2 * kWidth.
  EXPECT_EQ(one->GetEndMarker()->GetCellRect().left, 2 * kWidth) << "it follows the last element";
  auto empty = Formula("");
  // An empty formula still measures one element, kWidth by kHeight, with ascent 0.
  EXPECT_EQ(empty->GetGlyphBox(), Glyph(0, 0, kWidth, kHeight));
}

TEST_F(CELayoutTest, RectanglesAddTheOriginsOfTheFramesAround) {
  auto formula = std::make_unique<CENumericalFormula>();
  // Places the formula's frame at page point (1000, 2000).
  formula->InitAt({1000, 2000}, nullptr);
  Type(*formula, "a");
  auto* inner = Box().release();
  Type(*inner, "cd");
  Append(*formula, inner);
  formula->Layout(metrics);

  // a, and the row of c and d sitting on the baseline (a row has no
  // ascent); the end markers that follow take no room.
  EXPECT_EQ(formula->GetRect(), (GkRect{1000, 2000, 1000 + 3 * kWidth, 2000 + kAscent + kHeight}));
  EXPECT_EQ(formula->GetGlyphRect(), formula->GetRect());
  // The inner row's origin is relative to the formula: after a, and down on the baseline by
  // kAscent.
  EXPECT_EQ(inner->GetOrigin(), (GkPoint{kWidth, kAscent}));
  const CEPart* d = Child(*inner, 1);
  // d's page rectangle adds the formula origin, the row origin (kWidth, kAscent) and d's own cell
  // offset (kWidth, 0).
  EXPECT_EQ(d->GetRect(), (GkRect{1000 + 2 * kWidth, 2000 + kAscent, 1000 + 3 * kWidth, 2000 + kAscent + kHeight}));
  EXPECT_EQ(d->GetGlyphRect(), d->GetRect());
  GkRect children;
  formula->GetChildrenRect(children);
  // Unlike `GetRect`, the children's rectangle takes in the formula's end marker after the row,
  // adding one more kWidth.
  EXPECT_EQ(children, (GkRect{1000, 2000, 1000 + 4 * kWidth, 2000 + kAscent + kHeight})) << "the end marker too";

  // `OffsetAll` moves every frame: d moves from x = 1000 + 2 * kWidth to 2 * kWidth, and from y =
  // 2000 + kAscent to 2500 + kAscent.
  formula->OffsetAll({-1000, 500});
  EXPECT_EQ(d->GetRect(), (GkRect{2 * kWidth, 2500 + kAscent, 3 * kWidth, 2500 + kAscent + kHeight}));
}

TEST_F(CELayoutTest, AHitOnTheRightHalfAnswersTheNextElement) {
  auto formula = Formula("ab\nc");
  const CEPart* b = Child(*formula, 1);
  struct Case {
    GkPoint point;
    const CEPart* hit;
  } cases[] = {
      {{kWidth + 20, 100}, b},
      {{2 * kWidth - 20, 100}, Child(*formula, 2)},  // the line break after b
      {{kWidth - 1, kHeight - 1}, b},
      {{kWidth + 40, kHeight + 100}, formula->GetEndMarker()},  // right of c
      {{20, kHeight + 100}, Child(*formula, 3)},
      {{-1, 100}, nullptr},
      {{100, -1}, nullptr},
      {{INT_MAX, INT_MAX}, nullptr},
  };
  for (const Case& c : cases) {
    // A point on the left half of b answers b; on its right half it answers the element after b.
    // Points left of or above the formula, and far outside it, answer null.
    EXPECT_EQ(formula->HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
  }
  auto empty = Formula("");
  // In an empty formula both halves of the end marker answer the end marker, since nothing follows
  // it.
  EXPECT_EQ(empty->HitTest({10, 10}), empty->GetEndMarker());
  EXPECT_EQ(empty->HitTest({kWidth - 10, 10}), empty->GetEndMarker()) << "nothing after the end marker";
}

TEST_F(CELayoutTest, ColumnsRunDownAndFromRightToLeft) {
  auto formula = std::make_unique<CENumericalFormula>();
  // A vertical attribute on the end marker makes the whole formula write in columns.
  formula->AppendEndMarker(Attribute("@" + std::string(CEFaces::kMincho)));
  const CECharacterAttribute* vertical = Attribute("@" + std::string(CEFaces::kMincho));
  for (const char* bytes : {"\x82\xA0", "\x82\xA2"}) Append(*formula, Plain(bytes, vertical).release());
  Type(*formula, "\n");
  Append(*formula, Plain("\x82\xA4", vertical).release());
  formula->Layout(metrics);
  ASSERT_TRUE(formula->IsVerticalWriting());
  // Each two-byte vertical character is kHeight thick, so two columns make 2 * kHeight.
  EXPECT_EQ(formula->GetGlyphBox().width, 2 * kHeight);
  // The first column is the rightmost, at x from kHeight to 2 * kHeight. Its characters stack
  // downward, and index 3 (after the break at 2) opens the left column at x 0.
  EXPECT_EQ(Child(*formula, 0)->GetGlyphRect(), (GkRect{kHeight, 0, 2 * kHeight, kHeight}));
  EXPECT_EQ(Child(*formula, 1)->GetGlyphRect(), (GkRect{kHeight, kHeight, 2 * kHeight, 2 * kHeight}));
  EXPECT_EQ(Child(*formula, 3)->GetGlyphRect(), (GkRect{0, 0, kHeight, kHeight}));
  // The lower half of a character stands for the place after it.
  EXPECT_EQ(formula->HitTest({kHeight + 10, kHeight - 10}), Child(*formula, 1));
}

TEST_F(CELayoutTest, UnionChildrenCoversTheBoxesPlaced) {
  auto construct = Box<TestBox>();
  auto* upper = Box().release();
  auto* lower = Box().release();
  Append(*construct, upper);
  Append(*construct, lower);
  construct->Layout(metrics);
  // Cells are placed by hand after `Layout`, and glyph boxes are set afterwards, so
  // `UnionChildren` sees exactly these numbers.
  construct->PlaceChild(*upper, {0, 0, 300, 200});
  construct->PlaceChild(*lower, {50, 250, 400, 600});
  upper->SetGlyphBox(Glyph(7, 120, 300, 200));
  lower->SetGlyphBox(Glyph(3, 90, 350, 350));
  construct->PlaceChild(*construct->GetEndMarker(), {0, 0, 10, 10});
  construct->UnionChildren(0);
  // With 0, the union takes the first child's ascent (120) and x offset 0. The extent is the far
  // corner (400, 600) plus one, and the end marker's 10 by 10 cell lies inside it.
  EXPECT_EQ(construct->GetGlyphBox(), Glyph(0, 120, 401, 601));
  construct->UnionChildren(1);
  // With 1, the union instead takes the first child's x offset (7) and ascent 0; the extent is
  // unchanged.
  EXPECT_EQ(construct->GetGlyphBox(), Glyph(7, 0, 401, 601));
  EXPECT_EQ(lower->GetOrigin(), (GkPoint{50, 250})) << "a placed box's frame starts at its cell";
}

TEST_F(CELayoutTest, PapersAndTheirOrientation) {
  struct Case {
    int kind;
    int orientation;
    GkSize size;
  } cases[] = {
      {1, 0, {14800, 21000}}, {2, 0, {18200, 25700}}, {3, 0, {21000, 29700}}, {4, 0, {25000, 35300}},
      {5, 0, {29700, 42000}}, {3, 1, {29700, 21000}}, {0, 0, {0, 0}},         {6, 1, {0, 0}},
  };
  // Kinds 1 to 5 have fixed sizes; orientation 1 swaps width and height. Kinds outside 1 to 5
  // (here 0 and 6) give 0 by 0.
  for (const Case& c : cases) EXPECT_EQ(CELayoutFrame::PaperSize(c.kind, c.orientation), c.size) << c.kind;
  CELayoutFrame frame;
  frame.SetPaperKind(2);
  frame.SetOrientation(1);
  frame.SetArea({100, 200, 0, 0});
  // `UpdateArea` keeps the area's top left and sets its size to the paper's: kind 2 turned is
  // 25700 by 18200.
  frame.UpdateArea();
  EXPECT_EQ(frame.GetArea(), (GkRect{100, 200, 100 + 25700, 200 + 18200}));
}

CEPartContainer* MakeRow(const CEContentRequest& request) {
  if (request.size == 13) return nullptr;  // what cannot be made
  auto* row = new CEHorizontalContainer;
  row->InitContent(request.size);
  // For 2 by 3 this appends six characters; with the end marker the row has 7 children.
  for (int i = 0; i < request.columns * request.rows; ++i) row->AppendChild(new CECharacter);
  return row;
}

TEST_F(CELayoutTest, ContentIsMadeOnlyFromPositiveCountsAndKnownKinds) {
  auto formula = Formula("");
  // Registering null leaves no maker for the kind.
  CERegisterContentMaker(CEContentKind::kMatrix, nullptr);
  EXPECT_FALSE(formula->CreateMatrix(2, 2, 105)) << "nothing registered";
  CERegisterContentMaker(CEContentKind::kMatrix, &MakeRow);
  // `MakeRow` would build an empty row for these counts, so the refusal comes from `CreateMatrix`
  // itself.
  for (const auto& [columns, rows] : {std::pair{0, 2}, {2, 0}, {-1, 3}, {3, INT_MIN}}) {
    EXPECT_FALSE(formula->CreateMatrix(columns, rows, 105)) << columns << "x" << rows;
  }
  EXPECT_FALSE(formula->CreateMatrix(2, 2, 13)) << "a maker that cannot make it";
  // No refused call leaves content in the formula.
  EXPECT_EQ(formula->GetContent(), nullptr);
  EXPECT_FALSE(formula->CreatePluralFormula(0, 105));
  EXPECT_FALSE(formula->CreateTable(1, -1, 105, 0));

  ASSERT_TRUE(formula->CreateMatrix(2, 3, 150));
  CEPartContainer* content = formula->GetContent();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->GetChildCount(), 7u);
  EXPECT_EQ(content->GetEndMarker()->GetAttribute()->GetSize(), 150);
  EXPECT_EQ(formula->GetContentSize(), 150);
  // The content is inserted before the formula's own end marker, on its first line.
  EXPECT_EQ(content->GetNext(), formula->GetEndMarker());
  EXPECT_EQ(content->GetLine(), formula->GetFirstLine());
  CERegisterContentMaker(CEContentKind::kMatrix, nullptr);

  // Only classes that derive from the part container are accepted.
  EXPECT_FALSE(formula->CreateContentOfClass(CECharacter::kClassInfo, 105)) << "not a part container";
  EXPECT_FALSE(formula->CreateContentOfClass(CEPart::kClassInfo, 105));
  ASSERT_TRUE(formula->CreateContentOfClass(CEVerticalContainer::kClassInfo, 210));
  EXPECT_TRUE(formula->GetContent()->IsKindOf(CEVerticalContainer::kClassInfo));
  EXPECT_EQ(formula->GetContent()->GetEndMarker()->GetAttribute()->GetSize(), 210);
  // The new content replaces the earlier matrix: it and the end marker make 2 children.
  EXPECT_EQ(formula->GetChildCount(), 2u) << "the earlier content went";
}

TEST_F(CELayoutTest, DrawingPutsTextAtItsGlyphsAndMarksTheFormula) {
  auto formula = std::make_unique<CENumericalFormula>();
  formula->InitAt({1000, 2000}, nullptr);
  Type(*formula, "a \n");
  Append(*formula, Plain("\xF9\xA4", Attribute(CEFaces::kMincho)).release());
  formula->Layout(metrics);

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  // Only a and the two-byte character reach the surface.
  ASSERT_EQ(surface.Calls().size(), 2u) << "spaces, line breaks and the end marker draw nothing";
  EXPECT_EQ(surface.Calls()[0].points[0], (GkPoint{1000, 2000}));
  EXPECT_EQ(surface.Calls()[0].text, "a");
  // The height is the font height of 370, negated.
  EXPECT_EQ(surface.Calls()[0].state.font.lfHeight, -370);
  EXPECT_TRUE(surface.Calls()[0].state.transparentBackground);
  // Alone on its line, the low glyph sets the baseline.
  EXPECT_EQ(surface.Calls()[1].points[0], (GkPoint{1000 - kWidth * 9 / 10, 2000 + kHeight}));
  // `DrawPart` puts back the surface's background mode and font after drawing.
  EXPECT_FALSE(surface.State().transparentBackground) << "the surface is left as it was";
  EXPECT_EQ(surface.State().font, GkLogFont{});

  surface.Clear();
  formula->SetEditing(true);
  formula->DrawPart(surface);
  const GkRecordingSurface::Call& mark = surface.Calls().back();
  ASSERT_EQ(mark.op, GkRecordingSurface::Op::kPolyline);
  EXPECT_EQ(mark.state.pen, GkPen::Solid(0, 0xFF0000));
  // The editing mark is a red bracket 30 above the bottom of the two-line formula. Its ends rise a
  // quarter of the height less 60, and it spans the three elements of the first line.
  const int bottom = 2000 + 2 * kHeight - 30;
  const int rise = (2 * kHeight - 60) / 4;
  const int right = 1000 + 3 * kWidth;
  EXPECT_EQ(mark.points,
            (std::vector<GkPoint>{{1000, bottom - rise}, {1000, bottom}, {right, bottom}, {right, bottom - rise}}));

  surface.Clear();
  formula->DrawEditFrame(surface);
  ASSERT_EQ(surface.Calls().size(), 1u);
  // The edit frame is a grey rectangle with no fill, 3 outside the formula on every side.
  EXPECT_EQ(surface.Calls()[0].points, (std::vector<GkPoint>{{997, 1997}, {right + 3, 2000 + 2 * kHeight + 3}}));
  EXPECT_EQ(surface.Calls()[0].state.pen, GkPen::Solid(0, GkRgb(128, 128, 128)));
  EXPECT_EQ(surface.Calls()[0].state.brush, GkBrush::Null());
}

TEST_F(CELayoutTest, AQuestionInModeTwoFramesItsFormulaOnScreen) {
  struct Case {
    int mode;
    int valueB;
    bool printing;
    bool framed;
  } cases[] = {{2, 0, false, true}, {2, 0, true, false}, {2, 1, false, false}, {1, 0, false, false}};
  for (const Case& c : cases) {
    CEQuestionContainer question;
    question.AppendEndMarker(nullptr);
    question.SetMode(c.mode);
    question.SetValueB(c.valueB);
    auto* formula = Formula("a").release();
    Append(question, formula);
    // The formula inside the question is laid out and drawn by itself, so the frame comes from its
    // parent question.
    formula->Layout(metrics);
    GkRecordingSurface surface;
    surface.SetPrinting(c.printing);
    formula->DrawPart(surface);
    bool framed = false;
    for (const auto& call : surface.Calls()) {
      if (call.op == GkRecordingSurface::Op::kRectangle && call.state.pen.style == GkPen::kDot) framed = true;
    }
    EXPECT_EQ(framed, c.framed) << c.mode << " " << c.valueB << " " << c.printing;
  }
}

TEST_F(CELayoutTest, TheMiddleDotShowsAsItsUsualCodeInAConstructsBox) {
  for (const bool inBox : {false, true}) {
    std::unique_ptr<CEPartContainer> box = inBox ? std::unique_ptr<CEPartContainer>(Box<TestBox>())
                                                 : std::unique_ptr<CEPartContainer>(Box<CEHorizontalContainer>());
    Append(*box, Plain("\x81\x7F", Attribute(CEFaces::kMincho)).release());
    box->Layout(metrics);
    GkRecordingSurface surface;
    box->DrawPart(surface);
    ASSERT_EQ(surface.Calls().size(), 1u);
    // Inside a box of type 2 and sub-type 101 the two bytes are drawn as the other pair; in a
    // plain container they are drawn as stored.
    EXPECT_EQ(surface.Calls()[0].text, inBox ? "\x81\x45" : "\x81\x7F");
  }
}

TEST_F(CELayoutTest, DamagedAndExtremeFormulasLayOutDrawAndHitWithoutFailing) {
  // Every element class, a huge size, tabs without width, a huge margin.
  std::unique_ptr<CENumericalFormula> formula = MakeEveryClassFormula();
  // A size of `INT_MAX`, tabs of width 0 and `INT_MIN`, a margin of `INT_MAX` and an offset near
  // both integer limits are all applied before layout.
  Append(*formula, Plain("W", Attribute(CEFaces::kRoman, INT_MAX)).release());
  auto tab = Special<CETabChar>();
  tab->SetTabWidth(0);
  Append(*formula, tab.release());
  auto negative = Special<CETabChar>();
  negative->SetTabWidth(INT_MIN);
  Append(*formula, negative.release());
  CEFormulaSettings::Program().linesMargin = INT_MAX;
  formula->OffsetAll({INT_MAX - 5, INT_MIN + 5});
  formula->Layout(metrics);
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  for (const GkPoint p :
       {GkPoint{0, 0}, GkPoint{INT_MAX, INT_MAX}, GkPoint{INT_MIN, INT_MIN}, GkPoint{INT_MAX - 1, INT_MIN + 10}}) {
    // The results are ignored; each hit test only has to return.
    formula->HitTest(p);
  }
  GkRect children;
  formula->GetChildrenRect(children);
  // 29700 is the clamp seen for font heights at the top of the file.
  EXPECT_GE(formula->GetGlyphBox().height, 29700) << "the huge character and the margin, saturated";
}

}  // namespace
