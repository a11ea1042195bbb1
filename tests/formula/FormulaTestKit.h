#pragma once
// What the formula tests share: a fixture that registers the classes and
// leaves the program's formula state as it found it, element makers, and
// archive helpers, including a forger that writes any bytes under a real
// class record to build damaged data.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainerLine.h"
#include "formula/CEFormulaClasses.h"
#include "formula/CEFormulaSettings.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"
#include "platform/GkArchive.h"

/// The bytes of a reference to object (class record and data).
inline std::vector<std::uint8_t> Write(const GkObject* object) {
  GkMemoryStream stream;
  GkArchive ar(stream, GkArchive::kStoring);
  ar.WriteObject(object);
  return stream.Bytes();
}

/// Reads one reference of class T; the caller owns it.
template <typename T>
std::unique_ptr<T> Read(const std::vector<std::uint8_t>& bytes, int version = GkArchive::kCurrentFileVersion) {
  GkMemoryStream stream(bytes);
  GkArchive ar(stream, GkArchive::kLoading);
  ar.SetFileVersion(version);
  return std::unique_ptr<T>(static_cast<T*>(ar.ReadObject(&T::kClassInfo)));
}

/// Written, read back as T.
template <typename T>
std::unique_ptr<T> RoundTrip(const T& object) {
  return Read<T>(Write(&object));
}

class FormulaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFormulaClasses();
    CEFormulaSettings::Program() = CEFormulaSettings{};
  }
  void TearDown() override {
    CEFormulaSettings::Program() = CEFormulaSettings{};
    // Every element of a test is gone by now; the attributes go too.
    CECharacterAttributeManager::DestroyInstance();
  }

  static CECharacterAttributeManager& Attributes() { return CECharacterAttributeManager::GetInstance(); }
  static const CECharacterAttribute* Attribute(std::string_view face, int size = 105, int bold = 0, int italic = 0) {
    return Attributes().GetAttribute(face, size, bold, italic);
  }

  /// A formula character of the row with the code.
  static std::unique_ptr<CNfCharacter> Symbol(int code, int size = 105) {
    return std::unique_ptr<CNfCharacter>(CNfCharacter::Make(code, size));
  }
  /// A plain character of bytes in attribute.
  static std::unique_ptr<CECharacter> Plain(std::string_view bytes, const CECharacterAttribute* attribute = nullptr) {
    auto character = std::make_unique<CECharacter>();
    character->SetText(bytes, attribute);
    return character;
  }
  /// A special character (space, tab, line break, string) in the default attribute.
  template <typename T>
  static std::unique_ptr<T> Special() {
    auto character = std::make_unique<T>();
    character->InitSpecial(nullptr);
    return character;
  }
  /// A container of class T with its end marker.
  template <typename T = CEHorizontalContainer>
  static std::unique_ptr<T> Box() {
    auto box = std::make_unique<T>();
    box->AppendEndMarker(nullptr);
    return box;
  }
  /// Appends each element in order; the box owns them.
  template <typename... Elements>
  static void Fill(CEContainer& box, Elements&&... elements) {
    (Append(box, elements.release()), ...);
  }
  static void Append(CEContainer& box, CEPart* element) { EXPECT_TRUE(box.AppendChild(element)); }
  /// The children, first to last.
  static std::vector<CEPart*> Children(const CEContainer& box) {
    std::vector<CEPart*> children;
    box.ForEachChild([&](CEPart& child) { children.push_back(&child); });
    return children;
  }
  static std::string Text(const CEPart& element) {
    std::string text;
    element.GetText(text);
    return text;
  }

};

/// An object that writes whatever it is told under a real class record,
/// so the reader meets data no element would write.
class Forged : public GkObject {
 public:
  Forged(const GkClassInfo& cls, std::function<void(GkArchive&)> write) : cls_(cls), write_(std::move(write)) {}
  const GkClassInfo& GetClassInfo() const override { return cls_; }
  void Serialize(GkArchive& ar) override { write_(ar); }

 private:
  const GkClassInfo& cls_;
  std::function<void(GkArchive&)> write_;
};

/// The fields every element stores, with default values.
inline void WritePartFields(GkArchive& ar) {
  ar << std::int32_t{1};
  for (int i = 0; i < 8; ++i) ar << std::int32_t{0};
  ar << std::int32_t{1};
}

inline void WriteList(GkArchive& ar, const std::vector<const GkObject*>& objects) {
  std::vector<GkObject*> list;
  for (const GkObject* object : objects) list.push_back(const_cast<GkObject*>(object));
  ar.WriteObjectList(list);
}

/// A row container written with whatever line records, children and first
/// line record it is given (set them after making it, to refer to itself).
class ForgedRow : public GkObject {
 public:
  std::vector<const GkObject*> lines;
  std::vector<const GkObject*> children;
  const GkObject* firstLine = nullptr;

  const GkClassInfo& GetClassInfo() const override { return CEHorizontalContainer::kClassInfo; }
  void Serialize(GkArchive& ar) override {
    WritePartFields(ar);
    WriteList(ar, lines);
    WriteList(ar, children);
    ar.WriteObject(firstLine);
    ar << std::int32_t{0} << std::int32_t{0};
  }
};

/// A line record written with whatever references it is given.
class ForgedLine : public GkObject {
 public:
  const GkObject* container = nullptr;
  const GkObject* first = nullptr;
  const GkObject* previous = nullptr;
  const GkObject* next = nullptr;

  const GkClassInfo& GetClassInfo() const override { return CEContainerLine::kClassInfo; }
  void Serialize(GkArchive& ar) override {
    for (const GkObject* reference : {container, first, previous, next}) ar.WriteObject(reference);
    ar << std::int32_t{0} << std::int32_t{0};
  }
};

/// Little-endian bytes of an int32.
inline std::vector<std::uint8_t> Le32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}

/// Concatenates byte pieces: vectors, and strings taken as their bytes.
class ByteList {
 public:
  ByteList& operator<<(const std::vector<std::uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  ByteList& operator<<(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  ByteList& operator<<(std::initializer_list<std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
