/*
 * Implements the group: an ordered list of page objects that passes drawing, transforms, hit tests
 * and figure attributes on to its members, plus the bookkeeping that keeps membership questions
 * cheap. A kOwns group marks each member's placement with a holder count and an owner, and Adopt
 * and Release update that mark as members come and go. The paint-fill count and the tree watcher
 * are both reached by walking up through owners while each group on the way has exactly one
 * holder. A kRefers group keeps a hash set instead and never touches placement. Removing a member
 * hands it to the factory's discard, while detaching only unlinks it.
 */
#include "model/GmGroup.h"

#include <algorithm>

#include "model/GmFigure.h"
#include "model/GmObjectKind.h"
#include "model/GmModelManager.h"
#include "platform/GkArchive.h"

// Registers the class under its name, with GmFigure's class info as its base and a creator lambda
// that returns a new default (kOwns) group.
const GkClassInfo GmGroup::kClassInfo{"GmGroup", 100, &GmFigure::kClassInfo, []() -> GkObject* { return new GmGroup; }};

namespace {

GmObjectFactory& Factory() { return GmModelManager::GetInstance().GetFactory(); }

/// The members of a group change together: paint fills refill once.
GmObjectDatabase::ChangeBatch MembersChanging() {
  // The batch lasts as long as the caller keeps it, so callers hold it in a local across their
  // whole member loop.
  return GmObjectDatabase::ChangeBatch(GmModelManager::GetInstance().GetDatabase());
}

// Yields null for an object that is not also a GmFigureAttribute; callers treat such a member as
// lacking the attribute.
GmFigureAttribute* AttributesOf(GmObject* object) { return dynamic_cast<GmFigureAttribute*>(object); }

}  // namespace

// membership_ defaults to kOwns, so referred_ stays null here.
GmGroup::GmGroup() { SetCategory(kGroupCategory); }

GmGroup::GmGroup(Membership membership) : GmGroup() {
  membership_ = membership;
  // Only a referring group gets the set. Every read of referred_ is guarded by a kRefers check, so
  // an owning group's null pointer is never followed.
  if (membership_ == Membership::kRefers) referred_ = std::make_unique<std::unordered_set<const GmObject*>>();
}

GmGroup* GmGroup::Of(GmObject* object) {
  // The category set in GmGroup's constructor is what lets the static_cast stand in for a
  // dynamic_cast.
  return object != nullptr && object->GetCategory() == kGroupCategory ? static_cast<GmGroup*>(object) : nullptr;
}

const GmGroup* GmGroup::Of(const GmObject* object) {
  return object != nullptr && object->GetCategory() == kGroupCategory ? static_cast<const GmGroup*>(object) : nullptr;
}

namespace {

/// The paint fills an object stands for: itself, or those below a group.
int FillsOf(const GmObject* object) {
  // A paint counts as 1 and a group contributes its running total, so a member group adds its
  // whole subtree as one number.
  if (object->GetKind() == kKindPaint) return 1;
  const GmGroup* group = GmGroup::Of(object);
  return group != nullptr ? group->FillsBelow() : 0;
}

}  // namespace

void GmGroup::ForEachFill(GmObject* object, const std::function<void(GmObject*)>& visit) {
  if (object->GetKind() == kKindPaint) visit(object);
  const GmGroup* group = Of(object);
  if (group == nullptr || group->fillsBelow_ == 0) return;
  for (GmObject* member : group->members_) {
    // Only members this group owns are descended into, so an object held by several groups is
    // visited once, from its owner.
    if (member->placement_.owner == group) ForEachFill(member, visit);
  }
}

void GmGroup::Adopt(GmObject* member) {
  if (membership_ == Membership::kRefers) {
    // A referring group only records the pointer and leaves placement, fill counts and the watcher
    // to the owner.
    referred_->insert(member);
    return;
  }
  GmObject::Placement& placement = member->placement_;
  if (++placement.holders > 1) return;  // held elsewhere too: that group stays its owner
  // The first holder becomes the owner. For example, an object added to A and then to B has
  // holders 2 and owner A, and A stays its owner.
  placement.owner = this;
  // Fills are counted up the chain of singly held ancestors before the watcher hears of the
  // member.
  if (const int fills = FillsOf(member)) CountFills(fills);
  if (GmTreeWatcher* watcher = WatcherAbove()) watcher->OnEntered(member);
}

void GmGroup::Release(GmObject* member) {
  if (membership_ == Membership::kRefers) {
    referred_->erase(member);
    return;
  }
  GmObject::Placement& placement = member->placement_;
  // Only the owner undoes the fill count and tells the watcher, in the reverse order of Adopt; a
  // non-owner just drops its hold. If the owner leaves first, the object keeps its other holders
  // but has no owner, so later upward walks stop there or fall back to scanning.
  if (placement.owner == this) {
    if (GmTreeWatcher* watcher = WatcherAbove()) watcher->OnLeft(member);
    if (const int fills = FillsOf(member)) CountFills(-fills);
    placement.owner = nullptr;
  }
  --placement.holders;
}

GmTreeWatcher* GmGroup::WatcherAbove() const {
  for (const GmGroup* group = this;;) {
    if (group->watcher_ != nullptr) return group->watcher_;
    const GmObject::Placement& placement = group->placement_;
    // The walk stops with no watcher at a group held by several groups or by no owner. A watcher
    // therefore hears only of objects reached from its group through a chain of sole owners.
    if (placement.holders != 1 || placement.owner == nullptr) return nullptr;
    group = placement.owner;
  }
}

void GmGroup::CountFills(int delta) {
  for (GmGroup* group = this;;) {
    group->fillsBelow_ += delta;
    const GmObject::Placement& placement = group->placement_;
    // A delta passes up the same chain. Adding a paint to group C inside B inside the page adds 1
    // to C, to B and to the page.
    if (placement.holders != 1 || placement.owner == nullptr) return;
    group = placement.owner;
  }
}

bool GmGroup::Index(const GmObject* object, std::size_t& index) const {
  const auto it = std::find(members_.begin(), members_.end(), object);
  // On a miss, index equals the size (one past the end), so callers must check the result.
  index = static_cast<std::size_t>(it - members_.begin());
  return it != members_.end();
}

GmObject* GmGroup::GetAt(int index) const {
  // An index out of range, negative included, yields null.
  return index >= 0 && index < GetCount() ? members_[static_cast<std::size_t>(index)] : nullptr;
}

bool GmGroup::Contains(const GmObject* object) const {
  if (object == nullptr) return false;
  if (membership_ == Membership::kRefers) return referred_->count(object) != 0;
  const GmObject::Placement& placement = object->placement_;
  if (placement.owner == this) return true;
  // Held by no group, or by another one alone.
  if (placement.holders == 0 || (placement.holders == 1 && placement.owner != nullptr)) return false;
  // The object is shared or has lost its owner, so only the linear search can answer.
  std::size_t i;
  return Index(object, i);
}

// Compares pointers only and never dereferences object.
bool GmGroup::Lists(const GmObject* object) const {
  std::size_t i;
  return Index(object, i);
}

bool GmGroup::Holds(const GmObject* object) const {
  // Up from the object through its owners: as many steps as the tree is deep.
  for (const GmObject* o = object; o != nullptr;) {
    // A referring group holds anything in its set and, through this upward walk, anything owned
    // below one of those objects.
    if (o == this || (membership_ == Membership::kRefers && referred_->count(o) != 0)) return true;
    const GmObject::Placement& placement = o->placement_;
    // An object no group holds is the top of its own tree, so it is not inside this one.
    if (placement.holders == 0) return false;
    // A shared object, or one whose owner left, has no single way up, so the search goes down from
    // this group instead.
    if (placement.holders > 1 || placement.owner == nullptr) return HoldsByScan(object);
    o = placement.owner;
  }
  return false;
}

bool GmGroup::HoldsByScan(const GmObject* object) const {
  if (object == this) return true;
  for (const GmObject* member : members_) {
    if (member == object) return true;
    // Descends into every member group, owned or not, so the cost is the size of the subtree.
    if (const GmGroup* group = Of(member); group != nullptr && group->HoldsByScan(object)) return true;
  }
  return false;
}

bool GmGroup::AddMember(GmObject* object) {
  if (object == nullptr || Contains(object)) return false;
  // A group inside itself would make every walk over it endless.
  if (const GmGroup* group = Of(object); group != nullptr && group->Holds(this)) return false;
  // Appending puts the object at the top of the stacking order.
  members_.push_back(object);
  Adopt(object);
  return true;
}

void GmGroup::DetachMember(GmObject* object) {
  std::size_t i;
  // A pointer not in the list is ignored, and the object is never discarded here.
  if (!Index(object, i)) return;
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
  Release(object);
}

void GmGroup::DetachAll() {
  std::vector<GmObject*> leaving;
  // The list is swapped out first, so each Release runs after the group is already empty.
  leaving.swap(members_);
  for (GmObject* member : leaving) Release(member);
}

void GmGroup::DetachWhere(const std::function<bool(const GmObject*)>& leaving) {
  // Survivors are collected in a fresh vector so removal is one pass rather than an erase per
  // member; Release runs in list order for the members that leave.
  std::vector<GmObject*> staying;
  staying.reserve(members_.size());
  for (GmObject* member : members_) {
    if (leaving(member)) {
      Release(member);
    } else {
      staying.push_back(member);
    }
  }
  members_.swap(staying);
}

void GmGroup::RemoveMember(GmObject* object) {
  // Only a direct member is removed; an object nested deeper is left alone.
  if (!Lists(object)) return;
  DetachMember(object);
  // A member group is emptied recursively before it goes to discard, so every object below it is
  // discarded as well.
  if (GmGroup* group = Of(object)) group->RemoveAll();
  Factory().Discard(object);
}

void GmGroup::RemoveAll() {
  std::vector<GmObject*> doomed;
  doomed.swap(members_);
  // Each member is released from this group before it is discarded.
  for (GmObject* member : doomed) {
    Release(member);
    if (GmGroup* group = Of(member)) group->RemoveAll();
    Factory().Discard(member);
  }
}

void GmGroup::TakeOver(GmGroup& other) {
  RemoveAll();
  // This group's members are discarded first, then GmObject's assignment takes over other's object
  // state.
  GmObject::operator=(other);
  // The swap leaves other with this group's list, which RemoveAll has just emptied.
  members_.swap(other.members_);
  const int fills = other.fillsBelow_;
  // The count moves with the members: other's count drops to zero and this group's chain gains it.
  other.fillsBelow_ = 0;
  if (fills != 0) CountFills(fills);
  GmTreeWatcher* watcher = WatcherAbove();
  for (GmObject* member : members_) {
    // Only members other owned are re-marked. Shared members keep their owner, and holder counts
    // are unchanged because one list simply replaced another.
    if (member->placement_.owner != &other) continue;
    member->placement_.owner = this;
    if (watcher != nullptr) watcher->OnEntered(member);
  }
}

void GmGroup::ShiftMember(GmObject* object, int direction) {
  std::size_t i;
  if (!Index(object, i)) return;
  if (direction < 0) {
    if (i == 0) return;
    std::swap(members_[i], members_[i - 1]);
  } else {
    if (i + 1 == members_.size()) return;
    std::swap(members_[i], members_[i + 1]);
  }
  // Update runs only when the order actually changed.
  object->Update();
}

void GmGroup::MoveMemberToBottom(GmObject* object) {
  std::size_t i;
  if (!Index(object, i)) return;
  // std::rotate moves element i to the front and shifts the ones before it up by one. For example,
  // [a,b,c,d] with i=2 becomes [c,a,b,d].
  std::rotate(members_.begin(), members_.begin() + static_cast<std::ptrdiff_t>(i),
              members_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  object->Update();
}

void GmGroup::MoveMemberToTop(GmObject* object) {
  std::size_t i;
  if (!Index(object, i)) return;
  // For example, [a,b,c,d] with i=1 becomes [a,c,d,b]: the member goes to the end and the ones
  // after it move down by one.
  std::rotate(members_.begin() + static_cast<std::ptrdiff_t>(i), members_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
              members_.end());
  object->Update();
}

std::vector<GmObject*> GmGroup::GetFigures() const {
  std::vector<GmObject*> figures;
  for (GmObject* member : members_) {
    // Member groups are flattened and not listed themselves; other members are kept only if they
    // have the figure category.
    if (const GmGroup* group = Of(member)) {
      const std::vector<GmObject*> inner = group->GetFigures();
      figures.insert(figures.end(), inner.begin(), inner.end());
    } else if (member->GetCategory() == kFigureCategory) {
      figures.push_back(member);
    }
  }
  return figures;
}

void GmGroup::Serialize(GkArchive& ar) {
  GmObject::Serialize(ar);
  if (ar.IsStoring()) {
    // Only the list is stored; placement, fill counts and watcher notices are rebuilt by Adopt on
    // load.
    ar.WriteObjectList(members_);
    return;
  }
  // Members must be page objects, each owned by this group alone; the
  // archive refuses anything else and deletes what it made on failure.
  const std::size_t first = members_.size();
  ar.ReadObjectList(members_, &GmObject::kClassInfo, true);
  // Empty entries are dropped; the others are placed here.
  members_.erase(std::remove(members_.begin() + static_cast<std::ptrdiff_t>(first), members_.end(), nullptr),
                 members_.end());
  // Entries present before the read are left untouched. Each new entry gets its bounds recomputed
  // and is then adopted, so fill counts and the watcher see it.
  for (std::size_t i = first; i < members_.size(); ++i) {
    members_[i]->RecalcBounds();
    Adopt(members_[i]);
  }
}

void GmGroup::DeleteUnclaimed() {
  // Members first delete what they left unclaimed, and the list is cleared before delete this;
  // nothing may touch the group after this call.
  for (GmObject* member : members_) member->DeleteUnclaimed();
  members_.clear();
  delete this;
}

void GmGroup::SetHighlight(int state) {
  // The batch is held across the member loop and the group's own change.
  const auto batch = MembersChanging();
  for (GmObject* member : members_) member->SetHighlight(state);
  GmObject::SetHighlight(state);
}

void GmGroup::AttachItem(const void* source) {
  for (GmObject* member : members_) member->AttachItem(source);
}

void GmGroup::Draw(GkSurface* surface) {
  // Members are drawn bottom first, so later members paint over earlier ones.
  for (GmObject* member : members_) member->Draw(surface);
}

void GmGroup::DrawMovePreview(int dx, int dy, GkSurface* surface) {
  for (GmObject* member : members_) member->DrawMovePreview(dx, dy, surface);
}

void GmGroup::DrawScalePreview(int cx, int cy, float sx, float sy, GkSurface* surface) {
  for (GmObject* member : members_) member->DrawScalePreview(cx, cy, sx, sy, surface);
}

void GmGroup::DrawRotatePreview(int cx, int cy, float angle, GkSurface* surface) {
  for (GmObject* member : members_) member->DrawRotatePreview(cx, cy, angle, surface);
}

GmObject* GmGroup::Clone(GmObject* /*source*/) {
  GmGroup* copy = Factory().CreateGroup(0);
  // Each member clones itself and the clone is added through AddMember, so nested groups are
  // copied deeply and adopted by the new group.
  for (GmObject* member : members_) copy->AddMember(member->Clone(member));
  copy->Update();
  return copy;
}

template <typename Predicate>
bool GmGroup::Every(Predicate predicate) {
  // std::all_of is true on an empty range, so an empty group answers true to every Can question
  // and to IsInRect.
  return std::all_of(members_.begin(), members_.end(), predicate);
}

bool GmGroup::CanMove() { return Every([](GmObject* m) { return m->CanMove(); }); }
bool GmGroup::CanScale() { return Every([](GmObject* m) { return m->CanScale(); }); }
bool GmGroup::CanRotate() { return Every([](GmObject* m) { return m->CanRotate(); }); }
bool GmGroup::CanReflect() { return Every([](GmObject* m) { return m->CanReflect(); }); }
bool GmGroup::CanPointReflect() { return Every([](GmObject* m) { return m->CanPointReflect(); }); }
bool GmGroup::IsInRect(const GkRect* rect) { return Every([rect](GmObject* m) { return m->IsInRect(rect); }); }

void GmGroup::Move(int dx, int dy) {
  const auto batch = MembersChanging();
  for (GmObject* member : members_) member->Move(dx, dy);
  // Members move first, then the group's own state.
  GmObject::Move(dx, dy);
}

void GmGroup::Scale(int cx, int cy, float sx, float sy) {
  const auto batch = MembersChanging();
  for (GmObject* member : members_) member->Scale(cx, cy, sx, sy);
  GmObject::Scale(cx, cy, sx, sy);
}

void GmGroup::Rotate(int cx, int cy, float angle) {
  const auto batch = MembersChanging();
  for (GmObject* member : members_) member->Rotate(cx, cy, angle);
  GmObject::Rotate(cx, cy, angle);
}

void GmGroup::Reflect(const GkPoint* p1, const GkPoint* p2) {
  const auto batch = MembersChanging();
  for (GmObject* member : members_) member->Reflect(p1, p2);
  GmObject::Reflect(p1, p2);
  // The members moved: the group's bounds follow them.
  Update();
}

template <typename Predicate>
bool GmGroup::AnyInside(int x, int y, Predicate predicate) {
  // The bounds check rejects most points cheaply; an empty group answers false here.
  if (!HitTestBounds(x, y)) return false;
  return std::any_of(members_.begin(), members_.end(), predicate);
}

bool GmGroup::HitTest(int x, int y) {
  return AnyInside(x, y, [x, y](GmObject* m) { return m->HitTest(x, y); });
}
bool GmGroup::HitTestArea(int x, int y) {
  return AnyInside(x, y, [x, y](GmObject* m) { return m->HitTestArea(x, y); });
}
bool GmGroup::HitTestOutline(int x, int y) {
  return AnyInside(x, y, [x, y](GmObject* m) { return m->HitTestOutline(x, y); });
}
bool GmGroup::HitTestLoose(int x, int y) {
  return AnyInside(x, y, [x, y](GmObject* m) { return m->HitTestLoose(x, y); });
}

bool GmGroup::HitTestBounds(int x, int y) {
  // Normalizes the stored bounds in place, so a hit test can change them.
  Bounds().NormalizeRect();
  return GetBounds().PtInRect({x, y});
}

void GmGroup::RecalcBounds() {
  GkRect box;
  // Each member's bounds are unioned into a default GkRect, which an empty group keeps as its
  // bounds.
  for (GmObject* member : members_) box.UnionRect(box, member->GetBounds());
  box.NormalizeRect();
  Bounds() = box;
}

bool GmGroup::SnapPoint(GkPoint* point) {
  for (GmObject* member : members_) {
    // The first member that snaps wins, and later members are not tried.
    if (member->SnapPoint(point)) return true;
  }
  return false;
}

bool GmGroup::HasFigureAttributes() {
  // Works over the flattened figures, and an empty group answers true here, unlike AllMembersHave.
  for (GmObject* figure : GetFigures()) {
    GmFigureAttribute* attributes = AttributesOf(figure);
    if (attributes == nullptr || !attributes->HasFigureAttributes()) return false;
  }
  return true;
}

namespace {

template <typename Has>
bool AllMembersHave(const std::vector<GmObject*>& members, Has has) {
  // An empty member list answers false.
  if (members.empty()) return false;
  for (GmObject* member : members) {
    GmFigureAttribute* attributes = AttributesOf(member);
    if (attributes == nullptr || !has(*attributes)) return false;
  }
  return true;
}

}  // namespace

template <typename Setter>
bool GmGroup::SetOnAll(Setter setter) {
  bool all = true;
  for (GmObject* member : members_) {
    GmFigureAttribute* attributes = AttributesOf(member);
    // The loop keeps going after a failure, so every member that can take the value still gets it.
    if (attributes == nullptr || !setter(*attributes)) all = false;
  }
  return all;
}

template <typename T, typename Getter>
bool GmGroup::Common(T* out, Getter getter) {
  bool first = true;
  bool same = true;
  for (GmObject* member : members_) {
    GmFigureAttribute* attributes = AttributesOf(member);
    T value{};
    // A member without the attribute makes the whole answer false at once, possibly after *out was
    // already written.
    if (attributes == nullptr || !getter(*attributes, &value)) return false;
    if (first) {
      *out = value;
      first = false;
    } else if (value != *out) {
      same = false;
    }
  }
  // For fills red, red and blue, out holds red, same becomes false and the answer is false; an
  // empty group also answers false.
  return !first && same;
}

// Only direct members are checked, so a member group answers through its own override.
bool GmGroup::HasFillColor() { return AllMembersHave(members_, [](GmFigureAttribute& a) { return a.HasFillColor(); }); }
bool GmGroup::HasLineStyle() { return AllMembersHave(members_, [](GmFigureAttribute& a) { return a.HasLineStyle(); }); }
bool GmGroup::HasLineWidth() { return AllMembersHave(members_, [](GmFigureAttribute& a) { return a.HasLineWidth(); }); }
bool GmGroup::HasLineColor() { return AllMembersHave(members_, [](GmFigureAttribute& a) { return a.HasLineColor(); }); }
bool GmGroup::HasFillPattern() {
  return AllMembersHave(members_, [](GmFigureAttribute& a) { return a.HasFillPattern(); });
}

bool GmGroup::SetFillColor(COLORREF c) { return SetOnAll([c](GmFigureAttribute& a) { return a.SetFillColor(c); }); }
bool GmGroup::SetLineStyle(int s) { return SetOnAll([s](GmFigureAttribute& a) { return a.SetLineStyle(s); }); }
bool GmGroup::SetLineWidth(int w) { return SetOnAll([w](GmFigureAttribute& a) { return a.SetLineWidth(w); }); }
bool GmGroup::SetLineColor(COLORREF c) { return SetOnAll([c](GmFigureAttribute& a) { return a.SetLineColor(c); }); }
bool GmGroup::SetFillPattern(int p) { return SetOnAll([p](GmFigureAttribute& a) { return a.SetFillPattern(p); }); }

bool GmGroup::GetFillColor(COLORREF* out) {
  return Common(out, [](GmFigureAttribute& a, COLORREF* v) { return a.GetFillColor(v); });
}
bool GmGroup::GetLineStyle(int* out) {
  return Common(out, [](GmFigureAttribute& a, int* v) { return a.GetLineStyle(v); });
}
bool GmGroup::GetLineWidth(int* out) {
  return Common(out, [](GmFigureAttribute& a, int* v) { return a.GetLineWidth(v); });
}
bool GmGroup::GetLineColor(COLORREF* out) {
  return Common(out, [](GmFigureAttribute& a, COLORREF* v) { return a.GetLineColor(v); });
}
bool GmGroup::GetFillPattern(int* out) {
  return Common(out, [](GmFigureAttribute& a, int* v) { return a.GetFillPattern(v); });
}
