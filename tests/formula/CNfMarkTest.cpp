/*
 * Tests for the layout, drawing and archiving of formula mark constructs: arcs, vector arrows,
 * plain and blank frames, under, cancel and set bars, permutation and combination signs, and
 * function ranges. Each test builds a formula with the fixture's Formula, Put and Type helpers and
 * lays it out with the shared metrics. It then checks cell rects and glyph boxes, or draws into a
 * GkRecordingSurface and filters the recorded calls by op with CallsOf. Archive tests write a
 * record, read it back and compare the bytes, and ForgedBlankFrame supplies hand-made field bytes
 * for old and damaged records.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ConstructTestKit.h"
#include "formula/CNfBlankFrame.h"
#include "formula/CNfFunctionBoxes.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfMarks.h"

namespace {

using CNfMarkTest = ConstructTest;

/// The calls of one kind a surface kept.
std::vector<GkRecordingSurface::Call> CallsOf(const GkRecordingSurface& surface, GkRecordingSurface::Op op) {
  std::vector<GkRecordingSurface::Call> calls;
  // Calls keep the order in which they were recorded, so index 0 or front() of the result is the
  // first drawn call of that op.
  for (const auto& call : surface.Calls()) {
    if (call.op == op) calls.push_back(call);
  }
  return calls;
}

TEST_F(CNfMarkTest, AnArcStandsOverAnEmptyBox) {
  auto formula = Formula("");
  auto* arc = Put<CNfArc>(*formula);
  formula->Layout(metrics);

  // The empty box is its end marker: 185 × 370, ascent 296.
  EXPECT_EQ(arc->GetContent()->GetCellRect(), (GkRect{0, 45, kWidth, 45 + kHeight}));
  EXPECT_EQ(arc->GetGlyphBox(), (CEGlyphBox{0, kAscent + 45, kWidth, kHeight + 45}));

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  // The whole arc is one polyline drawn with the arc's own pen width.
  const auto arcs = CallsOf(surface, GkRecordingSurface::Op::kPolyline);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].state.pen.width, CNfArc::kPen);
  const std::vector<GkPoint>& p = arcs[0].points;
  const GkRect r = arc->GetGlyphRect();
  // In the box (L, T)–(R, T + 150), from the ray through (R, T + 25) over
  // the top to the ray through (L, T + 25): the ends mirror each other.
  EXPECT_EQ(p.front().y, p.back().y);
  // The ends lie on one height and at equal distances from the sides, within 1 for rounding, with
  // the first point on the right half.
  EXPECT_NEAR(p.front().x - r.left, r.right - p.back().x, 1);
  EXPECT_GT(p.front().x, (r.left + r.right) / 2);
  EXPECT_GT(p.front().y, r.top + 25) << "the ray crosses the ellipse inside the box";
  EXPECT_LT(p.front().y, r.top + 75);
  // The middle point of the polyline is the apex: centred across the box and exactly on its top
  // edge.
  const GkPoint top = p[p.size() / 2];
  EXPECT_NEAR(top.x, (r.left + r.right) / 2, 1);
  EXPECT_EQ(top.y, r.top);
  // No point of the curve leaves the top 75 units of the glyph rect.
  for (const GkPoint& q : p) {
    EXPECT_TRUE(q.x >= r.left && q.x <= r.right && q.y >= r.top && q.y <= r.top + 75);
  }
}

TEST_F(CNfMarkTest, AVectorsArrowFillsItsBand) {
  auto formula = Formula("");
  auto* vector = Put<CNfVector>(*formula);
  Type(*vector->GetContent(), "ab");
  formula->Layout(metrics);

  // c = 40 − trunc(trunc(370 ÷ −5) ÷ 4) = 40 + 18.
  EXPECT_EQ(vector->Band(), 58);
  EXPECT_EQ(vector->GetContent()->GetCellRect().top, 58);
  EXPECT_EQ(vector->GetGlyphBox(), (CEGlyphBox{0, kAscent + 58, 2 * kWidth, kHeight + 58}));

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect r = vector->GetGlyphRect();
  const int L = r.left, T = r.top, R = r.right;
  const int e = 92, d = 37;  // trunc(185 × 0.5), trunc(370 ÷ 5) ÷ 2
  // The head is one closed polygon of five points that starts and ends at the tip. With e = 92 and
  // d = 37 the tip is at (R, T + 37), the barbs are at R − 92 on y = T and T + 74, and the notch
  // is at R − 30, since 92 / 3 truncates to 30.
  const auto heads = CallsOf(surface, GkRecordingSurface::Op::kPolygon);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_EQ(heads[0].points,
            (std::vector<GkPoint>{{R, T + d}, {R - e, T}, {R - e / 3, T + d}, {R - e, T + 2 * d}, {R, T + d}}));
  // The head is filled with the solid brush and drawn with a zero-width pen.
  EXPECT_EQ(heads[0].state.brush, GkBrush::Solid(0));
  EXPECT_EQ(heads[0].state.pen.width, 0);
  // The shaft is the only stroke of kShaft width, running across the full band from L to R at the
  // tip's height T + d.
  EXPECT_EQ(StrokesOfWidth(surface, CNfVector::kShaft), (std::vector<std::string>{Stroke(L, T + d, R, T + d)}));
}

TEST_F(CNfMarkTest, APlainFrameHugsItsContentWithRoomAboveAndBelow) {
  auto formula = Formula("");
  auto* frame = Put<CNfFrameContainer>(*formula);
  Type(*frame->GetContent(), "1");
  formula->Layout(metrics);

  // The frame keeps 100 of room above its content, and the glyph box height adds another 100 below
  // it.
  EXPECT_EQ(frame->GetContent()->GetCellRect(), (GkRect{0, 100, kWidth, 100 + kHeight}));
  EXPECT_EQ(frame->GetGlyphBox(), (CEGlyphBox{0, 100 + kAscent, kWidth, kHeight + 200}));
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const auto frames = CallsOf(surface, GkRecordingSurface::Op::kRectangle);
  ASSERT_EQ(frames.size(), 1u);
  const GkRect content = frame->GetContent()->GetRect();
  // The rectangle is the content rect itself, with no outset.
  EXPECT_EQ(frames[0].points, (std::vector<GkPoint>{{content.left, content.top}, {content.right, content.bottom}}));
  EXPECT_EQ(frames[0].state.pen.width, CNfFrameContainer::kPen);
  // A null brush leaves the frame unfilled, so the content stays visible.
  EXPECT_EQ(frames[0].state.brush.style, GkBrush::kNull);
}

TEST_F(CNfMarkTest, UnderlinesCancelStrokesAndSetBarsFollowTheirContent) {
  auto formula = Formula("");
  auto* under = Put<CNfUnderLineContainer>(*formula);
  auto* cancel = Put<CNfCancelLineContainer>(*formula);
  auto* reverse = Put<CNfReverseCancelLineContainer>(*formula);
  auto* bar = Put<CNfRemainderSetContainer>(*formula);
  for (CNfMark* mark : std::initializer_list<CNfMark*>{under, cancel, reverse, bar}) Type(*mark->GetContent(), "A");
  formula->Layout(metrics);

  // The underline adds 100 below its content, the cancel line adds nothing, and the set bar pushes
  // its content down by 75.
  EXPECT_EQ(under->GetGlyphBox(), (CEGlyphBox{0, kAscent, kWidth, kHeight + 100}));
  EXPECT_EQ(cancel->GetGlyphBox(), (CEGlyphBox{0, kAscent, kWidth, kHeight}));
  EXPECT_EQ(reverse->GetDirection(), 1);
  EXPECT_EQ(bar->GetContent()->GetCellRect().top, 75);
  EXPECT_EQ(bar->GetGlyphBox(), (CEGlyphBox{0, kAscent + 75, kWidth, kHeight + 75}));

  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const GkRect u = under->GetContent()->GetRect();
  const GkRect c = cancel->GetGlyphRect();
  const GkRect v = reverse->GetGlyphRect();
  const GkRect b = bar->GetContent()->GetRect();
  // The width-15 strokes follow the draw order. The underline runs on the content's bottom edge,
  // the cancel line from top-right to bottom-left, the reverse cancel from top-left to
  // bottom-right, and the bar sits 60 above the content top.
  EXPECT_EQ(StrokesOfWidth(surface, 15),
            (std::vector<std::string>{Stroke(u.left, u.bottom, u.right, u.bottom), Stroke(c.right, c.top, c.left, c.bottom),
                                      Stroke(v.left, v.top, v.right, v.bottom),
                                      Stroke(b.left, b.top - 60, b.right, b.top - 60)}));
}

TEST_F(CNfMarkTest, ABlankFrameShowsItsLabelOnlyWhileTheAnswerIsHidden) {
  // Both label styles share one frame geometry and differ only in the label's font size and where
  // the label is placed.
  for (const int style : {11, 12}) {
    auto formula = Formula("");
    auto* blank = Put<CNfBlankFrameContainer>(*formula);
    Type(*blank->GetContent(), "7");
    blank->SetBlankRect(10, 10, 20, 20, 0, 0);
    ASSERT_TRUE(blank->SetStyle(style));
    blank->SetLabel("A");
    EXPECT_TRUE(formula->IsBlankFrame()) << "a formula answers for the frame inside it";
    formula->Layout(metrics);
    // Margins in percent of the end marker (185 × 370).
    EXPECT_EQ(blank->GetContent()->GetCellRect(), (GkRect{37, 137, 37 + kWidth, 137 + kHeight}));
    // The frame keeps 37 around its content on every side; 37 is both 20% of 185 and 10% of 370.
    // That 37 plus 100 of room gives 137 above the content and 137 below it.
    EXPECT_EQ(blank->GetGlyphBox(), (CEGlyphBox{0, 137 + kAscent, 37 + kWidth + 37, 137 + kHeight + 137}));
    const GkRect content = blank->GetContent()->GetRect();
    const GkRect frame{content.left - 37, content.top - 37, content.right + 37, content.bottom + 37};
    EXPECT_EQ(blank->FrameRect(), frame);

    for (const int shown : {1, 0}) {
      // With the answer shown (1), the typed content "7" is drawn. With it hidden (0), the label
      // "A" is drawn instead, and the frame rectangle is drawn either way.
      formula->SetBlankValue(shown);
      GkRecordingSurface surface;
      formula->DrawPart(surface);
      std::vector<std::string> texts;
      for (const auto& call : CallsOf(surface, GkRecordingSurface::Op::kText)) texts.push_back(call.text);
      EXPECT_EQ(texts, (std::vector<std::string>{shown == 1 ? "7" : "A"})) << style << " shown " << shown;
      const auto frames = CallsOf(surface, GkRecordingSurface::Op::kRectangle);
      ASSERT_EQ(frames.size(), 1u);
      EXPECT_EQ(frames[0].points, (std::vector<GkPoint>{{frame.left, frame.top}, {frame.right, frame.bottom}}));
      if (shown == 1) continue;
      const auto label = CallsOf(surface, GkRecordingSurface::Op::kText).front();
      EXPECT_EQ(label.state.font.lfHeight, style == 11 ? -183 : -296) << "52 or 84 tenths of a point";
      if (style == 11) {
        // This style puts the label's origin 20 right of and 10 below the frame's top-left corner.
        EXPECT_EQ(label.points.front(), (GkPoint{frame.left + 20, frame.top + 10}));
      } else {
        // Selecting the label's recorded font makes the measured extent match the text as it was
        // drawn, and the centring uses integer halving.
        surface.SelectFont(label.state.font);
        const GkSize extent = surface.GetTextExtent("A");
        EXPECT_EQ(label.points.front(), (GkPoint{(frame.left + frame.right - extent.cx) / 2,
                                                 (frame.top + frame.bottom - extent.cy) / 2}))
            << "centred";
      }
    }
  }
}

TEST_F(CNfMarkTest, ALabelCp932CannotShowIsDrawnAsReplacementsAndKept) {
  auto formula = Formula("");
  auto* blank = Put<CNfBlankFrameContainer>(*formula);
  ASSERT_TRUE(blank->SetStyle(CNfBlankFrameContainer::kCentredLabel));
  const std::string bytes = "\xFF\x81";
  blank->SetLabel(bytes);
  blank->SetBlankValue(0);
  formula->Layout(metrics);
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  const auto texts = CallsOf(surface, GkRecordingSurface::Op::kText);
  ASSERT_EQ(texts.size(), 1u);
  // The drawn call keeps the label's raw bytes, while its shown text carries the replacement
  // sequence in their place.
  EXPECT_EQ(texts[0].text, bytes);
  EXPECT_NE(texts[0].shown.find("\xEF\xBF\xBD"), std::string::npos) << texts[0].shown;
  // After a write and read, the label still holds the same raw bytes.
  auto read = Read<CENumericalFormula>(Write(formula.get()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(static_cast<CNfBlankFrameContainer*>(Child(*read, 0))->GetLabel(), bytes);
}

/// Little-endian int32 bytes.
std::vector<std::uint8_t> Int32s(std::initializer_list<std::int32_t> values) {
  std::vector<std::uint8_t> bytes;
  for (const std::int32_t v : values) {
    // Casting to uint32 before shifting emits low byte first, so 11 gives 0B 00 00 00 and −1 gives
    // FF FF FF FF.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  }
  return bytes;
}

/// A blank frame that writes its own fields as given.
class ForgedBlankFrame : public CNfBlankFrameContainer {
 public:
  // Raw bytes written after the base mark's fields, in place of the blank frame's own fields.
  std::vector<std::uint8_t> fields;

 protected:
  // CNfBlankFrameContainer's own field writer is skipped by calling CNfMark's directly, so the
  // forged bytes follow the base mark fields exactly.
  void SerializeFields(GkArchive& ar) override {
    CNfMark::SerializeFields(ar);
    for (const std::uint8_t b : fields) ar << b;
  }
};

TEST_F(CNfMarkTest, BlankFrameRecordsCarryStyleLabelAndMargins) {
  CNfBlankFrameContainer blank;
  ASSERT_TRUE(blank.InitContent(105));
  ASSERT_TRUE(blank.SetStyle(11));
  blank.SetLabel("A");
  blank.SetBlankRect(10, 10, 20, 20, 0, 0);
  const std::vector<std::uint8_t> bytes = Write(&blank);
  // The record ends with an int32 flag of 1, a label length byte and its bytes, then the style and
  // the six SetBlankRect values. Only this suffix is compared because the base mark's fields come
  // first.
  std::vector<std::uint8_t> expected = Int32s({1});
  expected.push_back(1);
  expected.push_back('A');
  for (const std::uint8_t b : Int32s({11, 10, 10, 20, 20, 0, 0})) expected.push_back(b);
  ASSERT_GE(bytes.size(), expected.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - expected.size(), bytes.end()), expected);
  auto read = Read<CNfBlankFrameContainer>(bytes);
  ASSERT_NE(read, nullptr);
  // Writing the read frame again gives the same bytes, so nothing is lost or added on the round
  // trip.
  EXPECT_EQ(Write(read.get()), bytes);
  EXPECT_EQ(read->GetMargins(), (CNfFrameContainer::Margins{10, 10, 20, 20}));

  // An older record: no margins, the style below 10.
  ForgedBlankFrame old;
  ASSERT_TRUE(old.InitContent(105));
  // A flag of 0 means no margins follow: an empty label, then only the style.
  old.fields = Int32s({0});
  old.fields.push_back(0);
  for (const std::uint8_t b : Int32s({1})) old.fields.push_back(b);
  auto migrated = Read<CNfBlankFrameContainer>(Write(&old));
  ASSERT_NE(migrated, nullptr);
  // An old style below 10 is read as style + 10, so 1 becomes 11. The margins stay at their
  // defaults and the answer starts hidden.
  EXPECT_EQ(migrated->GetStyle(), 11);
  EXPECT_EQ(migrated->GetMargins(), CNfFrameContainer::Margins{});
  EXPECT_FALSE(migrated->IsAnswerShown());

  const struct {
    const char* what;
    std::vector<std::int32_t> tail;  // after the flag and an empty label
  } damaged[] = {
      {"style 13", {13, 0, 0, 0, 0, 0, 0}},
      {"old style 5 (15)", {5}},
      {"a negative margin", {10, 0, -1, 0, 0, 0, 0}},
  };
  // Each damaged record carries flag 1 and an empty label, then the bad tail, and reading it must
  // throw GkArchiveException.
  for (const auto& c : damaged) {
    ForgedBlankFrame forged;
    ASSERT_TRUE(forged.InitContent(105));
    forged.fields = Int32s({1});
    forged.fields.push_back(0);
    for (const std::int32_t v : c.tail) {
      for (const std::uint8_t b : Int32s({v})) forged.fields.push_back(b);
    }
    EXPECT_THROW(Read<CNfBlankFrameContainer>(Write(&forged)), GkArchiveException) << c.what;
  }
}

TEST_F(CNfMarkTest, PermutationsAndCombinationsHangTheirCountsOnTheBaseline) {
  auto formula = Formula("");
  auto* permutation = Put<CNfProbability>(*formula);
  // The combination is built by hand because its kind must be set before InitContent creates its
  // boxes; it is then appended after the permutation.
  auto* combination = new CNfProbability;
  combination->SetKind(CNfProbability::kCombination);
  ASSERT_TRUE(combination->InitContent(105));
  Append(*formula, combination);
  for (CNfProbability* p : {permutation, combination}) {
    Type(*p->GetFirstCount(), "5");
    Type(*p->GetSecondCount(), "2");
  }
  formula->Layout(metrics);

  EXPECT_EQ(Text(*permutation->GetName()), "P");
  EXPECT_EQ(Text(*combination->GetName()), "C");
  const GkRect first = combination->GetFirstCount()->GetCellRect();
  const GkRect name = combination->GetName()->GetCellRect();
  const GkRect second = combination->GetSecondCount()->GetCellRect();
  const int baseline = combination->GetGlyphBox().ascent;
  // The name box sits on the baseline, and the two counts touch it on the left and right, each
  // centred on the baseline within 1.
  EXPECT_EQ(name.top + kAscent, baseline);
  EXPECT_EQ(first.right, name.left);
  EXPECT_EQ(second.left, name.right);
  EXPECT_NEAR((first.top + first.bottom) / 2, baseline, 1) << "centred on the baseline";
  EXPECT_NEAR((second.top + second.bottom) / 2, baseline, 1);
  EXPECT_EQ(combination->GetFirstCount()->GetSizeLevel(), CNfContainer::kScriptLevel);
  EXPECT_EQ(combination->GetSecondCount()->GetEndMarker()->GetAttribute()->GetSize(), 63);
}

TEST_F(CNfMarkTest, AFunctionRangeShowsOnlyItsShownBoxes) {
  auto formula = Formula("");
  auto* range = Put<CNfFunctionRange>(*formula);
  Type(*range->GetPrefix(), "x");
  Type(*range->GetLeft(), "12");
  Type(*range->GetRight(), "345");
  formula->Layout(metrics);

  // The gap is 370 / 5 = 74. Left "12" spans 0 to 370, the prefix starts at 444 and the right box
  // at 555 + 148 = 703.
  const int gap = kHeight / 5;
  EXPECT_EQ(range->GetLeft()->GetCellRect(), (GkRect{0, 0, 2 * kWidth, kHeight}));
  EXPECT_EQ(range->GetPrefix()->GetCellRect().left, 2 * kWidth + gap) << "between the boxes";
  EXPECT_EQ(range->GetRight()->GetCellRect().left, 3 * kWidth + 2 * gap);
  EXPECT_EQ(range->GetEditTarget(0), range->GetLeft()) << "the prefix is not typed into";

  // Hiding the left box lays it out as an empty box 185 wide, so the right box moves to 370 + 148
  // = 518, and its digits are not drawn.
  range->SetShown(false, true);
  formula->Layout(metrics);
  EXPECT_EQ(range->GetLeft()->GetCellRect(), (GkRect{0, 0, kWidth, kHeight})) << "as an empty box";
  EXPECT_EQ(range->GetRight()->GetCellRect().left, 2 * kWidth + 2 * gap);
  GkRecordingSurface surface;
  formula->DrawPart(surface);
  std::string drawn;
  for (const auto& call : CallsOf(surface, GkRecordingSurface::Op::kText)) drawn += call.text;
  EXPECT_EQ(drawn, "x345");
  // The point 10 in from the hidden box's corner still lies inside the box after it is shown
  // again, because the box only widens to the right.
  const GkRect left = range->GetLeft()->GetRect();
  EXPECT_EQ(range->HitTestChildren({left.left + 10, left.top + 10}), nullptr) << "a hidden box is not hit";
  range->SetShown(true, true);
  formula->Layout(metrics);
  EXPECT_EQ(range->HitTestChildren({left.left + 10, left.top + 10}), Child(*range->GetLeft(), 0)) << "shown again";
}

TEST_F(CNfMarkTest, MarksComeBackByteForByte) {
  for (const GkClassInfo* cls :
       {&CNfArc::kClassInfo, &CNfVector::kClassInfo, &CNfUnderLineContainer::kClassInfo,
        &CNfCancelLineContainer::kClassInfo, &CNfReverseCancelLineContainer::kClassInfo,
        &CNfFrameContainer::kClassInfo, &CNfBlankFrameContainer::kClassInfo, &CNfRemainderSetContainer::kClassInfo,
        &CNfProbability::kClassInfo, &CNfFunctionRange::kClassInfo, &CNfFunctionResolution::kClassInfo}) {
    auto formula = Formula("a");
    // The construct replaces the formula's content. Each of its boxes gets the next digit, so
    // every box is non-empty in the record.
    ASSERT_TRUE(formula->CreateContentOfClass(*cls, 105)) << cls->name;
    auto* construct = static_cast<CNfNumericalFormula*>(formula->GetContent());
    int digit = 1;
    for (CNfContainer* box : construct->GetBoxes()) Type(*box, std::to_string(digit++));
    // Blank frames also get a label, margins and a hidden answer, so their optional fields are
    // written too.
    if (auto* blank = dynamic_cast<CNfBlankFrameContainer*>(construct)) {
      blank->SetLabel("Q");
      blank->SetBlankRect(5, 6, 7, 8, 9, 10);
      blank->SetBlankValue(0);
    }
    formula->Layout(metrics);
    const std::vector<std::uint8_t> bytes = Write(formula.get());
    auto read = Read<CENumericalFormula>(bytes);
    ASSERT_NE(read, nullptr) << cls->name;
    EXPECT_EQ(Write(read.get()), bytes) << cls->name;
    EXPECT_EQ(&read->GetContent()->GetClassInfo(), cls);
    read->Layout(metrics);
    // Laying out the read copy gives the same glyph box as the original.
    EXPECT_EQ(read->GetContent()->GetGlyphBox(), construct->GetGlyphBox()) << cls->name;
  }
  CNfReverseCancelLineContainer reverse;
  ASSERT_TRUE(reverse.InitContent(105));
  // A reverse cancel record reads back as a cancel line that keeps direction 1, so the direction
  // travels in the record.
  auto back = Read<CNfCancelLineContainer>(Write(&reverse));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetDirection(), 1);
}

}  // namespace
