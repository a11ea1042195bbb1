/*
 * Keeps a formula container's children in a doubly linked list (first_, last_, count_) whose last
 * child is an end marker. Insertion goes ahead of the marker, the marker is refused as a new
 * child, and RemoveChild will not take it out. The container also owns line records: children
 * point at them through line_, and they point at a first child and at neighbouring lines.
 * ChildLeaving and ForgetLines keep those pointers valid as children or lines go. Most element
 * operations are forwarded to every child in list order. Reading rebuilds both lists and throws on
 * data that breaks these rules.
 */
#include "formula/CEContainer.h"

#include <algorithm>
#include <unordered_set>

#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainerLine.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CEReadSession.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkArchive.h"

const GkClassInfo CEContainer::kClassInfo{"CEContainer", 100, &CEPart::kClassInfo, &CEContainer::Create};
const GkClassInfo CEDummyContainer::kClassInfo{"CEDummyContainer", 100, &CEContainer::kClassInfo,
                                               &CEDummyContainer::Create};
const GkClassInfo CEQuestionContainer::kClassInfo{"CEQuestionContainer", 100, &CEContainer::kClassInfo,
                                                  &CEQuestionContainer::Create};

GkObject* CEContainer::Create() { return new CEContainer; }
GkObject* CEDummyContainer::Create() { return new CEDummyContainer; }
GkObject* CEQuestionContainer::Create() { return new CEQuestionContainer; }

namespace {

// Every structural error found while reading ends here, so a bad archive stops the read with a
// GkArchiveException.
[[noreturn]] void Damaged(GkArchiveError cause, const char* what) { throw GkArchiveException(cause, what); }

}  // namespace

CEContainer::~CEContainer() {
  // Each child leaves the list before it is deleted, so its destructor
  // never reaches back into this half-destroyed container.
  while (first_ != nullptr) {
    CEPart* child = first_;
    first_ = child->next_;
    child->parent_ = nullptr;
    child->previous_ = child->next_ = nullptr;
    delete child;
  }
  // Line records go only after every child is deleted, so no child is left pointing at a freed
  // line.
  for (CEContainerLine* line : lines_) delete line;
}

CEEoc* CEContainer::GetEndMarker() const {
  // Only a marker in the last position counts; the end marker is found only there.
  return last_ != nullptr && CEIsEndMarker(*last_) ? static_cast<CEEoc*>(last_) : nullptr;
}

// ---------------------------------------------------------------------------
// List operations

bool CEContainer::CanTake(const CEPart* child) const {
  // Refuses a null child, a child still in a container, an end marker, and this container or any
  // container around it, since linking one of those would make a cycle.
  if (child == nullptr || child->parent_ != nullptr || CEIsEndMarker(*child)) return false;
  for (const CEContainer* c = this; c != nullptr; c = c->parent_) {
    if (c == child) return false;
  }
  return true;
}

void CEContainer::Link(CEPart* before, CEPart& child) {
  // A null before appends at the tail. Otherwise the child goes between before's predecessor and
  // before: with A, B and before = B, the result is A, child, B. Nothing is checked here; the
  // public callers check first.
  CEPart* after = before != nullptr ? before->previous_ : last_;
  child.parent_ = this;
  child.previous_ = after;
  child.next_ = before;
  (after != nullptr ? after->next_ : first_) = &child;
  (before != nullptr ? before->previous_ : last_) = &child;
  ++count_;
}

void CEContainer::Unlink(CEPart& child) {
  // ChildLeaving runs while child.next_ is still set, so a line starting at the child can move on
  // to its successor.
  ChildLeaving(child);
  (child.previous_ != nullptr ? child.previous_->next_ : first_) = child.next_;
  (child.next_ != nullptr ? child.next_->previous_ : last_) = child.previous_;
  child.parent_ = nullptr;
  child.previous_ = child.next_ = nullptr;
  child.line_ = nullptr;
  --count_;
}

// Checks nothing, not even the end marker; callers that must keep the marker skip it themselves.
void CEContainer::DeleteChild(CEPart& child) {
  Unlink(child);
  delete &child;
}

bool CEContainer::AppendChild(CEPart* child) {
  if (!CanTake(child)) return false;
  // Linking ahead of the marker keeps it last; with no marker, the child goes to the tail.
  Link(GetEndMarker(), *child);
  return true;
}

bool CEContainer::InsertBefore(const CEPart* before, CEPart* child) {
  // before may be the end marker itself, which puts the child just ahead of it.
  if (before == nullptr || before->parent_ != this || !CanTake(child)) return false;
  Link(const_cast<CEPart*>(before), *child);
  return true;
}

bool CEContainer::InsertAfter(const CEPart* after, CEPart* child) {
  // Nothing may follow the end marker. After the last child, after->next_ is null and Link
  // appends.
  if (after == nullptr || after->parent_ != this || CEIsEndMarker(*after) || !CanTake(child)) return false;
  Link(after->next_, *child);
  return true;
}

CEPart* CEContainer::RemoveChild(CEPart* child) {
  // The returned child is unlinked and no longer owned by this container.
  if (child == nullptr || child->parent_ != this || IsFixedChild(*child)) return nullptr;
  Unlink(*child);
  return child;
}

bool CEContainer::IsFixedChild(const CEPart& child) const { return CEIsEndMarker(child); }

void CEContainer::ChildLeaving(CEPart& child) {
  for (CEContainerLine* line : GetLineRecords()) {
    // A line starting at the leaving child starts at the next child instead, or at null when the
    // child was last.
    if (line->GetFirstElement() == &child) line->SetFirstElement(child.next_);
  }
}

// ---------------------------------------------------------------------------
// Line records

std::vector<CEContainerLine*> CEContainer::GetLineRecords() const { return lines_; }

bool CEContainer::AppendLine(CEContainerLine* line) {
  // A line already bound to another container is refused, and so is one held twice. From here the
  // container deletes it.
  if (line == nullptr || (line->GetContainer() != nullptr && line->GetContainer() != this)) return false;
  const std::vector<CEContainerLine*> held = GetLineRecords();
  if (std::find(held.begin(), held.end(), line) != held.end()) return false;
  line->SetContainer(this);
  lines_.push_back(line);
  return true;
}

// The line comes back unowned, and nothing here still points at it.
CEContainerLine* CEContainer::RemoveLine(CEContainerLine* line) {
  const auto it = std::find(lines_.begin(), lines_.end(), line);
  if (it == lines_.end()) return nullptr;
  lines_.erase(it);
  ForgetLines({line});
  return line;
}

void CEContainer::DeleteLines() {
  std::vector<CEContainerLine*> gone;
  // The swap empties lines_ before ForgetLines, so only children's line_ pointers are cleared. The
  // gone lines' links to each other remain, but those lines are deleted next.
  gone.swap(lines_);
  ForgetLines(gone);
  for (CEContainerLine* line : gone) delete line;
}

void CEContainer::ForgetLines(const std::vector<CEContainerLine*>& gone) {
  // Clears every pointer into the gone lines, from children and from the lines that remain.
  const std::unordered_set<const CEContainerLine*> goneSet(gone.begin(), gone.end());
  const auto isGone = [&goneSet](const CEContainerLine* line) { return line != nullptr && goneSet.count(line) != 0; };
  ForEachChild([&](CEPart& child) {
    if (isGone(child.line_)) child.line_ = nullptr;
  });
  for (CEContainerLine* line : GetLineRecords()) {
    if (isGone(line->GetPreviousLine())) line->SetPreviousLine(nullptr);
    if (isGone(line->GetNextLine())) line->SetNextLine(nullptr);
  }
}

// ---------------------------------------------------------------------------
// Layout, drawing and hit tests

void CEContainer::Measure(CEFontMetrics& metrics) {
  ForEachChild([&metrics](CEPart& child) { child.Measure(metrics); });
}

bool CEContainer::DrawPart(GkSurface& surface) {
  bool drawn = true;
  // The child is drawn before drawn is tested, so a failing child does not stop the rest from
  // drawing. The result is true only if every child drew.
  ForEachChild([&](CEPart& child) { drawn = child.DrawPart(surface) && drawn; });
  return drawn;
}

CEPart* CEContainer::HitTest(GkPoint point) {
  if (CEPart* child = HitTestChildren(point)) return child;
  // Children are tried first in list order, and the first hit wins. The container itself is hit
  // only when its real flag is 1.
  return GetRealFlag() == 1 ? CEPart::HitTest(point) : nullptr;
}

CEPart* CEContainer::HitTestChildren(GkPoint point) {
  for (CEPart* child = first_; child != nullptr; child = child->next_) {
    if (CEPart* hit = child->HitTest(point)) return hit;
  }
  return nullptr;
}

void CEContainer::GetChildrenRect(GkRect& rect) const {
  rect = GkRect{};
  ForEachChild([&rect](const CEPart& child) { rect.UnionRect(rect, child.GetRect()); });
}

bool CEContainer::IsVerticalWriting() const {
  const CEEoc* end = GetEndMarker();
  // Decided by the end marker's face; without a marker the container counts as upright.
  return end != nullptr && end->GetAttribute()->IsVertical();
}

// ---------------------------------------------------------------------------
// Element operations, asked of every child

int CEContainer::ChildQuery1(int a, int b) {
  for (CEPart* child = first_; child != nullptr; child = child->next_) {
    // The first child giving a nonzero answer ends the search.
    if (const int answer = child->ChildQuery1(a, b)) return answer;
  }
  return 0;
}

CEPart* CEContainer::ChildQuery2(int a, int b) {
  for (CEPart* child = first_; child != nullptr; child = child->next_) {
    if (CEPart* answer = child->ChildQuery2(a, b)) return answer;
  }
  return nullptr;
}

int CEContainer::ChildQuery3(int a, int b, int c, int d) {
  for (CEPart* child = first_; child != nullptr; child = child->next_) {
    if (const int answer = child->ChildQuery3(a, b, c, d)) return answer;
  }
  return 0;
}

void CEContainer::GetText(std::string& out) const {
  ForEachChild([&](const CEPart& child) { child.GetText(out); });
}

CEPart* CEContainer::FindById(int id) {
  // Depth first: this part, then each child's subtree in list order.
  if (CEPart* self = CEPart::FindById(id)) return self;
  for (CEPart* child = first_; child != nullptr; child = child->next_) {
    if (CEPart* found = child->FindById(id)) return found;
  }
  return nullptr;
}

void CEContainer::SerializeIds(GkArchive& ar) {
  // This part goes first, then the children in list order, the same order when writing and
  // reading.
  CEPart::SerializeIds(ar);
  ForEachChild([&](CEPart& child) { child.SerializeIds(ar); });
}

void CEContainer::ClearIds() {
  CEPart::ClearIds();
  ForEachChild([](CEPart& child) { child.ClearIds(); });
}

void CEContainer::OffsetAll(GkPoint offset) {
  ForEachChild([offset](CEPart& child) { child.OffsetAll(offset); });
}

CEPart* CEContainer::FindPart(const CEPart* element) {
  if (CEPart* self = CEPart::FindPart(element)) return self;
  for (CEPart* child = first_; child != nullptr; child = child->next_) {
    if (CEPart* found = child->FindPart(element)) return found;
  }
  return nullptr;
}

void CEContainer::SetBold(int bold) {
  ForEachChild([bold](CEPart& child) { child.SetBold(bold); });
}

void CEContainer::SetItalic(int italic) {
  ForEachChild([italic](CEPart& child) { child.SetItalic(italic); });
}

int CEContainer::IsBold(int& all) const {
  int any = 0;
  ForEachChild([&](const CEPart& child) {
    // The end marker is not asked. all goes through to each child's own IsBold; any becomes 1 when
    // some child reports bold.
    if (!CEIsEndMarker(child) && child.IsBold(all) != 0) any = 1;
  });
  return any;
}

int CEContainer::IsItalic(int& all) const {
  int any = 0;
  ForEachChild([&](const CEPart& child) {
    if (!CEIsEndMarker(child) && child.IsItalic(all) != 0) any = 1;
  });
  return any;
}

CEPart* CEContainer::Clone() const {
  // The copy is a CEDummyContainer whatever this container's class; CopyOf keeps the class.
  auto* copy = new CEDummyContainer;
  copy->CopyPartFields(*this);
  copy->CopyChildrenFrom(*this);
  return copy;
}

void CEContainer::CopyAttributes(const CEPart& from) {
  const auto* other = dynamic_cast<const CEContainer*>(&from);
  if (other == nullptr) return;
  // Children are paired by position, and the copy stops at the end of the shorter list.
  for (CEPart *mine = first_, *theirs = other->first_; mine != nullptr && theirs != nullptr;
       mine = mine->next_, theirs = theirs->next_) {
    mine->CopyAttributes(*theirs);
  }
}

void CEContainer::RescaleSize(int from, int to) {
  ForEachChild([from, to](CEPart& child) { child.RescaleSize(from, to); });
}

void CEContainer::SetJapaneseFace(int mode) {
  ForEachChild([mode](CEPart& child) { child.SetJapaneseFace(mode); });
}

void CEContainer::SetRomanFace(int schoolType) {
  ForEachChild([schoolType](CEPart& child) { child.SetRomanFace(schoolType); });
}

void CEContainer::SetBlankValue(int value) {
  ForEachChild([value](CEPart& child) { child.SetBlankValue(value); });
}

bool CEContainer::IsBlankFrame() const {
  bool any = false;
  // Once a child answers true, the rest are not asked.
  ForEachChild([&any](const CEPart& child) { any = any || child.IsBlankFrame(); });
  return any;
}

void CEContainer::SetBlankRect(int a, int b, int c, int d, int e, int f) {
  ForEachChild([=](CEPart& child) { child.SetBlankRect(a, b, c, d, e, f); });
}

bool CEContainer::BuildExpression(CMExContainer& target) const { return CEBuildChildren(*this, target); }

void CEContainer::GetMaxSize(int& size) const {
  ForEachChild([&size](const CEPart& child) { child.GetMaxSize(size); });
}

// ---------------------------------------------------------------------------
// Container operations

bool CEContainer::AppendEndMarker(const CECharacterAttribute* attribute) {
  if (GetEndMarker() != nullptr) return false;
  auto* marker = new CEEoc;
  // At most one marker. A null attribute means the manager's default attribute. With no marker
  // present, Link appends it as the last child.
  marker->InitSpecial(attribute != nullptr ? attribute : CECharacterAttributeManager::GetInstance().GetDefaultAttribute());
  Link(nullptr, *marker);
  return true;
}

void CEContainer::RemoveSoftBreaks() {
  for (CEPart* child = first_; child != nullptr;) {
    // next is saved first, since DeleteChild clears the child's links. After the breaks go, every
    // line record is deleted too.
    CEPart* next = child->next_;
    if (CEIsSoftBreak(*child)) DeleteChild(*child);
    child = next;
  }
  DeleteLines();
}

CEPart* CEContainer::CopyOf(const CEPart& element) {
  const auto* container = dynamic_cast<const CEContainer*>(&element);
  // Containers are remade through their class factory, so the copy keeps the exact class. A
  // factory result that is not a container is deleted and gives null.
  if (container == nullptr) return element.Clone();
  GkObject* made = element.GetClassInfo().create();
  auto* copy = dynamic_cast<CEContainer*>(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  copy->CopyPartFields(element);
  copy->CopyChildrenFrom(*container);
  return copy;
}

void CEContainer::CopyChildrenFrom(const CEContainer& source) {
  // Copied before anything goes: source may be this container, one inside
  // it or one around it.
  std::vector<CEPart*> copies;
  source.ForEachChild([&copies](const CEPart& child) {
    // End markers and soft breaks are not copied; this container keeps or makes its own marker.
    if (CEIsEndMarker(child) || CEIsSoftBreak(child)) return;
    if (CEPart* copy = CopyOf(child)) copies.push_back(copy);
  });
  const CEEoc* theirEnd = source.GetEndMarker();
  // The attribute is read before anything is deleted, since the source may be this container.
  const CECharacterAttribute* endAttribute = theirEnd != nullptr ? theirEnd->GetAttribute() : nullptr;
  for (CEPart* child = first_; child != nullptr;) {
    CEPart* next = child->next_;
    if (!CEIsEndMarker(*child)) DeleteChild(*child);
    child = next;
  }
  DeleteLines();
  // A kept marker stays as it is. Otherwise a new one takes the source marker's attribute, or the
  // default when the source has none.
  if (GetEndMarker() == nullptr) AppendEndMarker(endAttribute);
  CEPart* end = GetEndMarker();
  // Each copy goes ahead of the marker, so the copies keep the source order.
  for (CEPart* copy : copies) Link(end, *copy);
}

void CEContainer::TrimRelationSpaces() {
  const auto isSpace = [](const CEPart* e) { return e != nullptr && e->IsKindOf(CESpaceChar::kClassInfo); };
  std::vector<CEPart*> doomed;
  // Spaces are collected and deleted only after the walk, so no child is deleted while
  // ForEachChild visits the list. Nested containers are trimmed on their own.
  ForEachChild([&](CEPart& child) {
    if (auto* container = dynamic_cast<CEContainer*>(&child)) {
      container->TrimRelationSpaces();
      return;
    }
    const auto* character = dynamic_cast<const CECharacter*>(&child);
    if (character == nullptr || !character->IsRelationSymbol()) return;
    // A space between two relations is met twice, one right after the other.
    for (CEPart* side : {child.previous_, child.next_}) {
      if (isSpace(side) && (doomed.empty() || doomed.back() != side)) doomed.push_back(side);
    }
  });
  for (CEPart* space : doomed) DeleteChild(*space);
}

// ---------------------------------------------------------------------------
// Persistence

void CEContainer::SerializeFields(GkArchive& ar) {
  CEPart::SerializeFields(ar);
  if (ar.IsStoring()) {
    // Line records are written before children, and the end marker is written as an ordinary
    // child; reading takes them in the same order.
    ar.WriteObjectList(std::vector<GkObject*>(lines_.begin(), lines_.end()));
    std::vector<GkObject*> children;
    children.reserve(count_);
    ForEachChild([&children](CEPart& child) { children.push_back(&child); });
    ar.WriteObjectList(children);
    return;
  }
  CEReadSession* session = CEReadSession::Find(ar);
  std::vector<GkObject*> read;
  ar.ReadObjectList(read, &CEContainerLine::kClassInfo);
  for (GkObject* line : read) {
    // The read session refuses an object that another list has already claimed, so a shared
    // reference in the data cannot give one object two owners.
    if (line == nullptr || !session->Claim(line)) Damaged(GkArchiveError::kBadIndex, "a line record owned twice");
    lines_.push_back(static_cast<CEContainerLine*>(line));
  }
  read.clear();
  ar.ReadObjectList(read, &CEPart::kClassInfo);
  for (GkObject* object : read) {
    if (object == nullptr || !session->Claim(object)) Damaged(GkArchiveError::kBadIndex, "an element owned twice");
    Link(nullptr, *static_cast<CEPart*>(object));
  }
  if (GetEndMarker() == nullptr) Damaged(GkArchiveError::kBadValue, "a container not ending with its end marker");
  // The loop stops before last_, which was already checked to be the marker, so any earlier marker
  // is a second one.
  for (CEPart* child = first_; child != last_; child = child->next_) {
    if (CEIsEndMarker(*child)) Damaged(GkArchiveError::kBadValue, "a container with two end markers");
  }
}

void CEContainer::FinishReading() {
  const std::vector<CEContainerLine*> records = GetLineRecords();
  const std::unordered_set<const CEContainerLine*> ours(records.begin(), records.end());
  const auto isOurs = [&ours](const CEContainerLine* line) { return line == nullptr || ours.count(line) != 0; };
  // For each line record, its container must be this one, its first element a child of this one,
  // and its neighbours null or lines of this same container.
  for (const CEContainerLine* line : records) {
    const CEPart* first = line->GetFirstElement();
    if (line->GetContainer() != this || (first != nullptr && first->parent_ != this) ||
        !isOurs(line->GetPreviousLine()) || !isOurs(line->GetNextLine())) {
      Damaged(GkArchiveError::kBadValue, "a line record of another container");
    }
  }
}

void CEQuestionContainer::SerializeFields(GkArchive& ar) {
  CEContainer::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar << c_;
  } else if (ar.GetFileVersion() >= 100) {
    // Data older than file version 100 has no c_, so c_ keeps the value it already held.
    ar >> c_;
  }
}
