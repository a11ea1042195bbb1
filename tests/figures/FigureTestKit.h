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

  /// The 32-bit integers of a record from offset on (a whole number of them).
  static std::vector<std::int32_t> Int32sFrom(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::vector<std::int32_t> values;
    for (std::size_t at = offset; at + 4 <= bytes.size(); at += 4) values.push_back(Int32At(bytes, at));
    return values;
  }
  /// The record with count bytes at offset taken out (an older layout).
  static std::vector<std::uint8_t> Without(std::vector<std::uint8_t> bytes, std::size_t offset, std::size_t count) {
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
    return bytes;
  }
  /// Every prefix of a record (and the record with its last byte cut) is
  /// refused with an archive error rather than read or crashed on.
  template <typename T>
  static void ExpectEveryPrefixRefused(const std::vector<std::uint8_t>& bytes, int version = 108) {
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      GkMemoryStream stream(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)));
      GkArchive ar(stream, GkArchive::kLoading);
      ar.SetFileVersion(version);
      T into;
      EXPECT_THROW(into.Serialize(ar), GkArchiveException) << "prefix of " << n << " bytes";
    }
  }

  /// Where a figure's own fields start: the object part (matrix, last
  /// bounds, transformed flag) and the five attributes; before version 105
  /// the fill pattern is missing.
  static constexpr std::size_t kFigurePartSize = 112;
  static constexpr std::size_t kFillPatternOffset = 108;

 private:
  std::array<int, 2> savedDefaults_{};
};
