#include "model/GmModelManager.h"

#include "model/GmModelClasses.h"

GmModelManager::GmModelManager() {
  // Everything the model reads back must be known by name first.
  RegisterModelClasses();
}

void GmModelManager::Stop() { factory_.OnIdle(); }
