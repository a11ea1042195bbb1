/*
 * Keeps one maker per content kind in a table indexed by the enum's value; registering overwrites
 * that slot, and making calls it when one is set.
 */
#include "formula/CEContentMakers.h"

#include <array>
#include <cstddef>

namespace {

std::array<CEContentMaker, static_cast<std::size_t>(CEContentKind::kCount)>& Makers() {
  static std::array<CEContentMaker, static_cast<std::size_t>(CEContentKind::kCount)> makers{};
  return makers;
}

// Relies on the enum running from kNumericalFormula to kCount without gaps; kCount itself, or any
// cast value outside that range, is ignored.
bool Known(CEContentKind kind) { return kind >= CEContentKind::kNumericalFormula && kind < CEContentKind::kCount; }

}  // namespace

void CERegisterContentMaker(CEContentKind kind, CEContentMaker maker) {
  if (Known(kind)) Makers()[static_cast<std::size_t>(kind)] = maker;
}

CEPartContainer* CEMakeContent(CEContentKind kind, const CEContentRequest& request) {
  if (!Known(kind)) return nullptr;
  const CEContentMaker maker = Makers()[static_cast<std::size_t>(kind)];
  return maker != nullptr ? maker(request) : nullptr;
}
