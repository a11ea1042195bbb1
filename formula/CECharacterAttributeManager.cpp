/*
 * Interns character attributes in a map keyed by face, size, bold and italic, so GetAttribute and
 * the With* variants return one shared object per set of values. Attributes read from archives go
 * to a separate list until ReleaseDiscarded deletes them. Both lists own their objects through
 * unique_ptr and set managed_. The static helpers index fixed face tables and compute size-ladder
 * rungs in 64 bits, saturated to int.
 */
#include "formula/CECharacterAttributeManager.h"

#include <climits>
#include <cstdint>

#include "formula/CEFaces.h"

namespace {

constexpr std::array<std::string_view, CECharacterAttributeManager::kRoleCount> kRoleFaces{
    CEFaces::kRoman,   CEFaces::kMincho, CEFaces::kRoman,  CEFaces::kRoman,       CEFaces::kSymbol,
    CEFaces::kSymbol,  CEFaces::kKigou1, CEFaces::kRoman,  CEFaces::kRoman,       CEFaces::kKigou1,
    CEFaces::kRomanItalic, CEFaces::kKigou2, CEFaces::kRoman,
};

constexpr std::array<std::string_view, CECharacterAttributeManager::kVerticalFaceCount> kVerticalFaces{
    CEFaces::kVerticalMincho, CEFaces::kVerticalMincho, CEFaces::kVerticalMincho, CEFaces::kVerticalPMincho};

constexpr std::array<int, 4> kLayoutNumbers{150, 60, 50, 150};

// Clamps into int. Any int times 220 fits in 64 bits, so only the final quotient can leave the
// range, as for base INT_MAX on the large-operator rung.
int Saturate(std::int64_t v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// Half away from zero, to a multiple of 10.
std::int64_t RoundToTens(std::int64_t v) { return v < 0 ? -((-v + 5) / 10 * 10) : (v + 5) / 10 * 10; }

}  // namespace

const CECharacterAttribute* CECharacterAttributeManager::GetAttribute(std::string_view face, int size, int bold,
                                                                         int italic) {
  // The key copies face into a std::string, so bytes compare exactly. Entries are only added,
  // never erased, and map nodes do not move, so a returned pointer stays valid while the manager
  // lives.
  Key key{std::string(face), size, bold, italic};
  auto it = registered_.find(key);
  if (it == registered_.end()) {
    auto attribute = std::make_unique<CECharacterAttribute>(face, size, bold, italic);
    // Marked managed so DeleteUnclaimed never deletes an object the map owns.
    attribute->managed_ = true;
    it = registered_.emplace(std::move(key), std::move(attribute)).first;
  }
  return it->second.get();
}

const CECharacterAttribute* CECharacterAttributeManager::GetDefaultAttribute() {
  return GetAttribute(GetRoleFace(0), CECharacterAttribute::kDefaultSize, 0, 0);
}

const CECharacterAttribute* CECharacterAttributeManager::WithFace(const CECharacterAttribute& a, std::string_view face) {
  return GetAttribute(face, a.GetSize(), a.GetBold(), a.GetItalic());
}

const CECharacterAttribute* CECharacterAttributeManager::WithSize(const CECharacterAttribute& a, int size) {
  return GetAttribute(a.GetFace(), size, a.GetBold(), a.GetItalic());
}

const CECharacterAttribute* CECharacterAttributeManager::WithBold(const CECharacterAttribute& a, int bold) {
  return GetAttribute(a.GetFace(), a.GetSize(), bold, a.GetItalic());
}

const CECharacterAttribute* CECharacterAttributeManager::WithItalic(const CECharacterAttribute& a, int italic) {
  return GetAttribute(a.GetFace(), a.GetSize(), a.GetBold(), italic);
}

void CECharacterAttributeManager::Adopt(CECharacterAttribute* read) {
  // An attribute already managed, whether registered or adopted before, is skipped, so no object
  // gets two owners.
  if (read == nullptr || read->managed_) return;
  read->managed_ = true;
  discarded_.emplace_back(read);
}

void CECharacterAttributeManager::ReleaseDiscarded() { discarded_.clear(); }

std::string_view CECharacterAttributeManager::GetRoleFace(int role) {
  return role >= 0 && role < kRoleCount ? kRoleFaces[static_cast<std::size_t>(role)] : std::string_view{};
}

std::string_view CECharacterAttributeManager::GetVerticalFace(int index) {
  return index >= 0 && index < kVerticalFaceCount ? kVerticalFaces[static_cast<std::size_t>(index)]
                                                  : std::string_view{};
}

int CECharacterAttributeManager::LadderSize(int base, Rung rung) {
  // Rungs truncate toward zero. Base 105 gives 63 on the script rung, 13650 / 120 = 113 on the
  // enlarged rung and 23100 / 120 = 192 on the large-operator rung.
  const std::int64_t b = base;
  switch (rung) {
    case kBaseRung:
      return base;
    case kScriptRung:
      return Saturate(b * 60 / 100);
    case kEnlargedRung:
      return Saturate(b * 130 / 120);
    case kLargeOperatorRung:
      return Saturate(b * 220 / 120);
    case kScriptTenthsRung:
      // The tenths rungs round the truncated value: 63 becomes 60, 192 becomes 190, and -65
      // becomes -70.
      return Saturate(RoundToTens(b * 60 / 100));
    case kEnlargedTenthsRung:
      return Saturate(RoundToTens(b * 130 / 120));
    case kLargeOperatorTenthsRung:
      return Saturate(RoundToTens(b * 220 / 120));
    case kRungCount:
      break;
  }
  return base;
}

int CECharacterAttributeManager::RescaleSize(int from, int to, int size) {
  for (int r = kBaseRung; r < kRungCount; ++r) {
    const auto rung = static_cast<Rung>(r);
    // The first matching rung wins, so a plain rung is chosen where it equals a tenths rung.
    // Rescaling 63 from base 105 to base 120 matches the script rung and gives 72.
    if (LadderSize(from, rung) == size) return LadderSize(to, rung);
  }
  return size;
}

int CECharacterAttributeManager::GetLayoutNumber(int index) {
  return index >= 0 && index < static_cast<int>(kLayoutNumbers.size()) ? kLayoutNumbers[static_cast<std::size_t>(index)]
                                                                       : 0;
}
