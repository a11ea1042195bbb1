/*
 * Takes at most one page snapshot per editing session.
 */
#include "controllers/GcEditSession.h"

#include "model/GmModelManager.h"

void GcEditSession::BeforeChange() {
  if (snapshotTaken_) return;
  GmModelManager::GetInstance().GetDatabase().TakeSnapshot();
  snapshotTaken_ = true;
}
