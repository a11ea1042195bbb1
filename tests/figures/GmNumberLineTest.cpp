/*
 * Checks the number line figure: a horizontal axis from a left end, with a value range, a unit
 * length, a tick step, optional ticks and numbers, a name, and five rows of domain ranges. New
 * lines start from static last-used values that the setters update. The label face follows the
 * program's school type. The fixture saves and restores these statics around every test so one
 * test's values cannot leak into the next. The cases cover defaults, setter rules, scaling, domain
 * circles and regions, the record, out-of-rule fields, and the name's font.
 */
#include "figures/GmNumberLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "FigureTestKit.h"
#include "formula/CEFormulaSettings.h"
#include "model/GmObjectKind.h"
#include "platform/GkFaces.h"
#include "platform/GkRegion.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Op = GkRecordingSurface::Op;

class NumberLineTest : public FigureKindsTest {
 protected:
  // Saved because each setter also writes the shared last-used values and default heads that later
  // lines start from.
  void SetUp() override {
    FigureKindsTest::SetUp();
    savedValues_ = GmNumberLine::LastUsed();
    savedHeads_ = GmNumberLine::DefaultArrowHeadTypes();
    savedSchool_ = CEFormulaSettings::Program().schoolType;
  }
  void TearDown() override {
    GmNumberLine::LastUsed() = savedValues_;
    GmNumberLine::DefaultArrowHeadTypes() = savedHeads_;
    CEFormulaSettings::Program().schoolType = savedSchool_;
    FigureKindsTest::TearDown();
  }
  // Only the left end is set; every other value comes from the last-used values.
  static std::unique_ptr<GmNumberLine> Line(int x = 2000, int y = 5000) {
    auto line = std::make_unique<GmNumberLine>();
    line->SetLeftEnd(x, y);
    return line;
  }
  // Returns every recorded call rather than only strokes, so tests can look at pens, brushes,
  // fonts and text.
  static std::vector<GkRecordingSurface::Call> Drawn(GmNumberLine& line, GmRenderMode mode = kRenderScreen) {
    GkRecordingSurface surface;
    line.Render(mode, {}, &surface);
    return surface.Calls();
  }
  static std::vector<std::string> Texts(GmNumberLine& line) {
    std::vector<std::string> texts;
    for (const auto& call : Drawn(line)) {
      if (call.op == Op::kText) texts.push_back(call.text);
    }
    return texts;
  }
  static std::vector<GkRecordingSurface::Call> Circles(GmNumberLine& line) {
    std::vector<GkRecordingSurface::Call> circles;
    for (const auto& call : Drawn(line)) {
      if (call.op == Op::kEllipse) circles.push_back(call);
    }
    return circles;
  }
  /// Where the line's own fields start in its record: the figure part and
  /// the two heads' kinds (a 16-bit count and two integers).
  static constexpr std::size_t kOwnFields = kFigurePartSize + 10;

 private:
  GmNumberLineValues savedValues_;
  std::array<int, 2> savedHeads_{};
  int savedSchool_ = 3;
};

TEST_F(NumberLineTest, ANewLineRunsFromMinusTenToTenAtFiveMillimetresAUnit) {
  auto line = Line(2000, 5000);
  EXPECT_EQ(line->GetKind(), kKindNumberLine);
  // The range -10..10 at 500 page units per value unit puts -10 at x 2000, 0 at 7000 and 10 at
  // 12000.
  EXPECT_EQ(line->ValueX(-10), 2000);
  EXPECT_EQ(line->ValueX(10), 12000);
  EXPECT_EQ(line->GetArrowHeadType(0), 0);
  EXPECT_EQ(line->GetArrowHeadType(1), 4);
  EXPECT_EQ(line->GetValues().name, "x");
  const auto calls = Drawn(*line);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].points, (std::vector<GkPoint>{{2000, 5000}, {12000, 5000}})) << "the axis first";
  EXPECT_EQ(calls[0].state.pen.width, 20);
  GkRecordingSurface surface;
  line->Render(kRenderScreen, {}, &surface);
  const std::vector<std::string> strokes = surface.Strokes();
  // The zero tick runs 200 above and below the axis at x 7000.
  EXPECT_NE(std::find(strokes.begin(), strokes.end(), "(7000,4800)-(7000,5200)"), strokes.end()) << "the zero tick";
  // With ticks off by default, no stroke starts at y 4900, so the only labels are "0" and the
  // name.
  EXPECT_EQ(std::count_if(strokes.begin(), strokes.end(),
                          [](const std::string& s) { return s.find(",4900)-") != std::string::npos; }),
            0)
      << "no ticks";
  EXPECT_EQ(Texts(*line), (std::vector<std::string>{"0", "x"}));
  const auto zero = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.op == Op::kText; });
  EXPECT_EQ(zero->state.font.FaceName(), "Zelvo Roman");
  EXPECT_EQ(zero->state.font.lfHeight, -400);
  EXPECT_EQ(zero->points[0].y, 5200);
}

TEST_F(NumberLineTest, SettersKeepTheirRulesAndNewLinesStartFromTheLastValues) {
  auto line = Line();
  // Each refused setter leaves the values as they were: an empty or reversed range, a unit below
  // 1, NaN, and a tick step of 0.05.
  EXPECT_FALSE(line->SetRange(3, 2));
  EXPECT_FALSE(line->SetRange(2, 2));
  EXPECT_FALSE(line->SetUnitLength(0.5));
  EXPECT_FALSE(line->SetUnitLength(std::nan("")));
  EXPECT_FALSE(line->SetTickStep(0.05));
  EXPECT_EQ(line->GetValues().minimum, -10);
  EXPECT_EQ(line->GetValues().unitLength, 5.0);
  // 2.37 is accepted but kept as 2.3, cut down rather than rounded.
  EXPECT_TRUE(line->SetUnitLength(2.37));
  EXPECT_EQ(line->GetValues().unitLength, 2.3);
  EXPECT_TRUE(line->SetRange(-3, 4));
  EXPECT_TRUE(line->SetTickStep(0.5));
  line->SetTicksShown(1);
  line->SetName("t");
  line->SetAxisColor(GkRgb(0, 0, 255));
  // A line made after the setters above starts with every value they set.
  auto next = Line();
  EXPECT_EQ(next->GetValues().minimum, -3);
  EXPECT_EQ(next->GetValues().maximum, 4);
  EXPECT_EQ(next->GetValues().unitLength, 2.3);
  EXPECT_EQ(next->GetValues().tickStep, 0.5);
  EXPECT_EQ(next->GetValues().ticksShown, 1);
  EXPECT_EQ(next->GetValues().name, "t");
  EXPECT_EQ(next->GetValues().axisColor, GkRgb(0, 0, 255));
  // Ticks every half unit strictly inside the axis, 0 with them.
  const std::vector<std::string> texts = Texts(*next);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "0.5"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-2.5"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "4"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-3"), 0);
}

TEST_F(NumberLineTest, ScaledOnlyByItsRightSide) {
  auto line = Line(2000, 5000);
  // Only handles 1, 2 and 6 can scale the line; handles 0 and 4 cannot.
  EXPECT_TRUE(line->CanScaleAt(1));
  EXPECT_TRUE(line->CanScaleAt(2));
  EXPECT_TRUE(line->CanScaleAt(6));
  EXPECT_FALSE(line->CanScaleAt(0));
  EXPECT_FALSE(line->CanScaleAt(4));
  EXPECT_EQ(line->GetBounds().left, 1975) << "the frame's left side is the anchor";
  // Scaling about the frame's left side (1975) by 1.5 turns 5.0 into 7.5 per unit.
  line->Scale(1975, 5000, 1.5f, 1.0f);
  EXPECT_EQ(line->GetValues().unitLength, 7.5);
  line->Scale(12025, 5000, 0.5f, 1.0f);  // dragged by the left side
  EXPECT_EQ(line->GetValues().unitLength, 7.5);
  line->Scale(1975, 5000, 0.1f, 1.0f);  // below 1 mm a unit: refused
  EXPECT_EQ(line->GetValues().unitLength, 7.5);
  // Rotation is refused, and the matrix stays the identity.
  EXPECT_FALSE(line->CanRotate());
  line->Rotate(0, 0, 90);
  EXPECT_EQ(line->GetMatrix(), GkMatrix{});
}

TEST_F(NumberLineTest, RangesEndInOpenClosedOrNoCircles) {
  auto line = Line(2000, 5000);
  line->SetRangeColor(GkRgb(255, 0, 0));
  // Row 0 runs from -2 to 3 and row 1 from 4 onward; row 5 is refused.
  ASSERT_TRUE(line->SetDomain(0, 1, -2, 3, GmNumberLineDomain::kOpen, GmNumberLineDomain::kClosed));
  ASSERT_TRUE(line->SetDomain(1, 1, 4, 0, GmNumberLineDomain::kClosed, GmNumberLineDomain::kUnbounded));
  EXPECT_FALSE(line->SetDomain(5, 1, 0, 1, 0, 0));
  const auto circles = Circles(*line);
  ASSERT_EQ(circles.size(), 3u);
  // Row 0, 800 above the axis: open at -2 (white), closed at 3 (range colour).
  EXPECT_EQ(circles[0].points, (std::vector<GkPoint>{{5900, 4100}, {6100, 4300}}));
  EXPECT_EQ(circles[0].state.brush.color, GkRgb(255, 255, 255));
  EXPECT_EQ(circles[1].points, (std::vector<GkPoint>{{8400, 4100}, {8600, 4300}}));
  EXPECT_EQ(circles[1].state.brush.color, GkRgb(255, 0, 0));
  // Row 1, 1200 above: closed at 4, unbounded to the right end of the axis.
  EXPECT_EQ(circles[2].points, (std::vector<GkPoint>{{8900, 3700}, {9100, 3900}}));
  GkRecordingSurface surface;
  line->Render(kRenderScreen, {}, &surface);
  const std::vector<std::string> strokes = surface.Strokes();
  EXPECT_NE(std::find(strokes.begin(), strokes.end(), "(9000,3800)-(12000,3800)"), strokes.end());
  const std::vector<std::string> texts = Texts(*line);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "4"), 1) << "no label on the unbounded side";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "-2"), 1);

  // The drawing flags pull the line back from an open end only.
  ASSERT_TRUE(line->SetDomainShortening(0, 1, 1));
  GkRecordingSurface shortened;
  line->Render(kRenderScreen, {}, &shortened);
  const std::vector<std::string> after = shortened.Strokes();
  // Row 0's bar now starts at 6200 instead of the open circle's centre 6000. It still ends at
  // 8500, the closed circle's centre.
  EXPECT_NE(std::find(after.begin(), after.end(), "(6200,4200)-(8500,4200)"), after.end());

  GkRegion row0;
  line->GetPartRegion(0, &row0, nullptr);
  // The part region for row 0 follows the shortened bar: 6200..8500, 10 either side of y 4200.
  EXPECT_EQ(row0.GetBoundingBox(), (GkRect{6200, 4190, 8500, 4210}));
  GkRegion hidden;
  // Row 2 was never set, so its region is empty.
  line->GetPartRegion(2, &hidden, nullptr);
  EXPECT_TRUE(hidden.IsEmpty());
  EXPECT_EQ(line->GetPartCount(), 5);
}

TEST_F(NumberLineTest, RecordHoldsEveryFieldAndReadsBackByteForByte) {
  auto line = Line(2000, 5000);
  line->SetRange(-5, 8);
  line->SetUnitLength(6.5);
  line->SetTickStep(0.5);
  line->SetAxisColor(GkRgb(0, 0, 255));
  line->SetRangeColor(GkRgb(255, 0, 0));
  line->SetTicksShown(1);
  line->SetName("y");
  line->SetDomain(3, 1, -1, 2, 1, 0);
  line->SetDomainShortening(3, 0, 1);
  const std::vector<std::uint8_t> bytes = Record(*line);
  // The size is the head fields, the line's own fields, and five domain rows of 28 bytes each.
  ASSERT_EQ(bytes.size(), kOwnFields + 8 + 8 + 8 + 8 + 16 + 8 + 2 + 5 * 28);
  // Read from just past the head count: both head kinds, the left end (2000,5000), then the range
  // -5 and 8.
  EXPECT_EQ(Int32sFrom(std::vector<std::uint8_t>(bytes.begin() + kFigurePartSize + 2, bytes.begin() + kOwnFields + 16), 0),
            (std::vector<std::int32_t>{0, 4, 2000, 5000, -5, 8}));
  double unit = 0, step = 0;
  std::memcpy(&unit, bytes.data() + kOwnFields + 16, 8);
  std::memcpy(&step, bytes.data() + kOwnFields + 48, 8);
  EXPECT_EQ(unit, 6.5);
  EXPECT_EQ(step, 0.5);
  // The colours as stored 32-bit values, then four further integer fields set by the calls above.
  EXPECT_EQ(Int32sFrom(std::vector<std::uint8_t>(bytes.begin() + kOwnFields + 24, bytes.begin() + kOwnFields + 48), 0),
            (std::vector<std::int32_t>{0xFF0000, 0xFF, 1, 1, 1, 1}));
  // The name is stored as a length byte followed by its characters.
  EXPECT_EQ(bytes[kOwnFields + 56], 1);
  EXPECT_EQ(bytes[kOwnFields + 57], 'y');
  EXPECT_EQ(Int32sFrom(bytes, bytes.size() - 2 * 28).front(), 1) << "row 3 shown";
  const auto read = ReadRecord<GmNumberLine>(bytes);
  EXPECT_EQ(read->GetValues().unitLength, 6.5);
  // A copy writes the same bytes as its source, so it carries every field, the domains included.
  std::unique_ptr<GmObject> copy(line->Clone(line.get()));
  auto* copied = dynamic_cast<GmNumberLine*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(Record(*copied), bytes) << "a copy holds every field";
  EXPECT_EQ(read->GetDomains()[3], line->GetDomains()[3]);
  EXPECT_EQ(Record(*read), bytes);
  ExpectEveryPrefixRefused<GmNumberLine>(bytes);
}

TEST_F(NumberLineTest, FieldsAgainstTheRulesReadAsAtProgramStart) {
  auto line = Line();
  const std::vector<std::uint8_t> good = Record(*line);
  // Overwrites one value at an offset from the line's own fields in a good record, then reads that
  // record back.
  const auto with = [&](std::size_t offset, auto value) {
    std::vector<std::uint8_t> bytes = good;
    std::memcpy(bytes.data() + kOwnFields + offset, &value, sizeof value);
    return ReadRecord<GmNumberLine>(bytes);
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A minimum of 10 equals the maximum, so the whole range falls back to -10..10.
  EXPECT_EQ(with(8, std::int32_t{10})->GetValues().minimum, -10) << "minimum = maximum";
  EXPECT_EQ(with(8, std::int32_t{10})->GetValues().maximum, 10);
  EXPECT_EQ(with(16, 0.5)->GetValues().unitLength, 5.0);
  EXPECT_EQ(with(16, nan)->GetValues().unitLength, 5.0);
  EXPECT_EQ(with(16, -3.0)->GetValues().unitLength, 5.0);
  EXPECT_EQ(with(48, 0.0)->GetValues().tickStep, 1.0);
  EXPECT_EQ(with(48, nan)->GetValues().tickStep, 1.0);
  // A unit length of 0 is kept, and such a line draws nothing.
  auto flat = with(16, 0.0);
  EXPECT_EQ(flat->GetValues().unitLength, 0.0);
  EXPECT_TRUE(Drawn(*flat).empty());

  // The widest axis with the finest ticks: ticks only where the page is.
  std::vector<std::uint8_t> bytes = good;
  const std::int32_t range[2] = {INT32_MIN, INT32_MAX};
  std::memcpy(bytes.data() + kOwnFields + 8, range, 8);
  const double unit = 1.0, step = 0.1;
  std::memcpy(bytes.data() + kOwnFields + 16, &unit, 8);
  std::memcpy(bytes.data() + kOwnFields + 48, &step, 8);
  bytes[kOwnFields + 44] = 1;  // ticks and numbers shown
  auto wide = ReadRecord<GmNumberLine>(bytes);
  ASSERT_EQ(wide->GetValues().ticksShown, 1);
  // Bounds are recalculated before drawing, from the fields just read.
  wide->RecalcBounds();
  const auto calls = Drawn(*wide);
  EXPECT_LE(calls.size(), 3u * 2200);
}

TEST_F(NumberLineTest, TheNameTakesTheItalicFaceOfTheSchoolType) {
  CEFormulaSettings::Program().schoolType = 2;
  auto junior = Line();
  // School type 2 gives the junior italic face at height -10.
  EXPECT_EQ(junior->GetLabelFont().FaceName(), GkFaces::kJuniorRomanItalic);
  EXPECT_EQ(junior->GetLabelFont().lfHeight, -10);
  const auto calls = Drawn(*junior);
  const auto name = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.text == "x"; });
  ASSERT_NE(name, calls.end());
  EXPECT_EQ(name->state.font.FaceName(), GkFaces::kJuniorRomanItalic);
  // The name ends 200 before the axis's right end and sits 100 below the axis.
  EXPECT_EQ(name->points[0], (GkPoint{12000 - 200, 5100})) << "ends at the right end, 100 below";
  CEFormulaSettings::Program().schoolType = 3;
  // Changing the school type affects an existing line only once ApplySchoolType is called.
  junior->ApplySchoolType();
  EXPECT_EQ(junior->GetLabelFont().FaceName(), GkFaces::kRomanItalic);
}

}  // namespace
