#pragma once
// The one registry of character attributes: equal attributes are one
// object, so characters compare fonts by pointer and a formula holds few
// fonts however long it is. It also knows the faces characters are made
// in, the size ladder constructs size their boxes by, and a few layout
// numbers.

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "formula/CECharacterAttribute.h"
#include "support/GkSingleton.h"

class CECharacterAttributeManager : public GkSingleton<CECharacterAttributeManager> {
 public:
  /// How many font roles there are (GetRoleFace).
  static constexpr int kRoleCount = 13;
  /// How many vertical-writing faces there are (GetVerticalFace).
  static constexpr int kVerticalFaceCount = 4;
  /// The rungs of the size ladder of a base size b.
  enum Rung {
    kBaseRung,                // b
    kScriptRung,              // b × 60 ÷ 100
    kEnlargedRung,            // b × 130 ÷ 120
    kLargeOperatorRung,       // b × 220 ÷ 120
    kScriptTenthsRung,        // the three above rounded to a multiple of 10
    kEnlargedTenthsRung,
    kLargeOperatorTenthsRung,
    kRungCount
  };

  CECharacterAttributeManager() = default;
  CECharacterAttributeManager(const CECharacterAttributeManager&) = delete;
  CECharacterAttributeManager& operator=(const CECharacterAttributeManager&) = delete;

  /// The registered attribute with these values (the face compared as
  /// bytes), registered now when there is none yet.
  const CECharacterAttribute* GetAttribute(std::string_view face, int size, int bold, int italic);
  /// The attribute of the first role's face at the default size, upright:
  /// what a character gets when nothing else is said.
  const CECharacterAttribute* GetDefaultAttribute();
  /// The registered attribute equal to attribute but for one value.
  const CECharacterAttribute* WithFace(const CECharacterAttribute& attribute, std::string_view face);
  const CECharacterAttribute* WithSize(const CECharacterAttribute& attribute, int size);
  const CECharacterAttribute* WithBold(const CECharacterAttribute& attribute, int bold);
  const CECharacterAttribute* WithItalic(const CECharacterAttribute& attribute, int italic);
  /// How many attributes are registered.
  std::size_t GetRegisteredCount() const { return registered_.size(); }

  /// Takes an attribute read from data into the discard list: characters
  /// intern it by value, and it stays alive for later references of the
  /// same data until ReleaseDiscarded.
  void Adopt(CECharacterAttribute* read);
  /// Deletes the discarded attributes. Only when no archive that read
  /// formulas is still being read: before a document is read, after a
  /// clipboard read.
  void ReleaseDiscarded();
  std::size_t GetDiscardedCount() const { return discarded_.size(); }

  /// The face of font role 0 … 12 characters are made in; empty outside.
  static std::string_view GetRoleFace(int role);
  /// The vertical-writing faces 0 … 3; empty outside.
  static std::string_view GetVerticalFace(int index);

  /// The base size of new characters and constructs (tenths of a point);
  /// the formula-editing tool sets it while active.
  int GetBaseSize() const { return baseSize_; }
  void SetBaseSize(int size) { baseSize_ = size; }
  /// A rung of the size ladder of base; the values saturate at the int
  /// range, so stored sizes of any value are safe.
  static int LadderSize(int base, Rung rung);
  /// Maps size, a rung of the ladder of base from, to the same rung of the
  /// ladder of base to (plain rungs matched first); other sizes are kept.
  static int RescaleSize(int from, int to, int size);

  /// The four layout numbers 150, 60, 50, 150 (index 0 … 3; 0 outside).
  static int GetLayoutNumber(int index);

 private:
  using Key = std::tuple<std::string, int, int, int>;

  std::map<Key, std::unique_ptr<CECharacterAttribute>, std::less<>> registered_;
  std::vector<std::unique_ptr<CECharacterAttribute>> discarded_;
  int baseSize_ = CECharacterAttribute::kDefaultSize;
};
