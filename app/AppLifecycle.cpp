#include "app/AppLifecycle.h"

#include "controllers/GcControllerManager.h"
#include "model/GmModelManager.h"
#include "views/GvViewManager.h"

void StartManagers() {
  GmModelManager::GetInstance().Start();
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
