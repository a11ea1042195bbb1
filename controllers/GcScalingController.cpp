/*
 * The scaling tool. On activation with a selection it takes one undo snapshot and, inside a single
 * change batch, scales every selected object by the horizontal and vertical percentages.
 * Afterwards it acts as the selection tool.
 */
#include "controllers/GcScalingController.h"

#include "controllers/GcControllerManager.h"
#include "controllers/GcKeepCopy.h"
#include "model/GmModelManager.h"
#include "model/GmObjectKind.h"

namespace {

GkRect NormalBounds(const GmObject& object) {
  GkRect r = object.GetBounds();
  r.NormalizeRect();
  return r;
}

}  // namespace

// The tool is offered only while at least one object is selected.
bool GcScalingController::IsEnabled() { return GcControllerManager::GetInstance().GetSelection().GetCount() > 0; }

void GcScalingController::ScaleObject(GmObject& object, float sx, float sy) {
  const GkRect before = NormalBounds(object);
  // Axes scale both ways about their top-left corner. Other objects scale in two passes: width
  // about the left edge at mid-height, then height about the top edge at the new centre. Both
  // passes keep the left and top edges in place.
  if (object.GetKind() == kKindAxis) {
    object.Scale(before.left, before.top, sx, sy);
    return;
  }
  object.Scale(before.left, before.CenterPoint().y, sx, 1.0f);
  const GkRect stretched = NormalBounds(object);
  object.Scale(stretched.CenterPoint().x, stretched.top, 1.0f, sy);
}

void GcScalingController::Activate() {
  GcNeutralController::Activate();
  const std::vector<GmObject*> objects = GcControllerManager::GetInstance().GetSelection().GetObjects();
  // With an empty selection no snapshot is taken and nothing changes.
  if (objects.empty()) return;
  GmObjectDatabase& page = GmModelManager::GetInstance().GetDatabase();
  page.TakeSnapshot();
  const GmObjectDatabase::ChangeBatch batch(page);
  // The percentages become factors: 150 gives 1.5.
  const float sx = static_cast<float>(horizontal_) / 100.0f;
  const float sy = static_cast<float>(vertical_) / 100.0f;
  for (GmObject* object : objects) {
    // Called for each object before it is scaled.
    GcLeaveCopyIfKept(GcKeepCopy::kScaling, object);
    ScaleObject(*object, sx, sy);
  }
}
