/*
 * IsEnabled allows rotation only when something is selected and every object can rotate;
 * RotateSelection takes one undo snapshot and turns each tracked object inside a single change
 * batch; RotateAndFinish runs the general activation, the rotation, then the switch to the neutral
 * tool.
 */
#include "controllers/GcBaseRotateController.h"

#include <algorithm>

#include "controllers/GcControllerManager.h"
#include "controllers/GcKeepCopy.h"
#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "views/GvTrackerManager.h"
#include "views/GvViewManager.h"

bool GcBaseRotateController::IsEnabled() {
  const std::vector<GmObject*>& objects = GcControllerManager::GetInstance().GetSelection().GetObjects();
  return !objects.empty() && std::all_of(objects.begin(), objects.end(), [](GmObject* o) { return o->CanRotate(); });
}

void GcBaseRotateController::RotateSelection(float angle) {
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  page.TakeSnapshot();
  const GmObjectDatabase::ChangeBatch batch(page);
  // The trackers are the selected top-level objects, in selection order.
  for (GvTracker* tracker : GvViewManager::GetInstance().GetTrackerManager().GetTrackers()) {
    GmObject* object = tracker->GetObject();
    if (object == nullptr) continue;
    // The copy is left before turning, so it keeps the original place.
    GcLeaveCopyIfKept(GcKeepCopy::kRotation, object);
    GkRect bounds = object->GetBounds();
    // Normalized first so a rectangle with swapped corners still yields its true centre.
    bounds.NormalizeRect();
    const GkPoint centre = bounds.CenterPoint();
    object->Rotate(centre.x, centre.y, angle);
  }
}

void GcBaseRotateController::RotateAndFinish(float angle) {
  GcGeneralController::Activate();
  RotateSelection(angle);
  GcControllerManager::GetInstance().SelectNeutral();
}

void GcRotateLeft90Controller::Activate() { RotateAndFinish(90.0f); }

void GcRotateRight90Controller::Activate() { RotateAndFinish(-90.0f); }

void GcRotateByAngleController::Activate() { RotateAndFinish(angle_); }
