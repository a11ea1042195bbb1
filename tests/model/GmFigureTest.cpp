/*
 * Exercises GmFigure through TestPolygon, a 1000-unit square in local coordinates whose corners
 * reach the page only through PlacePoint, so each transform shows up in drawn points, bounds and
 * hit tests. The tests cover the figure's serialized record, reading an older file version,
 * drawing attributes and surface restoration, highlights, previews, transform flags, clamping and
 * hit testing. FigureTest registers TestPolygon's class info before any archive reads it and
 * counts every change the model database announces. Write stores only the figure part of a figure,
 * which lets tests check its bytes. The last two tests check GmFontAttribute's record and
 * face-name limits.
 */
#include "model/GmFigure.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../common/ModelTest.h"
#include "model/GmFontAttribute.h"
#include "model/GmModelEventReceiver.h"
#include "platform/GkArchive.h"
#include "platform/qt/GkPainterSurface.h"
#include "platform/testing/GkRecordingSurface.h"

namespace {

/// A closed polygon given in local coordinates, drawn as figures draw:
/// styled in the normal modes, a plain polygon otherwise.
class TestPolygon : public GmFigure {
  // Declares the kClassInfo defined below, whose factory lambda lets an archive rebuild a
  // TestPolygon from its stored class.
  GK_DECLARE_CLASS()

 public:
  // With the default line width of 25, the tests expect this square's bounds to be
  // (-25,-25)-(1025,1025), 25 beyond each side.
  std::vector<GkPoint> local{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

  // Each local corner is placed on the page first; only screen and export modes get the line style
  // and width, every other mode a bare polygon. The defaults of 1 and 0 stay if a getter writes
  // nothing.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* s) override {
    std::vector<GkPoint> page;
    for (const GkPoint& p : local) page.push_back(PlacePoint(p.x, p.y, preview));
    int style = 1, width = 0;
    GetLineStyle(&style);
    GetLineWidth(&width);
    if (mode == kRenderScreen || mode == kRenderExport) {
      DrawStyledPolygon(*s, page.data(), static_cast<int>(page.size()), style, width);
    } else {
      s->Polygon(page.data(), static_cast<int>(page.size()));
    }
  }
  // Only the base record is written, so Write's bytes are exactly GmFigure's part.
  void Serialize(GkArchive& ar) override { GmFigure::Serialize(ar); }
};

// Registered in SetUp; ReadObject finds this entry when it meets the stored class and calls the
// lambda for a default square.
const GkClassInfo TestPolygon::kClassInfo{"TestPolygon", 100, &GmFigure::kClassInfo,
                                          []() -> GkObject* { return new TestPolygon; }};

/// A straight line: its outline path has no area.
class TestLine : public TestPolygon {
 public:
  // Two points and no area; Render below ignores the mode and strokes the single segment.
  TestLine() { local = {{0, 0}, {2000, 0}}; }
  void Render(GmRenderMode, const GmPreview& preview, GkSurface* s) override {
    s->MoveTo(PlacePoint(local[0].x, local[0].y, preview));
    s->LineTo(PlacePoint(local[1].x, local[1].y, preview));
  }
};

// Counts OnObjectChanged calls, so a test can see which operations announce a change and which
// stay silent.
class ChangeCounter : public GmModelEventReceiver {
 public:
  void OnObjectChanged(GmObject*) override { ++changes; }
  int changes = 0;
};

class FigureTest : public ModelTest {
 protected:
  // Registration must come before any ReadObject call; the counter is a fixture member, so it
  // outlives every figure a test makes.
  void SetUp() override {
    GkClassRegistry::Register(TestPolygon::kClassInfo);
    Model().GetDatabase().AddReceiver(&changes);
  }
  // Serialize is called directly rather than through WriteObject, so no class header comes before
  // the figure's fields.
  std::vector<std::uint8_t> Write(GmFigure& f) {
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    f.Serialize(ar);
    return stream.Bytes();
  }
  ChangeCounter changes;
};

// The record is a 3x3 matrix of doubles (72 bytes), nine 32-bit fields (36 bytes, ending at 108)
// and a 4-byte fill pattern (112). A new figure stores the identity matrix, zero bounds, not
// transformed, no fill, style 1, width 25 and line colour 0.
TEST_F(FigureTest, NewFigurePartIs112BytesInFieldOrder) {
  TestPolygon f;
  const std::vector<std::uint8_t> bytes = Write(f);
  ASSERT_EQ(bytes.size(), 112u);
  double m[9];
  std::memcpy(m, bytes.data(), sizeof m);
  EXPECT_EQ(GkMatrix{}.m[0], m[0]);
  EXPECT_EQ(m[4], 1.0);
  EXPECT_EQ(m[8], 1.0);
  EXPECT_EQ(m[1], 0.0);
  std::int32_t tail[9];  // last bounds (4), transformed, fill, style, width, line colour
  std::memcpy(tail, bytes.data() + 72, sizeof tail);
  const std::int32_t expected[9] = {0, 0, 0, 0, 0, static_cast<std::int32_t>(GK_COLOR_NONE), 1, 25, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(tail[i], expected[i]) << i;
  std::int32_t pattern = -1;
  std::memcpy(&pattern, bytes.data() + 108, 4);
  EXPECT_EQ(pattern, 0);
}

// Cutting the record at 108 bytes and loading as version 104 must consume exactly those bytes. The
// pattern is then 0 even though the reader held 565 beforehand, width and matrix survive, and
// loading announces no change.
TEST_F(FigureTest, OlderFilesHaveNoFillPatternAndReadingAnnouncesNothing) {
  TestPolygon written;
  written.SetFillPattern(560);
  written.SetLineWidth(50);
  written.Move(300, 400);
  std::vector<std::uint8_t> bytes = Write(written);
  bytes.resize(108);  // a version-104 figure ends before the pattern

  GkMemoryStream stream(bytes);
  GkArchive ar(stream, GkArchive::kLoading);
  ar.SetFileVersion(104);
  TestPolygon read;
  read.SetFillPattern(565);
  // Reset so only the load itself can be counted.
  changes.changes = 0;
  read.Serialize(ar);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(changes.changes, 0);
  int pattern = -1, width = 0;
  read.GetFillPattern(&pattern);
  read.GetLineWidth(&width);
  EXPECT_EQ(pattern, 0);
  EXPECT_EQ(width, 50);
  EXPECT_EQ(read.GetMatrix(), written.GetMatrix());
}

// WriteObject stores the class with the fields, so ReadObject, given GmFigure as the expected
// base, builds a TestPolygon through the registry.
TEST_F(FigureTest, RoundTripThroughAnObjectReference) {
  TestPolygon original;
  original.SetFillColor(GkRgb(10, 20, 30));
  original.SetLineStyle(3);
  original.Rotate(500, 500, 30.0f);
  GkMemoryStream stream;
  {
    // The storing archive ends at the closing brace, before the stream is rewound for reading.
    GkArchive out(stream, GkArchive::kStoring);
    out.WriteObject(&original);
  }
  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  // The caller owns the object ReadObject returns, hence the unique_ptr.
  std::unique_ptr<GkObject> copy(in.ReadObject(&GmFigure::kClassInfo));
  auto* figure = dynamic_cast<TestPolygon*>(copy.get());
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->GetMatrix(), original.GetMatrix());
  EXPECT_TRUE(figure->IsTransformed());
  COLORREF fill = 0;
  int style = 0;
  figure->GetFillColor(&fill);
  figure->GetLineStyle(&style);
  EXPECT_EQ(fill, GkRgb(10, 20, 30));
  EXPECT_EQ(style, 3);
}

// With no fill, Draw selects a solid pen from line width and colour and a null brush, issues one
// four-point polygon, and leaves the surface's pen and brush as it found them.
TEST_F(FigureTest, DrawSelectsAttributesAndRestoresTheSurface) {
  TestPolygon f;
  f.SetLineColor(GkRgb(0, 0, 255));
  f.SetLineWidth(50);
  GkRecordingSurface s;
  const GkSurfaceState before = s.State();
  f.Draw(&s);
  ASSERT_FALSE(s.Calls().empty());
  const GkSurfaceState& used = s.Calls().back().state;
  EXPECT_EQ(used.pen, GkPen::Solid(50, GkRgb(0, 0, 255)));
  EXPECT_EQ(used.brush.style, GkBrush::kNull);
  ASSERT_EQ(s.Calls().size(), 1u);  // the closed outline, unfilled
  EXPECT_EQ(s.Calls()[0].op, GkRecordingSurface::Op::kPolygon);
  EXPECT_EQ(s.Calls()[0].points.size(), 4u);
  EXPECT_EQ(s.State().pen, before.pen);
  EXPECT_EQ(s.State().brush, before.brush);

  s.Clear();
  // A fill colour with a pattern gives a pattern brush in that colour, with the text colour set to
  // match; a line colour of GK_COLOR_NONE gives a null pen.
  f.SetFillColor(GkRgb(0, 128, 0));
  f.SetFillPattern(567);  // 50% screen
  f.SetLineColor(GK_COLOR_NONE);
  f.Draw(&s);
  const GkSurfaceState& patterned = s.Calls().front().state;
  EXPECT_EQ(patterned.brush.style, GkBrush::kPattern);
  EXPECT_EQ(patterned.brush.color, GkRgb(0, 128, 0));
  EXPECT_EQ(patterned.textColor, GkRgb(0, 128, 0));
  EXPECT_EQ(patterned.pen.style, GkPen::kNull);
}

// Highlighting outlines in red unless the line is already red, in which case black is used; a blue
// line still gets red.
TEST_F(FigureTest, HighlightOutlinesInRedOrBlackForRedFigures) {
  struct Case {
    COLORREF line;
    COLORREF highlight;
  };
  for (const Case c : {Case{GkRgb(0, 0, 0), GkRgb(255, 0, 0)}, Case{GkRgb(255, 0, 0), GkRgb(0, 0, 0)},
                       Case{GkRgb(0, 0, 255), GkRgb(255, 0, 0)}}) {
    TestPolygon f;
    f.SetLineColor(c.line);
    f.SetHighlight(1);
    GkRecordingSurface s;
    f.Draw(&s);
    EXPECT_EQ(s.Calls().back().state.pen.color, c.highlight) << std::hex << c.line;
  }
}

TEST_F(FigureTest, HighlightPointHighlightsOnlyTheSideUnderIt) {
  // Reports the bottom side (0,0)-(1000,0) as the segment under any point, so the highlight can be
  // narrowed to it.
  class Sided : public TestPolygon {
   public:
    bool GetSegmentAt(int, int, std::vector<GkPoint>& out) override {
      out = {{0, 0}, {1000, 0}};
      return true;
    }
  } f;
  // (500,0) lies on that side; the last stroke must be just that segment, in red.
  f.SetHighlightPoint(500, 0);
  f.SetHighlight(1);
  GkRecordingSurface s;
  f.Draw(&s);
  const auto& last = s.Calls().back();
  EXPECT_EQ(last.state.pen.color, GkRgb(255, 0, 0));
  EXPECT_EQ(s.Strokes().back(), "(0,0)-(1000,0)");
  // Turning the highlight off also resets the stored highlight point to (0,0).
  f.SetHighlight(0);
  EXPECT_EQ(f.GetHighlightPoint(), (GkPoint{0, 0}));
}

// Previews ignore the fill and draw one XOR polygon with the feedback pen and a null brush,
// restoring copy mode afterwards. A move by (100,200) puts local (0,0) at (100,200).
TEST_F(FigureTest, PreviewsAreDottedGreyXorWithoutFill) {
  TestPolygon f;
  f.SetFillColor(GkRgb(255, 255, 0));
  GkRecordingSurface s;
  f.DrawMovePreview(100, 200, &s);
  ASSERT_EQ(s.Calls().size(), 1u);
  const auto& call = s.Calls()[0];
  EXPECT_EQ(call.op, GkRecordingSurface::Op::kPolygon);
  EXPECT_EQ(call.state.pen, GkPen::Feedback());
  EXPECT_EQ(call.state.brush.style, GkBrush::kNull);
  EXPECT_EQ(call.state.rop, GkRop::kXor);
  EXPECT_EQ(call.points[0], (GkPoint{100, 200}));
  EXPECT_EQ(s.State().rop, GkRop::kCopy);

  s.Clear();
  // Scaling about the origin by 2 and 0.5 sends corner (1000,1000) to (2000,500).
  f.DrawScalePreview(0, 0, 2.0f, 0.5f, &s);
  EXPECT_EQ(s.Calls()[0].points[2], (GkPoint{2000, 500}));
  s.Clear();
  // Rotating 90 degrees about the origin sends (1000,0) to (0,-1000).
  f.DrawRotatePreview(0, 0, 90.0f, &s);
  EXPECT_EQ(s.Calls()[0].points[1], (GkPoint{0, -1000}));  // counter-clockwise on screen
}

// Move and Transform, even a 3x scale matrix, leave IsTransformed false; Scale, Rotate and
// Reflect, here with null arguments, set it.
TEST_F(FigureTest, MoveKeepsTheTransformedFlagScaleRotateAndReflectSetIt) {
  struct Case {
    const char* name;
    std::function<void(GmFigure&)> change;
    bool transformed;
  };
  const Case cases[] = {
      {"move", [](GmFigure& f) { f.Move(10, 20); }, false},
      {"scale", [](GmFigure& f) { f.Scale(0, 0, 2.0f, 2.0f); }, true},
      {"rotate", [](GmFigure& f) { f.Rotate(0, 0, 45.0f); }, true},
      {"reflect", [](GmFigure& f) { f.Reflect(nullptr, nullptr); }, true},
      {"transform", [](GmFigure& f) { f.Transform(GkMath::SetScaleMatrix(3, 3)); }, false},
  };
  for (const Case& c : cases) {
    TestPolygon f;
    c.change(f);
    EXPECT_EQ(f.IsTransformed(), c.transformed) << c.name;
  }
}

// Each step acts on page coordinates: the move puts local (0,0) at (100,0); scaling x by 2 about
// (100,0) then takes the moved (1100,1000) to 100 + 2 * 1000 = 2100. Move and Scale each announce
// one change; Transform announces none.
TEST_F(FigureTest, TransformsComposeInPageSpaceAndAnnounceTheChange) {
  TestPolygon f;
  f.Move(100, 0);
  f.Scale(100, 0, 2.0f, 1.0f);  // about the moved corner
  EXPECT_EQ(f.PlacePoint(0, 0), (GkPoint{100, 0}));
  EXPECT_EQ(f.PlacePoint(1000, 1000), (GkPoint{2100, 1000}));
  EXPECT_EQ(f.GetBounds(), (GkRect{100 - 25, -25, 2100 + 25, 1000 + 25}));
  EXPECT_EQ(changes.changes, 2);

  changes.changes = 0;
  f.Transform(GkMath::SetTranslateMatrix(5, 5));
  EXPECT_EQ(changes.changes, 0);
}

TEST_F(FigureTest, UpdateKeepsPreviousAndLastBoundsForTheViews) {
  // GetUpdateRects is read while the change is being announced, the only time it holds the
  // rectangles.
  struct Watcher : GmModelEventReceiver {
    void OnObjectChanged(GmObject* o) override { o->GetUpdateRects(previous, last); }
    GkRect previous, last;
  } watcher;
  Model().GetDatabase().AddReceiver(&watcher);
  TestPolygon f;
  // Update gives the square its bounds, so the move has a previous rectangle to report:
  // (-25,-25)-(1025,1025) shifted by 1000 in x.
  f.Update();
  f.Move(1000, 0);
  EXPECT_EQ(watcher.previous, (GkRect{-25, -25, 1025, 1025}));
  EXPECT_EQ(watcher.last, (GkRect{975, -25, 2025, 1025}));
  GkRect previous, last;
  f.GetUpdateRects(previous, last);
  EXPECT_EQ(previous, GkRect{});  // only valid while the change is told
  Model().GetDatabase().RemoveReceiver(&watcher);
}

// The line (0,0)-(2000,0) moved by (100,300) runs (100,300)-(2100,300); padded by 25 this gives
// (75,275)-(2125,325) instead of an empty area.
TEST_F(FigureTest, BoundsOfAPathWithoutAreaComeFromItsPoints) {
  TestLine line;
  line.Move(100, 300);
  EXPECT_EQ(line.GetBounds(), (GkRect{75, 275, 2125, 325}));
}

// Placed coordinates saturate to 16 bits: 30000 + 5000 = 35000 becomes 32767 and -30000 - 5000 =
// -35000 becomes -32768, while in-range points pass unchanged.
TEST_F(FigureTest, PlacePointKeepsWithinSixteenBits) {
  TestPolygon f;
  f.Move(30000, -30000);
  EXPECT_EQ(f.PlacePoint(5000, -5000), (GkPoint{32767, -32768}));
  EXPECT_EQ(f.PlacePoint(0, 0), (GkPoint{30000, -30000}));
}

// After the move the square spans (2000,2000)-(3000,3000). Unfilled, HitTest answers only on the
// outline, HitTestArea covers interior and edge, and the loose test reaches 50 inside and 40
// outside the edge but not 500 away.
TEST_F(FigureTest, HitTestsSeeOutlineAndInteriorAsTheFillSays) {
  TestPolygon f;  // (0,0)-(1000,1000), no fill
  f.Move(2000, 2000);
  struct Case {
    GkPoint p;
    bool hit, area, outline, loose;
  };
  const Case unfilled[] = {
      {{2500, 2500}, 0, 1, 0, 0},  // inside
      {{2000, 2500}, 1, 1, 1, 1},  // on the left edge
      {{2050, 2500}, 0, 1, 0, 1},  // just inside: the loose pen reaches the edge
      {{1960, 2500}, 0, 0, 0, 1},  // just outside: only the loose test
      {{1500, 2500}, 0, 0, 0, 0},  // far outside
  };
  for (const Case& c : unfilled) {
    EXPECT_EQ(f.HitTest(c.p.x, c.p.y), c.hit) << c.p.x;
    EXPECT_EQ(f.HitTestArea(c.p.x, c.p.y), c.area) << c.p.x;
    EXPECT_EQ(f.HitTestOutline(c.p.x, c.p.y), c.outline) << c.p.x;
    EXPECT_EQ(f.HitTestLoose(c.p.x, c.p.y), c.loose) << c.p.x;
  }
  // A fill makes the interior count for HitTest but not for HitTestOutline. HitTestBounds uses the
  // padded bounds up to 3025, that right edge excluded.
  f.SetFillColor(GkRgb(200, 200, 255));
  EXPECT_EQ(f.HitTest(2500, 2500), true);
  EXPECT_EQ(f.HitTestOutline(2500, 2500), false);
  EXPECT_EQ(f.HitTestBounds(2500, 2500), true);
  EXPECT_EQ(f.HitTestBounds(3025, 2500), false);  // right edge excluded
}

/// A view showing the page at 96 dpi, 100%, with only its top-left 26 mm
/// visible.
class SmallView : public GmHitTestView {
 public:
  GkMapping GetPageMapping() const override { return GkMapping::ForPage(96, 1.0); }
  GkRect GetClientDeviceRect() const override { return {0, 0, 100, 100}; }
};

// Installing the view limits hit testing to its visible device area: a filled square at 5000-6000
// misses, and the same square moved back to 0-1000 hits.
TEST_F(FigureTest, HitTestOutsideTheVisibleAreaNeverHits) {
  SmallView view;
  GmHitTestView::Install(&view);
  TestPolygon f;
  f.Move(5000, 5000);
  f.SetFillColor(GkRgb(0, 0, 0));
  EXPECT_EQ(f.HitTestArea(5500, 5500), false);
  f.Move(-5000, -5000);
  EXPECT_EQ(f.HitTestArea(500, 500), true);
}

// Only the absence of failures is checked; every width is combined with style 2 and goes through
// hit tests, a real draw onto a 64x64 image and a preview.
TEST_F(FigureTest, ExtremeLineWidthsFromAFileNeverOverflow) {
  // A width is whatever a file says; bounds, hit tests and pens must cope.
  for (const int width : {INT_MAX, INT_MIN, -1, 1 << 30}) {
    TestPolygon f;
    f.SetLineWidth(width);
    f.SetLineStyle(2);
    f.HitTest(500, 500);
    f.HitTestLoose(0, 0);
    GkImageSurface image({64, 64}, GkMapping::ForPage(96, 1.0));
    f.Draw(&image);
    f.DrawMovePreview(10, 10, &image);
  }
}

// IsInRect needs the whole padded bounds inside: (0,0)-(2000,2000) misses the -25 corner, so it
// fails.
TEST_F(FigureTest, IsInRectWhenTheRectangleHoldsTheBounds) {
  TestPolygon f;
  f.Update();  // bounds (-25,-25)-(1025,1025)
  const GkRect holds{-100, -100, 2000, 2000};
  const GkRect cuts{0, 0, 2000, 2000};
  EXPECT_EQ(f.IsInRect(&holds), true);
  EXPECT_EQ(f.IsInRect(&cuts), false);
}

// The stored record starts with lfCharSet, then lfClipPrecision, a 32-bit escapement at bytes 2-5
// and the 32-byte face name at byte 6. Reading it back must restore every LOGFONT field, both
// strings, the text colour and the signed option.
TEST(GmFontAttribute, RoundTripKeepsEveryByteAndTheFieldOrder) {
  GmFontAttribute a;
  GkLogFont f;
  f.lfHeight = -120;
  f.lfWidth = 7;
  f.lfEscapement = 900;
  f.lfOrientation = 450;
  f.lfWeight = 700;
  f.lfItalic = 1;
  f.lfUnderline = 1;
  f.lfStrikeOut = 1;
  f.lfCharSet = 128;
  f.lfOutPrecision = 3;
  f.lfClipPrecision = 2;
  f.lfQuality = 1;
  f.lfPitchAndFamily = 49;
  f.SetFaceName("\x82\x6c\x82\x72 \x96\xbe\x92\xa9");  // ＭＳ 明朝
  a.SetLogFont(f);
  a.SetString1("x^2");
  a.SetString2("\x90\x7d");
  EXPECT_EQ(a.SetOption1(11), 0);
  EXPECT_EQ(a.SetTextColor(GkRgb(1, 2, 3)), 0u);
  EXPECT_EQ(a.SetOption3(33), 0);
  EXPECT_EQ(a.SetOption4(44), true);
  a.SetOption5(55);
  a.SetOption6(66);
  a.SetOption7(-77);

  GkMemoryStream stream;
  {
    GkArchive out(stream, GkArchive::kStoring);
    a.Serialize(out);
  }
  const std::vector<std::uint8_t>& bytes = stream.Bytes();
  // The expected total length is this fixed sum; any extra or missing field changes it.
  ASSERT_EQ(bytes.size(), 60u + 4 + 3 + 28);
  EXPECT_EQ(bytes[0], 128);  // lfCharSet comes first
  EXPECT_EQ(bytes[1], 2);    // then lfClipPrecision
  std::int32_t escapement = 0;
  std::memcpy(&escapement, &bytes[2], 4);
  EXPECT_EQ(escapement, 900);
  EXPECT_EQ(std::memcmp(&bytes[6], f.lfFaceName.data(), 32), 0);

  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  GmFontAttribute b;
  b.Serialize(in);
  GkLogFont g;
  b.GetLogFont(&g);
  EXPECT_EQ(g, f);
  EXPECT_EQ(b.GetString1(), "x^2");
  EXPECT_EQ(b.GetString2(), "\x90\x7d");
  EXPECT_EQ(b.GetTextColor(), GkRgb(1, 2, 3));
  EXPECT_EQ(b.GetOption7(), -77);
}

// Six zero bytes fill charset, clip precision and escapement; then 32 'A' bytes with no terminator
// and nothing after them, so reading throws and must leave the earlier Option1 of 5 untouched.
TEST(GmFontAttribute, FaceNameWithoutTerminatorIsCutAt31AndFailuresChangeNothing) {
  std::vector<std::uint8_t> bytes(2 + 4, 0);
  bytes.insert(bytes.end(), 32, 'A');  // no terminator
  GkMemoryStream truncated(bytes);     // ends right after the face name
  GkArchive in(truncated, GkArchive::kLoading);
  GmFontAttribute a;
  a.SetOption1(5);
  EXPECT_THROW(a.Serialize(in), GkArchiveException);
  EXPECT_EQ(a.GetOption1(), 5);

  // Face names keep at most 31 bytes: 40 'B' become 31.
  GkLogFont f;
  f.SetFaceName(std::string(40, 'B'));
  EXPECT_EQ(f.FaceName(), std::string(31, 'B'));
  // The trailing pair would end at byte 32, past the limit, so both bytes are dropped rather than
  // one.
  f.SetFaceName(std::string(30, 'C') + "\x90\x7d");  // a double-byte character would not fit whole
  EXPECT_EQ(f.FaceName(), std::string(30, 'C'));
}

}  // namespace
