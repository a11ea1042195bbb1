/*
 * Groups and ungroups the selected objects that lie directly on the page. Both Activate methods
 * collect those objects with the same filter their IsEnabled uses, so a command's enabled state
 * matches what Activate would do. Each then changes the page and the selection, and returns
 * control to the selection tool through SelectNeutral even when nothing changed.
 */
#include "controllers/GcGroupController.h"

#include <algorithm>

#include "controllers/GcControllerManager.h"
#include "model/GmGroup.h"
#include "model/GmModelManager.h"

namespace {

GcSelection& Selection() { return GcControllerManager::GetInstance().GetSelection(); }
GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }

/// The selected objects that lie directly on the page (a figure picked
/// inside a group is no object of its own there), in selection order.
std::vector<GmObject*> SelectedOnPage() {
  std::vector<GmObject*> objects;
  for (GmObject* object : Selection().GetObjects()) {
    // A figure picked inside a group fails Contains, so it never becomes a group member or an
    // ungroup target on its own.
    if (Page().Contains(object)) objects.push_back(object);
  }
  return objects;
}

}  // namespace

bool GcGroupController::IsEnabled() { return SelectedOnPage().size() > 1; }

void GcGroupController::Activate() {
  const std::vector<GmObject*> objects = SelectedOnPage();
  GcControllerManager& manager = GcControllerManager::GetInstance();
  // Same threshold as IsEnabled: with one object or none, nothing is grouped, but the tool still
  // goes back to selection.
  if (objects.size() > 1) {
    // The selection is emptied first, so it ends holding only the new group.
    Selection().Clear();
    GmGroup* group = GmModelManager::GetInstance().GetFactory().CreateGroup(0);
    for (GmObject* object : objects) {
      group->AddMember(object);
      object->SetHighlight(0);
    }
    Page().GroupObjects(group);
    Selection().Select(group);
  }
  manager.SelectNeutral();
}

bool GcUnGroupController::IsEnabled() {
  const std::vector<GmObject*> objects = SelectedOnPage();
  // GmGroup::Of gives null for an object that is not a group.
  return std::any_of(objects.begin(), objects.end(), [](GmObject* o) { return GmGroup::Of(o) != nullptr; });
}

void GcUnGroupController::Activate() {
  std::vector<GmGroup*> groups;
  for (GmObject* object : SelectedOnPage()) {
    if (GmGroup* group = GmGroup::Of(object)) groups.push_back(group);
  }
  if (!groups.empty()) {
    // One undo step for all of them.
    Page().TakeSnapshot();
    for (GmGroup* group : groups) {
      Selection().Remove(group);
      // The member list is copied before ungrouping, so the loop below works from the membership
      // the group had.
      const std::vector<GmObject*> members = group->GetMembers();
      Page().UngroupObject(group, false);
      for (GmObject* member : members) Selection().Add(member);
    }
  }
  GcControllerManager::GetInstance().SelectNeutral();
}
