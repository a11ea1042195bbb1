/*
 * Stores the half-drawn flag, notifying the controller manager only when its value changes.
 */
#include "controllers/GcDrawGuidanceAttribute.h"

#include "controllers/GcControllerManager.h"

void GcDrawGuidanceAttribute::SetDrawing(bool drawing, GcController* owner) {
  if (drawing_ == drawing) return;
  drawing_ = drawing;
  GcControllerManager::GetInstance().NotifyGuidanceChanged(owner);
}
