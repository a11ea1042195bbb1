#include "model/GmModelManager.h"

#include "model/GmModelClasses.h"
#include "views/GvViewManager.h"

GmModelManager::GmModelManager() {
  // Everything the model reads back must be known by name first.
  RegisterModelClasses();
}

void GmModelManager::Start() { GvViewManager::GetInstance().AddWindowReceiver(&factory_); }

void GmModelManager::Stop() {
  GvViewManager::GetInstance().RemoveWindowReceiver(&factory_);
  factory_.OnIdle();
}
