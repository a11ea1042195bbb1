/*
 * Lays out a container's children in lines, owns the line records it uses, and moves the caret
 * between those lines. Layout measures every child and splits the children into lines after each
 * line break. It then reuses, adds or deletes line records to match: the first record is kept in
 * firstLine_, the rest in the container's line list. Each child's cell is placed along its line:
 * rows run across and downward, columns run downward and from right to left. A child that is
 * itself a part container takes its origin from that placement, and a container whose parent is
 * not a part container turns its glyph size plus origin_ into its own cell.
 */
#include "formula/CEPartContainer.h"

#include <algorithm>
#include <cstdint>

#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainerLine.h"
#include "formula/CEFieldSerialization.h"
#include "formula/CEFormulaSettings.h"
#include "formula/CEReadSession.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

// Each record names its class, links to its base class's record and to the factory defined below.
const GkClassInfo CEPartContainer::kClassInfo{"CEPartContainer", 100, &CEContainer::kClassInfo,
                                              &CEPartContainer::Create};
const GkClassInfo CEHorizontalContainer::kClassInfo{"CEHorizontalContainer", 100, &CEPartContainer::kClassInfo,
                                                    &CEHorizontalContainer::Create};
const GkClassInfo CEVerticalContainer::kClassInfo{"CEVerticalContainer", 100, &CEPartContainer::kClassInfo,
                                                  &CEVerticalContainer::Create};

GkObject* CEPartContainer::Create() { return new CEPartContainer; }
GkObject* CEHorizontalContainer::Create() { return new CEHorizontalContainer; }
GkObject* CEVerticalContainer::Create() { return new CEVerticalContainer; }

namespace {

// Origins read from files can be anything.
int SaturatingAdd(int a, int b) { return GkClampToInt(std::int64_t{a} + b); }

// Kinds of elements layout treats apart.
bool IsTab(const CEPart& e) { return e.GetPartType() == 1 && e.GetPartSubType() == 2; }
bool IsOrnament(const CEPart& e) { return e.GetPartType() == 15; }

// A place the caret may stand before.
bool IsCaretPlace(const CEPart& e) { return e.GetRealFlag() == 1 || CEIsEndMarker(e); }

// The next multiple of width after at (a tab stop); a tab without a width
// advances by what it measured.
long long NextStop(long long at, int width, int measured) {
  // A tab with no width (zero or negative) just takes what it measured: at 25 with a measured 8
  // ends at 33.
  if (width <= 0) return at + measured;
  // Integer division gives the stop strictly after at: at 25 with width 10 gives 30 (room 5); at
  // 30, already on a stop, gives 40, a full width.
  return (at / width + 1) * width;
}

// Walks a line's elements along it (across in rows, down in columns),
// calling place(element, start, length) for each: a tab first advances to
// its next stop and is as long as the room it makes; an ornament sits
// centred over the element after it and takes no room. Answers where the
// first takingRoom elements end.
template <typename Place>
long long AlongLine(const std::vector<CEPart*>& elements, std::size_t takingRoom, bool down, Place&& place) {
  const auto length = [down](const CEPart& e) { return down ? e.GetGlyphBox().height : e.GetGlyphBox().width; };
  long long at = 0;
  long long end = 0;
  for (std::size_t k = 0; k < elements.size(); ++k) {
    CEPart& element = *elements[k];
    if (IsTab(element)) {
      CEGlyphBox box = element.GetGlyphBox();
      int& extent = down ? box.height : box.width;
      // The tab's box is overwritten with the room it gets up to its stop, so after layout the box
      // holds that room; the measured extent is only used when the tab has no width.
      extent = GkClampToInt(NextStop(at, static_cast<const CETabChar&>(element).GetTabWidth(), extent) - at);
      element.SetGlyphBox(box);
    }
    const int own = length(element);
    if (IsOrnament(element)) {
      const int next = k + 1 < elements.size() ? length(*elements[k + 1]) : 0;
      // The ornament is centred over the next element: a next length of 20 and its own 8 start it
      // 6 past at. at does not advance, so it takes no room; at the end of a line it centres over
      // nothing and starts half its own length before at.
      place(element, at + (0LL + next - own) / 2, own);
      continue;
    }
    place(element, at, own);
    at += own;
    // Elements past takingRoom, such as a trailing end marker, are still placed at the line's end
    // but do not move end.
    if (k < takingRoom) end = at;
  }
  return end;
}

}  // namespace

struct CEPartContainer::LaidLine {
  std::vector<CEPart*> elements;
  // The end marker ends the last line; it takes room only on a line of its
  // own.
  bool endMarkerTakesRoom = false;
  // The number of elements that take room.
  std::size_t TakingRoom() const {
    // A last line holding a, b and the end marker counts 2; a last line holding only the end
    // marker counts 1, so an empty line keeps its marker's extent; a line ending in a break counts
    // all its elements.
    return endMarkerTakesRoom || elements.empty() || !CEIsEndMarker(*elements.back()) ? elements.size()
                                                                                      : elements.size() - 1;
  }
};

CEPartContainer::~CEPartContainer() { delete firstLine_; }

std::vector<CEContainerLine*> CEPartContainer::GetLineRecords() const {
  std::vector<CEContainerLine*> records = CEContainer::GetLineRecords();
  if (firstLine_ != nullptr) records.push_back(firstLine_);
  return records;
}

void CEPartContainer::OffsetAll(GkPoint offset) {
  // An origin read from a file can hold any value, so the shift saturates at the int range instead
  // of wrapping; children are not moved because they are placed in this frame.
  origin_ = {SaturatingAdd(origin_.x, offset.x), SaturatingAdd(origin_.y, offset.y)};
  GkRect cell = GetCellRect();
  cell.OffsetRect(offset.x, offset.y);
  CEContainer::SetCellRect(cell);
}

void CEPartContainer::MakeFirstLine() {
  // An existing record is kept, so callers may call this before every use of firstLine_.
  if (firstLine_ != nullptr) return;
  firstLine_ = new CEContainerLine;
  firstLine_->SetContainer(this);
}

bool CEPartContainer::AppendEndMarker(const CECharacterAttribute* attribute) {
  // Nothing changes when the base refuses the end marker.
  if (!CEContainer::AppendEndMarker(attribute)) return false;
  MakeFirstLine();
  // A first element already recorded is kept; otherwise the line starts at the first child.
  if (firstLine_->GetFirstElement() == nullptr) firstLine_->SetFirstElement(GetFirstChild());
  // The end marker sits on the first record until layout gives it its own line.
  GetEndMarker()->AttachLine(firstLine_);
  return true;
}

void CEPartContainer::SerializeFields(GkArchive& ar) {
  CEContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    // The stored order after the base's fields is the first line record (possibly null), then the
    // origin.
    ar.WriteObject(firstLine_);
    CESerializePoint(ar, origin_);
    return;
  }
  GkObject* line = ar.ReadObject(&CEContainerLine::kClassInfo);
  if (line != nullptr) {
    // The session refuses a record that is already claimed; without this check, two destructors
    // would delete the same record.
    if (!CEReadSession::Find(ar)->Claim(line)) {
      throw GkArchiveException(GkArchiveError::kBadIndex, "a line record owned twice");
    }
    // A null record leaves firstLine_ as it was; FinishReading then creates one.
    firstLine_ = static_cast<CEContainerLine*>(line);
  }
  CESerializePoint(ar, origin_);
}

void CEPartContainer::FinishReading() {
  CEContainer::FinishReading();
  MakeFirstLine();
  // Whatever was read, a first record exists from here on and the first child is attached to it.
  GetFirstChild()->AttachLine(firstLine_);
}

// ---------------------------------------------------------------------------
// Layout

void CEPartContainer::Measure(CEFontMetrics& metrics) { Layout(metrics); }

// Layout calls this right after it sets the cell to the glyph size at (0, 0).
void CEPartContainer::ApplyOrigin() {
  GkRect cell = GetCellRect();
  cell.OffsetRect(origin_.x, origin_.y);
  CEContainer::SetCellRect(cell);
}

bool CEPartContainer::InitAt(GkPoint origin, const CECharacterAttribute* attribute) {
  // The origin stays set even when the end marker cannot be appended.
  origin_ = origin;
  return AppendEndMarker(attribute);
}

void CEPartContainer::UnionChildren(int mode) {
  CEGlyphBox box;
  GkRect united;
  bool any = false;
  ForEachChild([&](const CEPart& child) {
    // The end marker still widens the union, but when there are other children it is left out of
    // the offset or ascent.
    const bool leftOut = CEIsEndMarker(child) && GetChildCount() > 1;
    GkRect cell = child.GetCellRect();
    // Cells are relative to their line, so each is first moved by its line's x and top into this
    // container's frame.
    const GkPoint line = child.GetLineOffset();
    cell.OffsetRect(line.x, line.y);
    united = any ? GkRect{std::min(united.left, cell.left), std::min(united.top, cell.top),
                          std::max(united.right, cell.right), std::max(united.bottom, cell.bottom)}
                 : cell;
    any = true;
    if (leftOut) return;
    // Mode 1 keeps the largest x offset and any other mode the largest ascent; the other field
    // stays 0.
    if (mode == 1) {
      box.xOffset = std::max(box.xOffset, child.GetGlyphBox().xOffset);
    } else {
      box.ascent = std::max(box.ascent, child.GetGlyphBox().ascent);
    }
  });
  // Edges count inclusively: a union from 0 to 9 gives a width of 10.
  box.width = GkClampToInt(0LL + united.right - united.left + 1);
  box.height = GkClampToInt(0LL + united.bottom - united.top + 1);
  SetGlyphBox(box);
}

bool CEPartContainer::InitContent(int size) {
  CECharacterAttributeManager& attributes = CECharacterAttributeManager::GetInstance();
  return AppendEndMarker(attributes.GetAttribute(CECharacterAttributeManager::GetRoleFace(0), size, 0, 0));
}

CEPart* CEPartContainer::GetFirstEditablePart() {
  for (CEPart* child = GetFirstChild(); child != nullptr; child = child->GetNext()) {
    // The end marker is a caret place, so once one is appended this never answers null.
    if (IsCaretPlace(*child)) return child;
  }
  return nullptr;
}

CEPart* CEPartContainer::GetLastEditablePart() { return GetEndMarker(); }

void CEPartContainer::Layout(CEFontMetrics& metrics) {
  if (IsVerticalWriting()) {
    LayoutColumns(metrics);
  } else {
    LayoutRows(metrics);
  }
  if (firstLine_ != nullptr) firstLine_->SetFirstElement(GetFirstChild());
  // Only a container not nested in a part container places itself, at its glyph size moved by its
  // origin; a nested one gets its cell and origin from its parent's PlaceOnLine.
  if (dynamic_cast<const CEPartContainer*>(GetParent()) == nullptr) {
    CEContainer::SetCellRect({0, 0, GetGlyphBox().width, GetGlyphBox().height});
    ApplyOrigin();
  }
}

std::vector<CEPartContainer::LaidLine> CEPartContainer::GroupLines() const {
  // Each child joins the current line, and a line break other than the end marker closes that
  // line, so a break ends the line it sits on.
  std::vector<LaidLine> lines(1);
  ForEachChild([&lines](CEPart& child) {
    lines.back().elements.push_back(&child);
    if (CEIsLineBreak(child) && !CEIsEndMarker(child)) lines.emplace_back();
  });
  LaidLine& last = lines.back();
  // The last line holds only the end marker when the content ends with a break or when there is no
  // content.
  last.endMarkerTakesRoom = last.elements.size() == 1;
  return lines;
}

std::vector<CEContainerLine*> CEPartContainer::LineRecords(std::size_t count) {
  MakeFirstLine();
  // The first record is always firstLine_; listed record i becomes line i + 1.
  std::vector<CEContainerLine*> records{firstLine_};
  const std::vector<CEContainerLine*> listed = GetLines();
  for (std::size_t i = 0; i < listed.size(); ++i) {
    // Records beyond count leave the list and are deleted: with count 3 and 4 listed, listed 0 and
    // 1 are kept and listed 2 and 3 are deleted.
    if (i + 1 < count) {
      records.push_back(listed[i]);
    } else {
      delete RemoveLine(listed[i]);
    }
  }
  while (records.size() < count) {
    auto* line = new CEContainerLine;
    AppendLine(line);
    records.push_back(line);
  }
  // All records are relinked in order, so the previous and next links reach exactly the lines in
  // use, and both ends are null.
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i]->SetContainer(this);
    records[i]->SetPreviousLine(i > 0 ? records[i - 1] : nullptr);
    records[i]->SetNextLine(i + 1 < records.size() ? records[i + 1] : nullptr);
  }
  return records;
}

void CEPartContainer::PlaceOnLine(CEPart& child, CEContainerLine& line, const GkRect& cell) {
  child.SetCellRect(cell);
  child.AttachLine(&line);
  if (auto* frame = dynamic_cast<CEPartContainer*>(&child)) {
    const CEGlyphBox& box = child.GetGlyphBox();
    // A nested part container's origin is where its glyph's top-left lands in this frame: x is the
    // line's x plus the cell's left minus the x offset, and y is the baseline plus the cell's top
    // minus the ascent.
    frame->SetOrigin({GkClampToInt(0LL + line.GetX() + cell.left - box.xOffset),
                      GkClampToInt(0LL + line.GetBaselineY() + cell.top - box.ascent)});
  }
}

void CEPartContainer::PlaceChild(CEPart& child, const GkRect& cell) {
  child.SetCellRect(cell);
  child.AttachLine(nullptr);
  // Without a line record the element is placed by its cell alone, so its origin is the cell's
  // top-left.
  if (auto* frame = dynamic_cast<CEPartContainer*>(&child)) frame->SetOrigin(cell.TopLeft());
}

int CEPartContainer::LineGap(int extent) const {
  // The gap is extent times linesMargin percent: an extent of 20 with linesMargin 50 gives 10,
  // computed in 64 bits.
  return GkClampToInt(static_cast<long long>(extent) * CEFormulaSettings::Program().linesMargin / 100);
}

void CEPartContainer::LayoutRows(CEFontMetrics& metrics) {
  SetGlyphBox({});
  // Every child is measured before any is placed, because line heights and tab room depend on the
  // measured boxes.
  ForEachChild([&metrics](CEPart& child) { child.Measure(metrics); });
  const std::vector<LaidLine> lines = GroupLines();
  const std::vector<CEContainerLine*> records = LineRecords(lines.size());
  const CEEoc* end = GetEndMarker();
  const int gap = LineGap(end != nullptr ? end->GetGlyphBox().height : 0);
  long long y = 0;
  long long width = 0;
  long long height = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LaidLine& laid = lines[i];
    const std::size_t takingRoom = laid.TakingRoom();
    long long ascent = 0;
    long long descent = 0;
    // Only elements that take room set the line's ascent and descent, so a trailing end marker
    // does not make a line taller.
    for (std::size_t k = 0; k < takingRoom; ++k) {
      const CEGlyphBox& box = laid.elements[k]->GetGlyphBox();
      ascent = std::max<long long>(ascent, box.ascent);
      descent = std::max<long long>(descent, 0LL + box.height - box.ascent);
    }
    const int lineHeight = GkClampToInt(ascent + descent);
    CEContainerLine& record = *records[i];
    record.SetFirstElement(laid.elements.empty() ? nullptr : laid.elements.front());
    record.SetX(0);
    record.SetTopY(GkClampToInt(y));
    record.SetBaselineY(GkClampToInt(y + ascent));
    const auto place = [&](CEPart& element, long long x, int length) {
      // Each cell spans the line's full height from its top, and runs from x to x plus length.
      PlaceOnLine(element, record, {GkClampToInt(x), 0, GkClampToInt(x + length), lineHeight});
    };
    const long long lineWidth = AlongLine(laid.elements, takingRoom, false, place);
    width = std::max(width, lineWidth);
    // The height ends at the last line's bottom, with no trailing gap: heights 20 and 30 with a
    // gap of 10 put the second line at 30 and give 60.
    height = y + lineHeight;
    y += 0LL + lineHeight + gap;
  }
  CEGlyphBox box;
  box.width = GkClampToInt(width);
  box.height = GkClampToInt(height);
  SetGlyphBox(box);
}

void CEPartContainer::LayoutColumns(CEFontMetrics& metrics) {
  SetGlyphBox({});
  ForEachChild([&metrics](CEPart& child) { child.Measure(metrics); });
  const std::vector<LaidLine> columns = GroupLines();
  const std::vector<CEContainerLine*> records = LineRecords(columns.size());
  const CEEoc* end = GetEndMarker();
  const int gap = LineGap(end != nullptr ? end->GetGlyphBox().width : 0);
  std::vector<long long> widths;
  long long total = 0;
  for (const LaidLine& column : columns) {
    long long widest = 0;
    for (std::size_t k = 0; k < column.TakingRoom(); ++k) {
      widest = std::max<long long>(widest, column.elements[k]->GetGlyphBox().width);
    }
    widths.push_back(widest);
    // Gaps only go between columns: widths 20 and 30 with a gap of 5 give a total of 55.
    total += widest + (widths.size() > 1 ? gap : 0);
  }
  // Columns run right to left: in that example the first spans 35 to 55 and the second 0 to 30.
  long long right = total;
  long long height = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const LaidLine& column = columns[i];
    const long long left = right - widths[i];
    const int centre = GkClampToInt(widths[i] / 2);
    CEContainerLine& record = *records[i];
    record.SetFirstElement(column.elements.empty() ? nullptr : column.elements.front());
    record.SetX(GkClampToInt(left));
    record.SetTopY(0);
    record.SetBaselineY(0);
    // A cell's left edge is the column's centre line, from which the
    // glyph's x offset (half its thickness) counts.
    const auto place = [&](CEPart& element, long long y, int length) {
      PlaceOnLine(element, record, {centre, GkClampToInt(y), GkClampToInt(0LL + centre + element.GetGlyphBox().width),
                                    GkClampToInt(y + length)});
    };
    const long long columnHeight = AlongLine(column.elements, column.TakingRoom(), true, place);
    height = std::max(height, columnHeight);
    right = left - gap;
  }
  CEGlyphBox box;
  box.width = GkClampToInt(total);
  box.height = GkClampToInt(height);
  SetGlyphBox(box);
}

bool CEPartContainer::DrawEditFrame(GkSurface& surface) {
  // Three device pixels are converted to logical units; the absolute value covers mapping modes
  // with a flipped axis.
  const GkSize margin = surface.DPtoLP(GkSize{3, 3});
  GkRect frame = GetGlyphRect();
  frame.InflateRect(std::abs(margin.cx), std::abs(margin.cy));
  GkSurfaceStateGuard guard(surface);
  surface.SelectPen(GkPen::Solid(0, GkRgb(128, 128, 128)));
  surface.SelectBrush(GkBrush::Null());
  surface.Rectangle(frame);
  return true;
}

// ---------------------------------------------------------------------------
// Where the caret goes

CEPart* CEPartContainer::GetPartBefore(CEPart* child) {
  if (child == nullptr || child->GetParent() != this) return nullptr;
  // Only this container's own children get an answer, and that answer is the child itself.
  return child;
}

CEPart* CEPartContainer::GetPartAfter(CEPart* child) {
  if (child == nullptr || child->GetParent() != this) return nullptr;
  // From the end marker the caret leaves the container, to whatever the parent gives after it; the
  // answer is null at the top.
  if (CEIsEndMarker(*child)) return GetParent() != nullptr ? GetParent()->GetPartAfter(this) : nullptr;
  for (CEPart* next = child->GetNext(); next != nullptr; next = next->GetNext()) {
    if (IsCaretPlace(*next)) return next;
  }
  return nullptr;
}

CEPart* CEPartContainer::GetPartAbove(CEPart* child) {
  // This applies only in horizontal writing and only to a child laid out on a line; the target
  // position is its glyph's left edge.
  if (child != nullptr && child->GetParent() == this && !IsVerticalWriting() && child->GetLine() != nullptr) {
    if (const CEContainerLine* above = child->GetLine()->GetPreviousLine()) {
      if (CEPart* found = NearestOnLine(*above, child->GetGlyphRect().left)) return found;
    }
  }
  // Otherwise the parent moves from this container as a whole.
  return GetParent() != nullptr ? GetParent()->GetPartAbove(this) : nullptr;
}

CEPart* CEPartContainer::GetPartBelow(CEPart* child) {
  if (child != nullptr && child->GetParent() == this && !IsVerticalWriting() && child->GetLine() != nullptr) {
    if (const CEContainerLine* below = child->GetLine()->GetNextLine()) {
      if (CEPart* found = NearestOnLine(*below, child->GetGlyphRect().left)) return found;
    }
  }
  return GetParent() != nullptr ? GetParent()->GetPartBelow(this) : nullptr;
}

CEPart* CEPartContainer::NearestOnLine(const CEContainerLine& line, int at) {
  // A record of another container, or one whose first element is not a child here, gives null.
  if (line.GetContainer() != this) return nullptr;
  CEPart* first = line.GetFirstElement();
  if (first == nullptr || first->GetParent() != this) return nullptr;
  const bool vertical = IsVerticalWriting();
  CEPart* last = nullptr;
  for (CEPart* e = first; e != nullptr && e->GetLine() == &line; e = e->GetNext()) {
    if (!IsCaretPlace(*e)) continue;
    const GkRect glyph = e->GetGlyphRect();
    const long long middle2 = vertical ? 0LL + glyph.top + glyph.bottom : 0LL + glyph.left + glyph.right;
    // Twice the glyph's middle is compared with twice at to avoid halving: a glyph from 10 to 20
    // (30) is chosen for at 14 (28) but not for at 15 (30).
    if (middle2 > 2LL * at) return e;
    last = e;
  }
  // If every middle lies before at, the answer is the line's last caret place, or null when the
  // line has none.
  return last;
}
