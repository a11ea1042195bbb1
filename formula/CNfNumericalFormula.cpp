/*
 * Base for constructs built from a fixed list of boxes, tracked in boxes_ in creation order and
 * kept before the end marker. InitConstruct sets the construct up, then has MakeBoxes add the
 * boxes through AddBox and AddSymbol. Cursor moves walk boxes_, skip symbol boxes, use BoxAbove
 * and BoxBelow for vertical moves, and hand off to the parent when no box fits. Layout helpers
 * measure, place and clamp cells. Serialization writes the boxes in order and on loading checks
 * that each box is its own child.
 */
#include "formula/CNfNumericalFormula.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFieldSerialization.h"
#include "formula/CEFontMetrics.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"

const GkClassInfo CNfNumericalFormula::kClassInfo{"CNfNumericalFormula", 100, &CNfContainer::kClassInfo,
                                                  &CNfNumericalFormula::Create};
const GkClassInfo CNfFitContainer::kClassInfo{"CNfFitContainer", 100, &CNfNumericalFormula::kClassInfo,
                                              &CNfFitContainer::Create};

GkObject* CNfNumericalFormula::Create() { return new CNfNumericalFormula; }
GkObject* CNfFitContainer::Create() { return new CNfFitContainer; }

bool CNfNumericalFormula::InitConstruct(int level, int base) {
  // The construct is initialised first, and MakeBoxes runs only if that succeeds.
  return InitBoxAt(level, base) && MakeBoxes(level, base);
}

bool CNfNumericalFormula::InitBox(int level) {
  return InitConstruct(level, CECharacterAttributeManager::GetInstance().GetBaseSize());
}

bool CNfNumericalFormula::InitContent(int size) { return InitConstruct(kBaseLevel, size); }

// The default construct has a single box at the given level.
bool CNfNumericalFormula::MakeBoxes(int level, int base) { return AddBox(level, base) != nullptr; }

int CNfNumericalFormula::BoxAbove(std::size_t) const { return -1; }
int CNfNumericalFormula::BoxBelow(std::size_t) const { return -1; }

CNfContainer* CNfNumericalFormula::AddBox(int level, int base) {
  auto* box = new CNfContainer;
  box->InitBoxAt(level, base);
  // Inserting before the end marker keeps the marker last. Only boxes that were inserted enter
  // boxes_, so getter indices follow the successful adds.
  if (!InsertBeforeEnd(box)) {
    delete box;
    return nullptr;
  }
  boxes_.push_back(box);
  return box;
}

CNfContainer* CNfNumericalFormula::AddSymbol(int level, int base, std::string_view face, std::string_view text) {
  auto* symbol = new CNfSymbol;
  if (!symbol->InitSymbolAt(level, base, face, text) || !InsertBeforeEnd(symbol)) {
    delete symbol;
    return nullptr;
  }
  boxes_.push_back(symbol);
  return symbol;
}

int CNfNumericalFormula::IndexOf(const CEPart* child) const {
  const auto found = std::find(boxes_.begin(), boxes_.end(), child);
  // Children that are not boxes, such as the end marker, give −1.
  return found == boxes_.end() ? -1 : static_cast<int>(found - boxes_.begin());
}

bool CNfNumericalFormula::IsFixedChild(const CEPart& child) const {
  return IndexOf(&child) >= 0 || CNfContainer::IsFixedChild(child);
}

bool CNfNumericalFormula::IsEditableBox(const CNfContainer& box) const {
  // Symbols hold the construct's signs, so the cursor never enters them.
  return dynamic_cast<const CNfSymbol*>(&box) == nullptr;
}

CEPart* CNfNumericalFormula::EditableFrom(int index, int step, bool atEnd) const {
  for (int i = index; i >= 0 && i < static_cast<int>(boxes_.size()); i += step) {
    // Example: for the integral's boxes upper, sign, lower and integrand, moving right from box 0
    // starts at 1, skips the sign and lands in the lower limit.
    if (IsEditableBox(*boxes_[i])) return atEnd ? boxes_[i]->GetLastEditablePart() : boxes_[i]->GetFirstEditablePart();
  }
  return nullptr;
}

CEPart* CNfNumericalFormula::GetFirstEditablePart() { return EditableFrom(0, 1, false); }

CEPart* CNfNumericalFormula::GetLastEditablePart() {
  return EditableFrom(static_cast<int>(boxes_.size()) - 1, -1, true);
}

CEPart* CNfNumericalFormula::GetPartBefore(CEPart* child) {
  const int index = IndexOf(child);
  if (index >= 0) {
    // If no editable box lies before the child, the parent is asked for the place before the whole
    // construct.
    if (CEPart* place = EditableFrom(index - 1, -1, true)) return place;
  }
  return GetParent() != nullptr ? GetParent()->GetPartBefore(this) : nullptr;
}

CEPart* CNfNumericalFormula::GetPartAfter(CEPart* child) {
  const int index = IndexOf(child);
  if (index >= 0) {
    if (CEPart* place = EditableFrom(index + 1, 1, false)) return place;
  }
  return GetParent() != nullptr ? GetParent()->GetPartAfter(this) : nullptr;
}

CEPart* CNfNumericalFormula::GetPartAbove(CEPart* child) {
  const int index = IndexOf(child);
  const int above = index >= 0 ? BoxAbove(static_cast<std::size_t>(index)) : -1;
  // The subclass maps indices; for the integral, box 2 (lower) maps to 0 (upper).
  if (above >= 0) return boxes_[above]->GetFirstEditablePart();
  return GetParent() != nullptr ? GetParent()->GetPartAbove(this) : nullptr;
}

CEPart* CNfNumericalFormula::GetPartBelow(CEPart* child) {
  const int index = IndexOf(child);
  const int below = index >= 0 ? BoxBelow(static_cast<std::size_t>(index)) : -1;
  if (below >= 0) return boxes_[below]->GetFirstEditablePart();
  return GetParent() != nullptr ? GetParent()->GetPartBelow(this) : nullptr;
}

CEPart* CNfNumericalFormula::GetEditTarget(int) {
  for (CNfContainer* box : boxes_) {
    if (IsEditableBox(*box)) return box;
  }
  // The construct itself is the target only when every box is a symbol or there are none.
  return this;
}

void CNfNumericalFormula::MeasureChildren(CEFontMetrics& metrics) {
  ForEachChild([&metrics](CEPart& child) { child.Measure(metrics); });
  // The end marker is given an empty rectangle.
  if (CEPart* end = GetEndMarker()) PlaceChild(*end, {});
}

GkRect CNfNumericalFormula::Cell(long long left, long long top, long long width, long long height) {
  // Each edge is computed in 64 bits and clamped separately, so a huge width cannot wrap the right
  // edge.
  return {GkClampToInt(left), GkClampToInt(top), GkClampToInt(left + width), GkClampToInt(top + height)};
}

void CNfNumericalFormula::MoveBoxesBelowTop() {
  long long top = 0;
  // top starts at 0, so only negative tops cause a shift. A lowest top of −40 moves every box down
  // 40, and the end marker stays where it is.
  for (const CNfContainer* box : boxes_) top = std::min<long long>(top, box->GetCellRect().top);
  if (top == 0) return;
  for (CNfContainer* box : boxes_) {
    GkRect cell = box->GetCellRect();
    PlaceChild(*box, Cell(cell.left, cell.top - top, 0LL + cell.right - cell.left, 0LL + cell.bottom - cell.top));
  }
}

void CNfNumericalFormula::SetSizeFromBoxes(int ascent) {
  long long right = 0;
  long long bottom = 0;
  for (const CNfContainer* box : boxes_) {
    // The size runs from the origin to the farthest right and bottom cell edges, so a construct
    // with no boxes gets 0×0.
    right = std::max<long long>(right, box->GetCellRect().right);
    bottom = std::max<long long>(bottom, box->GetCellRect().bottom);
  }
  SetGlyphBox({0, ascent, GkClampToInt(right), GkClampToInt(bottom)});
}

GkRect CNfNumericalFormula::PageRect() const {
  const GkPoint frame = GetFrameOrigin();
  // The origin is added to the frame's origin in 64 bits and clamped once.
  const long long left = 0LL + frame.x + GetOrigin().x;
  const long long top = 0LL + frame.y + GetOrigin().y;
  return {GkClampToInt(left), GkClampToInt(top), GkClampToInt(left + GetGlyphBox().width),
          GkClampToInt(top + GetGlyphBox().height)};
}

const CEFontInfo& CNfNumericalFormula::ConstructFont(CEFontMetrics& metrics) const {
  const CEEoc* end = GetEndMarker();
  const CECharacterAttribute* attribute = end != nullptr ? end->GetAttribute() : nullptr;
  // The construct's font is the end marker's attribute, or the manager's default when there is
  // none.
  return attribute != nullptr ? metrics.Select(*attribute)
                              : metrics.Select(*CECharacterAttributeManager::GetInstance().GetDefaultAttribute());
}

void CNfNumericalFormula::LayoutRows(CEFontMetrics& metrics) {
  MeasureChildren(metrics);
  // Without boxes the plain container layout applies.
  if (boxes_.empty()) return CNfContainer::LayoutRows(metrics);
  const CEGlyphBox& box = Measured(0);
  PlaceChild(*boxes_[0], {0, 0, box.width, box.height});
  SetSizeFromBoxes(box.ascent);
}

CNfContainer* CNfNumericalFormula::ReadBox(GkArchive& ar, const std::vector<CNfContainer*>& read) {
  auto* box = static_cast<CNfContainer*>(ar.ReadObject(&CNfContainer::kClassInfo));
  // A null object, a box with another parent, or one read twice is refused, so boxes_ can only
  // hold this construct's own children.
  if (box == nullptr || box->GetParent() != this || std::find(read.begin(), read.end(), box) != read.end()) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a construct box that is not its own");
  }
  return box;
}

void CNfNumericalFormula::TakeBoxes(std::vector<CNfContainer*> read) {
  // The children must be exactly the boxes plus the end marker.
  if (GetChildCount() != read.size() + 1) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a construct child that is not a box");
  }
  boxes_ = std::move(read);
}

void CNfNumericalFormula::SerializeFields(GkArchive& ar) {
  CNfContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    for (CNfContainer* box : boxes_) ar.WriteObject(box);
    return;
  }
  std::vector<CNfContainer*> read;
  // Loading reads exactly StoredBoxCount boxes; storing writes whatever boxes_ holds.
  for (std::size_t i = 0; i < StoredBoxCount(); ++i) read.push_back(ReadBox(ar, read));
  TakeBoxes(std::move(read));
}

void CNfNumericalFormula::SerializeCounted(GkArchive& ar, std::size_t fixed, int least, int most) {
  CNfContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    for (std::size_t i = 0; i < fixed && i < boxes_.size(); ++i) ar.WriteObject(boxes_[i]);
    // Example: fixed 1 with 4 boxes writes one box, the count 3, then three boxes. Fewer boxes
    // than fixed writes a count of 0.
    ar << static_cast<std::int32_t>(boxes_.size() - std::min(fixed, boxes_.size()));
    for (std::size_t i = fixed; i < boxes_.size(); ++i) ar.WriteObject(boxes_[i]);
    return;
  }
  std::vector<CNfContainer*> read;
  for (std::size_t i = 0; i < fixed; ++i) read.push_back(ReadBox(ar, read));
  std::int32_t rows = 0;
  ar >> rows;
  // The rows are children already read, so the count is bounded by them.
  if (rows < least || rows > most || GetChildCount() != fixed + rows + 1) {
    throw GkArchiveException(GkArchiveError::kBadValue, "a row count that does not match the rows");
  }
  for (std::int32_t i = 0; i < rows; ++i) read.push_back(ReadBox(ar, read));
  TakeBoxes(std::move(read));
}

std::vector<GkPoint> CNfNumericalFormula::ArcPoints(const GkRect& box, GkPoint from, GkPoint to) {
  constexpr int kSteps = 48;
  const double cx = (0.0 + box.left + box.right) / 2;
  const double cy = (0.0 + box.top + box.bottom) / 2;
  const double rx = (0.0 + box.right - box.left) / 2;
  const double ry = (0.0 + box.bottom - box.top) / 2;
  // The parameter where the ray through p meets the ellipse, y upward.
  const auto parameter = [&](GkPoint p) { return std::atan2(rx * (cy - p.y), ry * (p.x - cx)); };
  const double start = parameter(from);
  double end = parameter(to);
  // The arc always runs the same way. Equal start and end points give the full ellipse, 49 points
  // in all.
  if (end <= start) end += 2 * std::numbers::pi;
  std::vector<GkPoint> points;
  points.reserve(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const double t = start + (end - start) * i / kSteps;
    points.push_back({GkToInt(cx + rx * std::cos(t)), GkToInt(cy - ry * std::sin(t))});
  }
  return points;
}

void CNfFitContainer::RefreshBase() {
  // The element that holds the construct: a formula element whose content
  // it is, else the construct itself standing in a row.
  const auto* formula = dynamic_cast<const CENumericalFormula*>(GetParent());
  const CEPart* holder = formula != nullptr && formula->GetContent() == this ? static_cast<const CEPart*>(formula)
                                                                              : this;
  // A pre-script looks to the next element, any other script to the previous one.
  base_ = IsPreScript() ? holder->GetNext() : holder->GetPrevious();
  // An end marker is not a base.
  if (base_ != nullptr && CEIsEndMarker(*base_)) base_ = nullptr;
}

void CNfFitContainer::SerializeFields(GkArchive& ar) {
  CNfNumericalFormula::SerializeFields(ar);
  // The boxes come first, then the side.
  CESerializeInt32(ar, side_);
}

// The default builds no expression; CNfMark overrides this to use its content.
bool CNfNumericalFormula::BuildExpression(CMExContainer&) const { return false; }
