/*
 * Sends commands and state queries to the active tool first, and to the application only when the
 * tool declines; the paste state is never left to the application.
 */
#include "app/CommandRouting.h"

#include "app/AppCommandTarget.h"
#include "controllers/GcControllerManager.h"

bool RouteAppCommand(AppCommandTarget& app, UINT id) {
  return GcControllerManager::GetInstance().OnCommand(id) || app.OnAppCommand(id);
}

bool RouteUpdateAppCommand(AppCommandTarget& app, UINT id, GkCmdUI* cmdUI) {
  if (GcControllerManager::GetInstance().OnUpdateCommand(id, cmdUI)) return true;
  if (id == kCmdPaste) return false;
  return app.OnUpdateAppCommand(id, cmdUI);
}
