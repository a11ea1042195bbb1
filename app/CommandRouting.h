#pragma once
// Where menus, keys and scripts send a command: the active tool first, then
// the application. A window offers its own commands after these.

#include "platform/GkTypes.h"

class AppCommandTarget;
class GkCmdUI;

/// Executes a command; true when the tool or the application handled it.
bool RouteAppCommand(AppCommandTarget& app, UINT id);
/// Asks for a command's state; true when the tool or the application
/// answered. Only the active tool may enable pasting.
bool RouteUpdateAppCommand(AppCommandTarget& app, UINT id, GkCmdUI* cmdUI);
