/*
 * Keeps a figure's arrow heads in a vector sized once by the constructor, plus one two-entry
 * default array that new figures and TakeDefaultHeadTypes copy kinds from. Every indexed access
 * goes through CheckIndex, which throws std::invalid_argument. Reading sets every head from the
 * stored kinds, padding with kNone and skipping extras, so the head count never changes.
 * DrawEndHeads and UniteEndHeadRects put head 0 at the first point and head 1 at the last,
 * fetching each head through GetArrowHead so it carries the current line width.
 */
#include "figures/GmArrowHeadBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/GkArchive.h"

const GkClassInfo GmArrowHeadBase::kClassInfo{"GmArrowHeadBase", 100, &GmFigure::kClassInfo, nullptr};

namespace {

/// The version from which figures store their heads' kinds.
constexpr int kArrowHeadVersion = 105;

}  // namespace

// A function-local static is built on the first call and then shared by every caller; the returned
// reference stays valid for the program's life.
std::array<int, 2>& GmArrowHeadBase::SharedDefaultArrowHeadTypes() {
  static std::array<int, 2> defaults{GmArrowHead::kNone, GmArrowHead::kNone};
  return defaults;
}

// The head count is the span's size, so an empty span gives a figure with no heads.
GmArrowHeadBase::GmArrowHeadBase(std::span<const int> defaults) : heads_(defaults.size()) {
  // No Update here: the figure has no geometry yet, and a figure being
  // made must not be announced to the model's listeners.
  for (std::size_t i = 0; i < defaults.size(); ++i) heads_[i].SetType(defaults[i]);
}

void GmArrowHeadBase::CheckIndex(int i, std::size_t count) {
  // Negative indexes are rejected before the cast to std::size_t.
  if (i < 0 || static_cast<std::size_t>(i) >= count) {
    throw std::invalid_argument("arrow head index " + std::to_string(i) + " out of range");
  }
}

void GmArrowHeadBase::Serialize(GkArchive& ar) {
  GmFigure::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<std::uint32_t>(heads_.size()));
    for (const GmArrowHead& head : heads_) ar << static_cast<std::int32_t>(head.GetType());
    return;
  }
  std::vector<std::int32_t> kinds;
  // In older files nothing is read, so kinds stays empty and the loop below gives every head
  // kNone.
  if (ar.GetFileVersion() >= kArrowHeadVersion) {
    const std::uint32_t count = ar.ReadCount();
    // Each kind takes four bytes, so a count beyond Remaining()/4 cannot be backed by the data; it
    // is rejected before resize allocates. With 10 bytes left, at most 2 kinds pass.
    if (count > ar.Stream().Remaining() / 4) throw GkArchiveException(GkArchiveError::kEndOfData, "arrow head kinds");
    kinds.resize(count);
    for (std::int32_t& kind : kinds) ar >> kind;
  }
  // With 2 heads, a stored list of 3 drops the third kind, and a list of 1 leaves head 1 as kNone.
  for (std::size_t i = 0; i < heads_.size(); ++i) heads_[i].SetType(i < kinds.size() ? kinds[i] : GmArrowHead::kNone);
}

void GmArrowHeadBase::TakeDefaultHeadTypes() {
  // With the shared array of two defaults, a figure with more than two heads throws here at index
  // 2.
  for (std::size_t i = 0; i < heads_.size(); ++i) heads_[i].SetType(GetDefaultArrowHeadType(static_cast<int>(i)));
}

bool GmArrowHeadBase::SetArrowHeadType(int i, int kind) {
  CheckIndex(i, heads_.size());
  heads_[static_cast<std::size_t>(i)].SetType(kind);
  Update();
  return true;
}

GmArrowHead* GmArrowHeadBase::GetArrowHead(int i) {
  CheckIndex(i, heads_.size());
  // A figure without a line width keeps the nominal width; GetLineWidth writes through the
  // pointer.
  int width = GmArrowHead::kNominalLineWidth;
  if (HasLineWidth()) GetLineWidth(&width);
  GmArrowHead* head = &heads_[static_cast<std::size_t>(i)];
  // The width is stored on each call, so drawing and measuring use the width the figure has now.
  head->SetLineWidth(width);
  return head;
}

int GmArrowHeadBase::GetArrowHeadType(int i) const {
  CheckIndex(i, heads_.size());
  return heads_[static_cast<std::size_t>(i)].GetType();
}

int GmArrowHeadBase::GetDefaultArrowHeadType(int i) {
  CheckIndex(i, SharedDefaultArrowHeadTypes().size());
  return SharedDefaultArrowHeadTypes()[static_cast<std::size_t>(i)];
}

void GmArrowHeadBase::SetDefaultArrowHeadType(int i, int kind) {
  CheckIndex(i, SharedDefaultArrowHeadTypes().size());
  SharedDefaultArrowHeadTypes()[static_cast<std::size_t>(i)] = kind;
}

void GmArrowHeadBase::DrawEndHeads(GkSurface* surface, const std::vector<GkPoint>& points) {
  if (points.size() < 2) return;
  const GkPoint& first = points[0];
  const GkPoint& second = points[1];
  const GkPoint& beforeLast = points[points.size() - 2];
  const GkPoint& last = points.back();
  // The head's direction runs from the second point to the first, so its tip sits on the first
  // point.
  GetArrowHead(0)->Draw(surface, second.x, second.y, first.x, first.y);
  GetArrowHead(1)->Draw(surface, beforeLast.x, beforeLast.y, last.x, last.y);
}

namespace {

/// Grows bounds to hold r. Unlike a rectangle union, a flat rectangle (the
/// ends of a horizontal or vertical line) still counts: a hairline or a
/// line with one head must not lose the rest of its length.
void Include(GkRect& bounds, GkRect r) {
  r.NormalizeRect();
  bounds.NormalizeRect();
  // A flat rectangle still widens the bounds: bounds {0,0,10,0} and r {20,0,20,5} give {0,0,20,5}.
  bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
            std::max(bounds.bottom, r.bottom)};
}

}  // namespace

void GmArrowHeadBase::UniteEndHeadRects(GkRect& bounds, const std::vector<GkPoint>& points, bool firstReplaces) {
  if (points.size() < 2) return;
  const GkPoint& first = points[0];
  const GkPoint& second = points[1];
  const GkPoint& beforeLast = points[points.size() - 2];
  const GkPoint& last = points.back();
  const GkRect head0 = GetArrowHead(0)->GetHeadRect(second.x, second.y, first.x, first.y);
  if (firstReplaces) {
    // Replacing lets the caller start the bounds from head 0 instead of growing a previous
    // rectangle.
    bounds = head0;
  } else {
    Include(bounds, head0);
  }
  Include(bounds, GetArrowHead(1)->GetHeadRect(beforeLast.x, beforeLast.y, last.x, last.y));
}
