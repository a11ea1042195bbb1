#include "app/AppLifecycle.h"

#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"
#include "views/GvViewManager.h"

void StartManagers() {
  // The model is made first; the view side starts by letting the factory
  // hear idle time, the controller side by making the selection tool active.
  GmModelManager::GetInstance();
  GvViewManager::GetInstance().Start();
  GcControllerManager::GetInstance().Start();
}

void StopManagers() {
  GcControllerManager::GetInstance().Stop();
  GvViewManager::GetInstance().Stop();
  GmModelManager::GetInstance().Stop();
  GcControllerManager::DestroyInstance();
  GvViewManager::DestroyInstance();
  GmModelManager::DestroyInstance();
}
