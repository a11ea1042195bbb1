#include "model/GmModelManager.h"

#include "views/GvViewManager.h"

void GmModelManager::Start() { GvViewManager::GetInstance().AddWindowReceiver(&factory_); }

void GmModelManager::Stop() {
  GvViewManager::GetInstance().RemoveWindowReceiver(&factory_);
  factory_.OnIdle();
}
