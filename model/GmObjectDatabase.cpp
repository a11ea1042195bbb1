/*
 * Keeps the page as a root group and routes every addition, removal, grouping, undo and file read
 * through it, announcing each to the listeners. The root reports objects entering and leaving
 * through the tree-watcher callbacks, which keep fills_ indexing every paint fill on the page, in
 * groups too. While a ChangeBatch is open, changed areas and new or updated fills are only noted;
 * when the outermost batch ends, EndChanges refills each fill concerned once. Undo and redo write
 * the whole page into byte snapshots and restore one by reading it into a spare group that the
 * root then takes over.
 */
#include "model/GmObjectDatabase.h"

#include <algorithm>
#include <unordered_set>

#include "model/GmFigure.h"
#include "model/GmModelEventReceiver.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkArchive.h"

namespace {

// Embedded objects of other applications keep their own undo.
bool TakesSnapshotOnAdd(const GmObject& object) { return object.GetKind() != kKindOleObject; }

// Members are deleted depth-first, inner groups' members before the group, because destroying a
// group deletes none of its members.
void DeleteTree(const GmGroup& group) {
  for (GmObject* member : group.GetMembers()) {
    if (const GmGroup* inner = GmGroup::Of(member)) DeleteTree(*inner);
    delete member;
  }
}

// Only whether the rectangles meet matters; the intersection itself is thrown away.
bool Overlaps(const GkRect& a, const GkRect& b) {
  GkRect overlap;
  return overlap.IntersectRect(a, b);
}

}  // namespace

GmObjectDatabase::GmObjectDatabase() { root_.SetTreeWatcher(this); }

GmObjectDatabase::~GmObjectDatabase() {
  // The factory may already be gone: delete what is left directly.
  DeleteTree(root_);
  DeleteTree(copyBuffer_);
}

void GmObjectDatabase::AddReceiver(GmModelEventReceiver* receiver) { receivers_.Add(receiver); }

void GmObjectDatabase::RemoveReceiver(GmModelEventReceiver* receiver) { receivers_.Remove(receiver); }

// Top-level members only; objects inside groups are not searched.
std::vector<GmObject*> GmObjectDatabase::GetObjectsOfKind(int kind) const {
  std::vector<GmObject*> found;
  for (GmObject* object : root_.GetMembers()) {
    if (object->GetKind() == kind) found.push_back(object);
  }
  return found;
}

bool GmObjectDatabase::AddObject(GmObject* object, bool recordUndo) {
  // Refuses null, an object the root already holds, and a group holding the root, which would make
  // the tree a cycle.
  if (object == nullptr || root_.Holds(object)) return false;
  if (const GmGroup* group = GmGroup::Of(object); group != nullptr && group->Holds(&root_)) return false;
  const ChangeBatch batch(*this);
  if (recordUndo) {
    object->ApplySchoolType();
    // The snapshot is taken before the object joins, so Undo returns to the page without it.
    if (TakesSnapshotOnAdd(*object)) TakeSnapshot();
  }
  root_.AddMember(object);
  // Noted after joining, from the object's bounds, so the fills under it refill when the batch
  // ends.
  NoteArea(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectAdded, object);
  return true;
}

void GmObjectDatabase::RemoveObject(GmObject* object, bool recordUndo) {
  // Only top-level objects are removed; members of groups are ignored.
  if (!root_.Lists(object) || leaving_.count(object) != 0) return;
  const ChangeBatch batch(*this);
  // A listener that removes the object again while being told must not
  // start a second removal.
  leaving_.insert(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, object);
  leaving_.erase(object);
  if (!root_.Lists(object)) return;  // a listener emptied the page meanwhile
  // The snapshot comes after the listeners were told but while the object is still listed, so Undo
  // brings it back.
  if (recordUndo) TakeSnapshot();
  root_.RemoveMember(object);
  // Noted after leaving, so the fills overlapping where it stood refill when the batch ends.
  NoteArea(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, static_cast<GmObject*>(nullptr));
}

void GmObjectDatabase::NoteArea(const GmObject* object) {
  // Fills do not bound fills.
  if (fills_.empty() || object->GetKind() == kKindPaint) return;
  changedAreas_.push_back(object->GetBounds());
}

void GmObjectDatabase::GroupObjects(GmGroup* newGroup) {
  if (newGroup == nullptr) return;
  const ChangeBatch batch(*this);
  // When AddObject refuses the group, nothing is grouped; its snapshot is taken before any member
  // moves, so one Undo reverses the whole grouping.
  if (!AddObject(newGroup, true)) return;
  const std::vector<GmObject*> former = newGroup->GetMembers();
  // All members are detached and only those found on the page rejoin below, so members not on the
  // page are left out of the group.
  newGroup->DetachAll();
  // One pass over the page: the members keep their stacking order.
  const std::unordered_set<const GmObject*> joining(former.begin(), former.end());
  std::vector<GmObject*> moving;
  // Page A, B, C and a group given C then A end as a group holding A then C.
  for (GmObject* member : root_.GetMembers()) {
    if (member != newGroup && joining.count(member) != 0) moving.push_back(member);
  }
  const std::unordered_set<const GmObject*> moved(moving.begin(), moving.end());
  root_.DetachWhere([&moved](const GmObject* member) { return moved.count(member) != 0; });
  for (GmObject* member : moving) newGroup->AddMember(member);
  // The group is announced once its members are in place.
  newGroup->Update();
}

void GmObjectDatabase::UngroupObject(GmGroup* group, bool recordUndo) {
  if (group == nullptr || !root_.Lists(group)) return;
  const ChangeBatch batch(*this);
  if (recordUndo) TakeSnapshot();
  const std::vector<GmObject*> members = group->GetMembers();
  group->DetachAll();
  // Members rejoin the top of the page in the group's order; the group is then removed without a
  // second snapshot, since the one above covers the ungrouping.
  for (GmObject* member : members) root_.AddMember(member);
  RemoveObject(group, false);
}

void GmObjectDatabase::ObjectChanged(GmObject* object) {
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectChanged, object);
  RefreshPaintFills(object);
}

void GmObjectDatabase::RefreshPaintFills(GmObject* object) {
  // Only figures other than paint fills refill fills, so a fill that updates never sets off other
  // fills.
  if (fills_.empty() || object == nullptr || object->GetCategory() != kFigureCategory ||
      object->GetKind() == kKindPaint) {
    return;
  }
  GkRect previous, last;
  object->GetUpdateRects(previous, last);
  // In a batch both areas wait for its end; outside one the fills around them refill at once.
  if (batches_ > 0) {
    changedAreas_.push_back(previous);
    changedAreas_.push_back(last);
    return;
  }
  RefillAround({previous, last}, {});
}

bool GmObjectDatabase::RefillsLater(GmObject* fill) {
  // Only fills indexed on the page are deferred; any other fill fills now.
  if (batches_ == 0 || fills_.count(fill) == 0) return false;
  pendingFills_.insert(fill);
  return true;
}

void GmObjectDatabase::EndChanges() {
  // Only the outermost batch refills, and only when something was noted; both collections are
  // swapped out first, so refills that open batches or note areas start from empty.
  if (--batches_ > 0 || (changedAreas_.empty() && pendingFills_.empty())) return;
  std::vector<GkRect> areas;
  areas.swap(changedAreas_);
  std::set<GmObject*> pending;
  pending.swap(pendingFills_);
  RefillAround(areas, pending);
}

void GmObjectDatabase::RefillAround(const std::vector<GkRect>& areas, const std::set<GmObject*>& fills) {
  GkRect around;
  // The union is a cheap first rejection: areas (0,0)-(10,10) and (100,100)-(110,110) give
  // (0,0)-(110,110), so a fill at (50,50)-(60,60) passes it but overlaps neither area and is not
  // refilled.
  for (const GkRect& area : areas) around.UnionRect(around, area);
  // Chosen first: refilling tells the listeners, who may change the page.
  std::vector<GmObject*> touched;
  for (GmObject* fill : fills_) {
    if (fills.count(fill) != 0) {
      touched.push_back(fill);
      continue;
    }
    const GkRect bounds = fill->GetBounds();
    if (!Overlaps(bounds, around)) continue;
    for (const GkRect& area : areas) {
      if (Overlaps(bounds, area)) {
        touched.push_back(fill);
        break;
      }
    }
  }
  for (GmObject* fill : touched) {
    // Checked again because an earlier fill's Update may have taken this fill off the page.
    if (fills_.count(fill) != 0) fill->Update();
  }
}

void GmObjectDatabase::OnEntered(GmObject* object) {
  // A fill that comes onto the page fills once everything has come.
  GmGroup::ForEachFill(object, [this](GmObject* fill) {
    fills_.insert(fill);
    if (batches_ > 0) pendingFills_.insert(fill);
  });
}

void GmObjectDatabase::OnLeft(GmObject* object) {
  GmGroup::ForEachFill(object, [this](GmObject* fill) {
    fills_.erase(fill);
    // A fill that leaves during a batch is not filled at its end.
    pendingFills_.erase(fill);
  });
}

void GmObjectDatabase::Clear() {
  history_.Clear();
  root_.RemoveAll();
  copyBuffer_.RemoveAll();
}

std::optional<GmUndoHistory::Page> GmObjectDatabase::WritePage() {
  GkMemoryStream stream;
  // Pages change little between steps: the last size spares the growing.
  stream.Reserve(pageSize_ + pageSize_ / 16);
  try {
    GkArchive out(stream, GkArchive::kStoring);
    root_.Serialize(out);
  } catch (const GkArchiveException&) {
    return std::nullopt;
  }
  pageSize_ = stream.Bytes().size();
  return stream.TakeBytes();
}

bool GmObjectDatabase::RestorePage(GmUndoHistory::Page page) {
  // Reading into a spare group leaves the page as it was when the read fails.
  GmGroup restored;
  try {
    GkMemoryStream stream(std::move(page));
    GkArchive in(stream, GkArchive::kLoading);
    restored.Serialize(in);
  } catch (const GkArchiveException&) {
    return false;
  }
  // Both bounds are taken before the takeover, the restored page's and the replaced page's, for
  // the views to repaint.
  restored.RecalcBounds();
  const GkRect restoredBounds = restored.GetBounds();
  root_.RecalcBounds();
  const GkRect replacedBounds = root_.GetBounds();
  // Derived state (paint fills, layouts) is rebuilt from the restored
  // data, the fills once the whole page is back.
  {
    const ChangeBatch batch(*this);
    root_.TakeOver(restored);
    // Inside the batch, so layouts are rebuilt per object and the fills refill once, after every
    // object has updated.
    for (GmObject* object : root_.GetMembers()) object->Update();
  }
  // Sent after the batch has ended, so the fills are already refilled.
  receivers_.Broadcast(&GmModelEventReceiver::OnPageRestored, restoredBounds, replacedBounds);
  return true;
}

void GmObjectDatabase::TakeSnapshot() {
  std::optional<GmUndoHistory::Page> page = WritePage();
  if (page) history_.Record(std::move(*page));
}

void GmObjectDatabase::Undo() {
  // The current page goes to the history so Redo can bring it back; a page that cannot be written
  // undoes nothing.
  std::optional<GmUndoHistory::Page> current = WritePage();
  if (!current) return;
  if (std::optional<GmUndoHistory::Page> step = history_.Undo(std::move(*current))) RestorePage(std::move(*step));
}

void GmObjectDatabase::Redo() {
  std::optional<GmUndoHistory::Page> current = WritePage();
  if (!current) return;
  if (std::optional<GmUndoHistory::Page> step = history_.Redo(std::move(*current))) RestorePage(std::move(*step));
}

GmObject* GmObjectDatabase::HitTestObject(int x, int y) const {
  // Paint fills cover whole areas: they are picked only when nothing else
  // is at or near the point.
  GmObject* paint = nullptr;
  // An exact hit of anything but a fill wins over any loose hit; a fill hit only overwrites paint,
  // so it ends as the lowest fill the loose pass hit.
  for (const bool loose : {false, true}) {
    const std::vector<GmObject*>& members = root_.GetMembers();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
      GmObject* object = *it;
      if (!(loose ? object->HitTestLoose(x, y) : object->HitTest(x, y))) continue;
      if (object->GetKind() != kKindPaint) return object;
      paint = object;
    }
  }
  return paint;
}

GmObject* GmObjectDatabase::HitTestFigureLoose(int x, int y) const {
  const std::vector<GmObject*> figures = root_.GetFigures();
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
    if ((*it)->HitTestLoose(x, y)) return *it;
  }
  return nullptr;
}

bool GmObjectDatabase::FindSegment(int x, int y, std::vector<GkPoint>& out, GmObject** found) const {
  GmObject* figure = HitTestFigureLoose(x, y);
  if (found != nullptr) *found = figure;
  auto* withSides = dynamic_cast<GmFigure*>(figure);
  // A figure found without sides still sets found, but the answer is false.
  return withSides != nullptr ? withSides->GetSegmentAt(x, y, out) : false;
}

void GmObjectDatabase::Draw(GkSurface* surface, GmRenderMode mode) {
  // The mode is stored even when no surface is given.
  drawMode_ = mode;
  if (surface != nullptr) root_.Draw(surface);
}

GkPoint GmObjectDatabase::SnapPoint(GkPoint point) {
  root_.SnapPoint(&point);
  return point;
}

void GmObjectDatabase::SetSchoolType(int /*type*/) {
  // One batch: the fills refill once, after every object was brought to the type.
  const ChangeBatch batch(*this);
  for (GmObject* object : root_.GetMembers()) {
    object->ApplySchoolType();
    object->Update();
  }
}

void GmObjectDatabase::Serialize(GkArchive& ar) {
  SerializeObject(root_, ar);
  // Reached only after a full read; the snapshots of the former page do not belong to the one
  // read.
  if (ar.IsLoading()) history_.Clear();
}

void GmObjectDatabase::SerializeObject(GmGroup& group, GkArchive& ar) {
  if (ar.IsStoring()) {
    group.Serialize(ar);
    return;
  }
  GmGroup read;
  read.Serialize(ar);  // throws with nothing changed
  const ChangeBatch batch(*this);  // the fills read fill with the whole page in place
  group.TakeOver(read);
}
