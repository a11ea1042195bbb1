#include "model/GmObjectDatabase.h"

#include <algorithm>

#include "model/GmFigure.h"
#include "model/GmModelEventReceiver.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkArchive.h"

namespace {

// Embedded objects of other applications keep their own undo.
bool TakesSnapshotOnAdd(const GmObject& object) { return object.GetKind() != kKindOleObject; }

void DeleteTree(const GmGroup& group) {
  for (GmObject* member : group.GetMembers()) {
    if (const auto* inner = dynamic_cast<const GmGroup*>(member)) DeleteTree(*inner);
    delete member;
  }
}

/// Writes group and reads it back into copy (empty); throws on failure.
void CopyThroughArchive(GmGroup& group, GmGroup& copy) {
  GkMemoryStream stream;
  {
    GkArchive out(stream, GkArchive::kStoring);
    group.Serialize(out);
  }
  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  copy.Serialize(in);
}

}  // namespace

GmObjectDatabase::~GmObjectDatabase() {
  // The factory may already be gone: delete what is left directly.
  DeleteTree(root_);
  DeleteTree(snapshot_);
  DeleteTree(copyBuffer_);
}

void GmObjectDatabase::AddReceiver(GmModelEventReceiver* receiver) { receivers_.Add(receiver); }

void GmObjectDatabase::RemoveReceiver(GmModelEventReceiver* receiver) { receivers_.Remove(receiver); }

std::vector<GmObject*> GmObjectDatabase::GetObjectsOfKind(int kind) const {
  std::vector<GmObject*> found;
  for (GmObject* object : root_.GetMembers()) {
    if (object->GetKind() == kind) found.push_back(object);
  }
  return found;
}

bool GmObjectDatabase::AddObject(GmObject* object, bool recordUndo) {
  if (object == nullptr || root_.Holds(object)) return false;
  if (const auto* group = dynamic_cast<const GmGroup*>(object); group != nullptr && group->Holds(&root_)) return false;
  if (recordUndo) {
    object->ApplySchoolType();
    if (TakesSnapshotOnAdd(*object)) TakeSnapshot();
  }
  root_.AddMember(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectAdded, object);
  return true;
}

void GmObjectDatabase::RemoveObject(GmObject* object, bool recordUndo) {
  if (!root_.Contains(object) || leaving_.count(object) != 0) return;
  // A listener that removes the object again while being told must not
  // start a second removal.
  leaving_.insert(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, object);
  leaving_.erase(object);
  if (!root_.Contains(object)) return;  // a listener emptied the page meanwhile
  if (recordUndo) TakeSnapshot();
  root_.RemoveMember(object);
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectRemoved, static_cast<GmObject*>(nullptr));
}

void GmObjectDatabase::GroupObjects(GmGroup* newGroup) {
  if (newGroup == nullptr || !AddObject(newGroup, true)) return;
  const std::vector<GmObject*> former = newGroup->GetMembers();
  newGroup->DetachAll();
  for (GmObject* member : std::vector<GmObject*>(root_.GetMembers())) {
    if (member == newGroup || std::find(former.begin(), former.end(), member) == former.end()) continue;
    newGroup->AddMember(member);
    root_.DetachMember(member);
  }
  newGroup->Update();
}

void GmObjectDatabase::UngroupObject(GmGroup* group) {
  if (group == nullptr || !root_.Contains(group)) return;
  TakeSnapshot();
  for (GmObject* member : group->GetMembers()) root_.AddMember(member);
  group->DetachAll();
  RemoveObject(group, false);
}

void GmObjectDatabase::ObjectChanged(GmObject* object) {
  receivers_.Broadcast(&GmModelEventReceiver::OnObjectChanged, object);
  RefreshPaintFills(object);
}

void GmObjectDatabase::RefreshPaintFills(GmObject* object) {
  if (object == nullptr || object->GetCategory() != kFigureCategory || object->GetKind() == kKindPaint) return;
  GkRect previous, last;
  object->GetUpdateRects(previous, last);
  for (GmObject* fill : GetObjectsOfKind(kKindPaint)) {
    GkRect overlap;
    if (overlap.IntersectRect(fill->GetBounds(), previous) || overlap.IntersectRect(fill->GetBounds(), last)) {
      fill->Update();
    }
  }
}

void GmObjectDatabase::Clear() {
  snapshot_.RemoveAll();
  root_.RemoveAll();
  copyBuffer_.RemoveAll();
  undoAvailable_ = false;
  hasSnapshot_ = false;
}

void GmObjectDatabase::TakeSnapshot() {
  GmGroup copy;
  try {
    CopyThroughArchive(root_, copy);
  } catch (const GkArchiveException&) {
    // Half a page is no state to go back to; neither is an older snapshot.
    snapshot_.RemoveAll();
    undoAvailable_ = false;
    hasSnapshot_ = false;
    return;
  }
  snapshot_.TakeOver(copy);
  snapshot_.RecalcBounds();
  undoAvailable_ = true;
  hasSnapshot_ = true;
}

void GmObjectDatabase::Undo() {
  if (!hasSnapshot_) return;
  GmGroup restored;
  try {
    CopyThroughArchive(snapshot_, restored);
  } catch (const GkArchiveException&) {
    return;  // the page stays as it is
  }
  root_.RecalcBounds();
  const GkRect replacedBounds = root_.GetBounds();
  root_.TakeOver(restored);
  // Derived state (paint fills, layouts) is rebuilt from the restored data.
  for (GmObject* object : root_.GetMembers()) object->Update();
  undoAvailable_ = false;
  receivers_.Broadcast(&GmModelEventReceiver::OnPageRestored, snapshot_.GetBounds(), replacedBounds);
}

GmObject* GmObjectDatabase::HitTestObject(int x, int y) const {
  // Paint fills cover whole areas: they are picked only when nothing else
  // is at or near the point.
  GmObject* paint = nullptr;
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
  return withSides != nullptr ? withSides->GetSegmentAt(x, y, out) : false;
}

void GmObjectDatabase::Draw(GkSurface* surface, GmRenderMode mode) {
  drawMode_ = mode;
  if (surface != nullptr) root_.Draw(surface);
}

GkPoint GmObjectDatabase::SnapPoint(GkPoint point) {
  root_.SnapPoint(&point);
  return point;
}

void GmObjectDatabase::SetSchoolType(int /*type*/) {
  for (GmObject* object : root_.GetMembers()) {
    object->ApplySchoolType();
    object->Update();
  }
}

void GmObjectDatabase::Serialize(GkArchive& ar) {
  SerializeObject(root_, ar);
  if (ar.IsLoading()) {
    snapshot_.RemoveAll();
    undoAvailable_ = false;
    hasSnapshot_ = false;
  }
}

void GmObjectDatabase::SerializeObject(GmGroup& group, GkArchive& ar) {
  if (ar.IsStoring()) {
    group.Serialize(ar);
    return;
  }
  GmGroup read;
  read.Serialize(ar);  // throws with nothing changed
  group.TakeOver(read);
}
