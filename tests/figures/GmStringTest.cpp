/*
 * Checks text figures. A new text has its own defaults, kept apart from other figures' defaults,
 * and its origin is the middle of the rectangle it is given. A font height in points becomes the
 * same page height at any zoom. Screen drawing differs from hit-test drawing, bytes that CP932
 * cannot decode are kept, records are written byte for byte, version 104 records without
 * attributes can still be read, and copies keep the font, text and place. The fixture starts the
 * Qt application before any measuring and saves and restores TextDefaults around each test.
 */
#include "figures/GmString.h"

#include <gtest/gtest.h>

#include <memory>

#include "../common/QtApplication.h"
#include "FigureTestKit.h"
#include "model/GmObjectKind.h"
#include "platform/GkMapping.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

using Op = GkRecordingSurface::Op;

class StringTest : public FigureKindsTest {
 protected:
  void SetUp() override {
    EnsureQtApplication();  // texts are measured in the fonts they are drawn in
    FigureKindsTest::SetUp();
    // TextDefaults is changed by a test below, so it is saved here and put back in TearDown.
    savedDefaults_ = GmString::TextDefaults();
  }
  void TearDown() override {
    GmString::TextDefaults() = savedDefaults_;
    FigureKindsTest::TearDown();
  }
  /// A text as the text tool places it at (1000, 2000), in the text page's
  /// font.
  static std::unique_ptr<GmString> Text(const std::string& cp932) {
    auto text = std::make_unique<GmString>();
    text->SetLogFont(GmString::TextPageFont());
    text->SetText(cp932);
    // The middle of (1000, 2000)-(1050, 2100) is (1025, 2050), which the tests below expect as the
    // text's origin.
    text->SetTextRect(1000, 2000, 1050, 2100);
    return text;
  }
  // Adds each value to out as a 32-bit field of the record.
  static void Bytes(std::vector<std::uint8_t>& out, std::initializer_list<std::int32_t> values) { Append(out, values); }

 private:
  GmFigureDefaults savedDefaults_;
};

TEST_F(StringTest, ANewTextHasNoFrameNorFillAndSitsAtTheMiddleOfItsRectangle) {
  GmString text;
  EXPECT_EQ(text.GetKind(), kKindString);
  COLORREF fill = 0, line = 0;
  int style = 0, width = 0, pattern = -1;
  text.GetFillColor(&fill);
  text.GetLineColor(&line);
  text.GetLineStyle(&style);
  text.GetLineWidth(&width);
  text.GetFillPattern(&pattern);
  EXPECT_EQ(fill, GK_COLOR_NONE);
  EXPECT_EQ(line, GK_COLOR_NONE);
  // A new text has no fill and no line colour, line style 1, width 25 and pattern 0.
  EXPECT_EQ(style, 1);
  EXPECT_EQ(width, 25);
  EXPECT_EQ(pattern, 0);
  EXPECT_FALSE(text.CanScale());
  EXPECT_FALSE(text.CanRotate());
  EXPECT_FALSE(text.CanHighlight());

  // The corners are given reversed, but the origin is still the middle: (1050 + 1000) / 2 = 1025
  // and (2100 + 2000) / 2 = 2050.
  text.SetTextRect(1050, 2100, 1000, 2000);
  EXPECT_EQ(text.GetOrigin(), (GkPoint{1025, 2050}));
  // Entries 6 and 7 of the matrix hold the translation, and it equals the origin.
  EXPECT_EQ(text.GetMatrix().m[6], 1025);
  EXPECT_EQ(text.GetMatrix().m[7], 2050);
  // Drawn, the box is the text's own: an empty text keeps 200 × 400.
  EXPECT_EQ(text.GetBox(), (GkRect{0, 0, 200, 400}));
  // The 200 × 400 box is placed at the origin, giving 1025..1225 by 2050..2450, and is widened by
  // the line width of 25 on every side.
  EXPECT_EQ(text.GetBounds(), (GkRect{1025 - 25, 2050 - 25, 1225 + 25, 2450 + 25})) << "the box and the line width";

  // The class's own defaults are not the other figures'.
  GmString::TextDefaults().lineColor = GkRgb(1, 2, 3);
  // Changing TextDefaults leaves the shared figure defaults at 0.
  EXPECT_EQ(GmFigureAttribute::FigureDefaults().lineColor, 0u);
  COLORREF next = 0;
  GmString().GetLineColor(&next);
  EXPECT_EQ(next, GkRgb(1, 2, 3));
}

TEST_F(StringTest, TheFontHeightInPointsIsTheSamePageHeightAtEveryZoom) {
  struct Case {
    int points;
    int page;
  } cases[] = {{12, 423}, {-12, 423}, {-10, 352}, {0, 0}, {72, 2540}};
  for (const Case& c : cases) EXPECT_EQ(GmString::PageHeightOfPoints(c.points), c.page) << c.points;

  auto text = Text("AB");
  GkLogFont font = GmString::TextPageFont();
  font.lfHeight = 12;
  text->SetLogFont(font);
  GkRect boxes[2];
  for (int i = 0; i < 2; ++i) {
    // The same text is drawn at zoom 1 and at zoom 3. The font handed to the surface stays at
    // -423, and the box measured stays the same.
    GkRecordingSurface surface(GkMapping::ForPage(96, i == 0 ? 1.0f : 3.0f));
    text->Render(kRenderScreen, {}, &surface);
    ASSERT_FALSE(surface.Calls().empty());
    const auto& shown = surface.Calls().back();
    ASSERT_EQ(shown.op, Op::kText) << i;
    EXPECT_EQ(shown.state.font.lfHeight, -423) << i;
    boxes[i] = text->GetBox();
  }
  EXPECT_EQ(boxes[0], boxes[1]);
  EXPECT_GE(boxes[0].Height(), 423) << "a line of characters 423 high";
  EXPECT_LT(boxes[0].Height(), 2 * 423);
  EXPECT_GT(boxes[0].Width(), 0);
}

TEST_F(StringTest, DrawingShowsTheTextInItsColourAtTheBoxsTopLeft) {
  struct Case {
    COLORREF stored;
    COLORREF drawn;
  } cases[] = {{GkRgb(0, 0, 255), GkRgb(0, 0, 255)}, {GmString::kBlackTextColor, GkRgb(0, 0, 0)}, {0, 0}};
  for (const Case& c : cases) {
    auto text = Text("AB");
    text->SetTextColor(c.stored);
    GkRecordingSurface surface;
    text->Render(kRenderScreen, {}, &surface);
    const auto& calls = surface.Calls();
    ASSERT_EQ(calls.back().op, Op::kText);
    // The text starts at the origin, which is the top-left corner of the box.
    EXPECT_EQ(calls.back().points[0], (GkPoint{1025, 2050}));
    EXPECT_EQ(calls.back().state.textColor, c.drawn) << c.stored;
    EXPECT_TRUE(calls.back().state.transparentBackground);
    EXPECT_EQ(calls.back().shown, "AB");
  }
  // Hit tests fill the whole box; paths draw only the box.
  auto text = Text("AB");
  GkRecordingSurface hit;
  text->Render(kRenderHitTest, {}, &hit);
  ASSERT_EQ(hit.Calls().size(), 1u);
  EXPECT_EQ(hit.Calls()[0].op, Op::kPolygon);
  // A hit test draws the box as a single polygon filled with a solid white brush, so a click
  // anywhere inside it finds the text.
  EXPECT_EQ(hit.Calls()[0].state.brush, GkBrush::Solid(GkRgb(255, 255, 255)));
}

TEST_F(StringTest, BytesCp932CannotDecodeAreKeptAndShownAsReplacement) {
  auto text = Text("A\x82");  // a lone lead byte at the end
  GkRecordingSurface surface;
  text->Render(kRenderScreen, {}, &surface);
  // The drawing call keeps the raw bytes, while the string shown replaces the undecodable byte
  // with U+FFFD, which is EF BF BD in UTF-8.
  EXPECT_EQ(surface.Calls().back().text, "A\x82");
  EXPECT_EQ(surface.Calls().back().shown, "A\xEF\xBF\xBD");
  const auto read = ReadRecord<GmString>(Record(*text));
  EXPECT_EQ(read->GetText(), "A\x82");
}

TEST_F(StringTest, TheRecordOfABIsWrittenByteForByteAndReadBack) {
  auto text = Text("AB");
  text->SetTextColor(GkRgb(1, 2, 3));
  const std::vector<std::uint8_t> record = Record(*text);
  // The object part (matrix, last bounds, transformed flag), then:
  constexpr std::size_t kObjectPart = kFigurePartSize - 20;
  std::vector<std::uint8_t> expected(record.begin(), record.begin() + kObjectPart);
  Bytes(expected, {static_cast<std::int32_t>(GK_COLOR_NONE), 1, 25, static_cast<std::int32_t>(GK_COLOR_NONE), 0});
  expected.push_back(128);                   // lfCharSet
  expected.push_back(0);                     // lfClipPrecision
  Bytes(expected, {0});                      // lfEscapement
  const std::string face = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";
  expected.insert(expected.end(), face.begin(), face.end());
  // The face name is padded with zeros to a fixed 32 bytes.
  expected.insert(expected.end(), 32 - face.size(), 0);
  // The page font's height is stored in points, and the 10 points are kept negative.
  Bytes(expected, {-10});                    // lfHeight, in points
  expected.push_back(0);                     // lfItalic
  Bytes(expected, {0});                      // lfOrientation
  expected.insert(expected.end(), 5, 0);     // out, pitch, quality, strike-out, underline
  Bytes(expected, {0, 0});                   // lfWeight, lfWidth
  // Each string is stored as a length byte followed by its bytes, so an empty one is a single 0.
  expected.push_back(0);                     // the two strings
  expected.push_back(0);
  Bytes(expected, {0, static_cast<std::int32_t>(GkRgb(1, 2, 3)), 0, 0, 0, 0, 0});
  const GkRect box = text->GetBox();
  EXPECT_GT(box.right, 0);
  EXPECT_GE(box.bottom, 352);
  // The box depends on font measurement, so it is read from the object. It is at least 352, the
  // page height of a 10-point font.
  Bytes(expected, {0, 0, box.right, box.bottom});  // the box as last drawn
  Bytes(expected, {1025, 2050});             // the origin
  // The text "AB" is written as its length 2 followed by its bytes.
  expected.push_back(2);
  expected.push_back('A');
  expected.push_back('B');
  EXPECT_EQ(record, expected);

  const auto read = ReadRecord<GmString>(record);
  EXPECT_EQ(read->GetText(), "AB");
  EXPECT_EQ(read->GetOrigin(), (GkPoint{1025, 2050}));
  EXPECT_EQ(read->GetTextColor(), GkRgb(1, 2, 3));
  EXPECT_EQ(Record(*read), record);
  // Every truncated prefix of the record must fail to read.
  ExpectEveryPrefixRefused<GmString>(record);
}

TEST_F(StringTest, ARecordOfVersion104HoldsNoAttributes) {
  auto text = Text("AB");
  text->SetFillColor(GkRgb(9, 9, 9));
  text->SetLineStyle(3);
  const std::vector<std::uint8_t> record = Record(*text);
  constexpr std::size_t kObjectPart = kFigurePartSize - 20;
  // Records of version 104 lack the 20-byte attribute block, so those bytes are cut out just after
  // the object part.
  const auto read = ReadRecord<GmString>(Without(record, kObjectPart, 20), 104);
  COLORREF fill = 0, line = 0;
  int style = 0, pattern = -1;
  read->GetFillColor(&fill);
  read->GetLineColor(&line);
  read->GetLineStyle(&style);
  read->GetFillPattern(&pattern);
  // Read at version 104, the line colour comes out white and the pattern 0, while fill and style
  // take the class's defaults and ignore the values set before writing.
  EXPECT_EQ(line, GkRgb(255, 255, 255));
  EXPECT_EQ(pattern, 0);
  EXPECT_EQ(fill, GK_COLOR_NONE) << "kept from the class's defaults";
  EXPECT_EQ(style, 1);
  EXPECT_EQ(read->GetText(), "AB");
}

TEST_F(StringTest, ACopyKeepsTheFontTheTextAndThePlace) {
  auto text = Text("AB");
  text->SetTextColor(GkRgb(0, 128, 0));
  text->SetLineColor(GkRgb(255, 0, 0));
  std::unique_ptr<GmObject> copy(text->Clone(text.get()));
  auto* string = dynamic_cast<GmString*>(copy.get());
  ASSERT_NE(string, nullptr);
  EXPECT_EQ(string->GetText(), "AB");
  EXPECT_EQ(string->GetBounds(), text->GetBounds());
  // A copy writes exactly the same record as the text it was taken from.
  EXPECT_EQ(Record(*string), Record(*text));
}

}  // namespace
