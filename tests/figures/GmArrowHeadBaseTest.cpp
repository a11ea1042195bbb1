/*
 * Tests for the arrow-head base shared by lines, polylines and spline curves. It covers head kinds
 * copied from shared defaults when a figure is made, bounds that follow a head's kind, heads
 * scaled to the line width, index checks, and the stored kinds block. The defaults are
 * process-wide state reached through SharedDefaultArrowHeadTypes and any instance's
 * SetDefaultArrowHeadType. Tests that read records therefore reset them first, to show that
 * loading never falls back to them.
 */
#include "figures/GmArrowHeadBase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "FigureTestKit.h"
#include "figures/GmLine.h"
#include "figures/GmPolyline.h"
#include "figures/GmSplineCurve.h"
#include "model/GmObjectFactory.h"

namespace {

class ArrowHeadBaseTest : public FigureKindsTest {
 protected:
  /// A line record whose kinds array holds the given kinds.
  static std::vector<std::uint8_t> LineRecordWithKinds(const std::vector<std::int32_t>& kinds) {
    GmLine line;
    line.SetPoints(0, 0, 1000, 0);
    std::vector<std::uint8_t> bytes = Record(line);
    bytes.resize(kFigurePartSize);
    bytes.push_back(static_cast<std::uint8_t>(kinds.size()));
    bytes.push_back(0);
    for (std::int32_t k : kinds) Append(bytes, {k});
    Append(bytes, {-500, 0, 500, 0, 500, 0});
    return bytes;
  }
};

TEST_F(ArrowHeadBaseTest, NewLinesPolylinesAndCurvesTakeTheSharedDefaults) {
  GmLine line;
  // Setting a default through one line changes the defaults for every figure made afterwards. The
  // line itself keeps the heads it already had.
  line.SetDefaultArrowHeadType(0, 7);
  line.SetDefaultArrowHeadType(1, 4);
  GmObjectFactory& factory = Model().GetFactory();
  for (int kind : {kKindLine, kKindPolyline, kKindSplineCurve}) {
    std::unique_ptr<GmObject> made(factory.CreateObject(kind));
    auto* figure = dynamic_cast<GmArrowHeadBase*>(made.get());
    ASSERT_NE(figure, nullptr) << kind;
    EXPECT_EQ(figure->GetArrowHeadCount(), 2);
    EXPECT_EQ(figure->GetArrowHeadType(0), 7) << kind;
    EXPECT_EQ(figure->GetArrowHeadType(1), 4) << kind;
    EXPECT_EQ(figure->GetDefaultArrowHeadType(0), 7);
  }
  EXPECT_EQ(line.GetArrowHeadType(0), 0) << "a figure made earlier keeps its heads";
  // Kinds 0 to 15 exist, and a value inside that range converts to itself.
  EXPECT_EQ(line.GetArrowHeadTypeCount(), 16);
  EXPECT_EQ(line.ToArrowHeadType(9), 9);
}

TEST_F(ArrowHeadBaseTest, SettingAKindUpdatesTheBounds) {
  GmLine line;
  line.SetPoints(1000, 1000, 5000, 1000);
  const GkRect plain = line.GetBounds();
  line.SetArrowHeadType(1, 6);
  EXPECT_EQ(line.GetArrowHeadType(1), 6);
  EXPECT_NE(line.GetBounds(), plain);
  // Kind 6 at scale 1 reaches 160 either side of the line, so the bottom is 1000 + 160 = 1160.
  EXPECT_EQ(line.GetBounds().bottom, 1160);
}

TEST_F(ArrowHeadBaseTest, HeadsAreSizedForTheLineWidth) {
  GmLine line;
  line.SetLineWidth(100);
  // Scale is the width over 25: 100 / 25 = 4 and 25 / 25 = 1.
  EXPECT_EQ(line.GetArrowHead(0)->GetScale(), 4.0);
  line.SetLineWidth(25);
  EXPECT_EQ(line.GetArrowHead(1)->GetScale(), 1.0);
}

TEST_F(ArrowHeadBaseTest, AnIndexOutsideTheHeadsIsAProgrammingError) {
  GmPolyline polyline;
  // Only indexes 0 and 1 are valid. Anything else throws instead of reading or writing out of
  // range.
  EXPECT_THROW(polyline.SetArrowHeadType(2, 1), std::invalid_argument);
  EXPECT_THROW(polyline.SetArrowHeadType(-1, 1), std::invalid_argument);
  EXPECT_THROW(polyline.GetArrowHead(2), std::invalid_argument);
  EXPECT_THROW(polyline.GetDefaultArrowHeadType(2), std::invalid_argument);
  EXPECT_THROW(polyline.SetDefaultArrowHeadType(-1, 4), std::invalid_argument);
}

TEST_F(ArrowHeadBaseTest, KindsAreStoredAsACountAndOneIntegerEach) {
  GmLine line;
  line.SetPoints(0, 0, 1000, 0);
  line.SetArrowHeadType(0, 13);
  line.SetArrowHeadType(1, 99);  // kept as stored, though it draws nothing
  const std::vector<std::uint8_t> bytes = Record(line);
  // The count 2 is in the first byte and 0 in the second. The kinds start two bytes after the
  // figure part, one 32-bit integer each.
  EXPECT_EQ(bytes[kFigurePartSize], 2);
  EXPECT_EQ(bytes[kFigurePartSize + 1], 0);
  EXPECT_EQ(Int32At(bytes, kFigurePartSize + 2), 13);
  EXPECT_EQ(Int32At(bytes, kFigurePartSize + 6), 99);
  const auto read = ReadRecord<GmLine>(bytes);
  EXPECT_EQ(read->GetArrowHeadType(0), 13);
  EXPECT_EQ(read->GetArrowHeadType(1), 99);
}

TEST_F(ArrowHeadBaseTest, FilesBeforeVersion105HaveNoKindsAndGiveKindZero) {
  // Defaults of 4 show that an old record's heads come out as 0, not the defaults.
  GmArrowHeadBase::SharedDefaultArrowHeadTypes() = {4, 4};
  GmLine written;
  written.SetPoints(0, 0, 1000, 0);
  std::vector<std::uint8_t> bytes = Record(written);
  // A version-104 line: four attribute integers, no kinds, then its fields.
  std::vector<std::uint8_t> old(bytes.begin(), bytes.begin() + kFigurePartSize - 4);
  old.insert(old.end(), bytes.end() - 24, bytes.end());
  const auto read = ReadRecord<GmLine>(old, 104);
  EXPECT_EQ(read->GetArrowHeadType(0), 0);
  EXPECT_EQ(read->GetArrowHeadType(1), 0);
  EXPECT_EQ(read->GetLocalEnd(), (GkPoint{500, 0}));
}

TEST_F(ArrowHeadBaseTest, AStoredKindsListOfAnotherLengthNeverChangesTheNumberOfHeads) {
  struct Case {
    std::vector<std::int32_t> stored;
    int head0, head1;
  };
  const Case cases[] = {
      {{5, 6, 7}, 5, 6},  // extra kinds are skipped
      {{9}, 9, 0},        // missing kinds are none
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    // Reset before each case so a head left at 0 proves the missing kind was not taken from the
    // defaults.
    GmArrowHeadBase::SharedDefaultArrowHeadTypes() = {4, 4};
    const auto read = ReadRecord<GmLine>(LineRecordWithKinds(c.stored));
    EXPECT_EQ(read->GetArrowHeadCount(), 2);
    EXPECT_EQ(read->GetArrowHeadType(0), c.head0) << c.stored.size();
    EXPECT_EQ(read->GetArrowHeadType(1), c.head1) << c.stored.size();
  }
}

TEST_F(ArrowHeadBaseTest, AKindsCountBeyondTheDataIsRefusedBeforeReading) {
  std::vector<std::uint8_t> bytes = LineRecordWithKinds({1, 2});
  // After the count there are 8 bytes of kinds and 24 of line fields. A count of 40 needs 160
  // bytes, so the read stops with kEndOfData.
  bytes[kFigurePartSize] = 40;  // 40 kinds would need 160 bytes; 32 are left
  GmLine line;
  EXPECT_EQ(ReadFailure(bytes, line), GkArchiveError::kEndOfData);
}

}  // namespace
