#pragma once
// A fresh model with the figure kinds registered, the shared default arrow
// heads put back after every test, and helpers to write a figure's record
// and read it back.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../common/ModelTest.h"
#include "figures/GmArrowHeadBase.h"
#include "figures/GmFigureKinds.h"
#include "platform/GkArchive.h"

class FigureKindsTest : public ModelTest {
 protected:
  void SetUp() override {
    RegisterFigureKinds();
    savedDefaults_ = GmArrowHeadBase::SharedDefaultArrowHeadTypes();
  }
  void TearDown() override {
    GmArrowHeadBase::SharedDefaultArrowHeadTypes() = savedDefaults_;
    ModelTest::TearDown();
  }

  /// The figure's own record, as a page writes it after the class tag.
  static std::vector<std::uint8_t> Record(GkObject& object) {
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    object.Serialize(ar);
    return stream.Bytes();
  }
  /// A new T read from a record written by a file of the given version.
  template <typename T>
  static std::unique_ptr<T> ReadRecord(const std::vector<std::uint8_t>& bytes, int version = 108) {
    GkMemoryStream stream(bytes);
    GkArchive ar(stream, GkArchive::kLoading);
    ar.SetFileVersion(version);
    auto object = std::make_unique<T>();
    object->Serialize(ar);
    EXPECT_EQ(stream.Remaining(), 0u);
    return object;
  }
  static std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  /// Why reading a record into `into` fails; nothing when it is read.
  static std::optional<GkArchiveError> ReadFailure(const std::vector<std::uint8_t>& bytes, GkObject& into) {
    GkMemoryStream stream(bytes);
    GkArchive ar(stream, GkArchive::kLoading);
    try {
      into.Serialize(ar);
    } catch (const GkArchiveException& e) {
      return e.Cause();
    }
    return std::nullopt;
  }
  /// The side GetSegmentAt answers at a page point, as "(x1,y1)-(x2,y2)",
  /// or "none".
  static std::string SegmentAt(GmFigure& figure, GkPoint p) {
    std::vector<GkPoint> out;
    if (!figure.GetSegmentAt(p.x, p.y, out)) return "none";
    return "(" + std::to_string(out[0].x) + "," + std::to_string(out[0].y) + ")-(" + std::to_string(out[1].x) + "," +
           std::to_string(out[1].y) + ")";
  }
  /// Appends 32-bit integers to a record.
  static void Append(std::vector<std::uint8_t>& bytes, std::initializer_list<std::int32_t> values) {
    for (std::int32_t v : values) {
      const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
      bytes.insert(bytes.end(), p, p + 4);
    }
  }

  /// Where a figure's own fields start: the object part (matrix, last
  /// bounds, transformed flag) and the five attributes.
  static constexpr std::size_t kFigurePartSize = 112;

 private:
  std::array<int, 2> savedDefaults_{};
};
