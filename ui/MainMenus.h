#pragma once
// The menus and accelerators of the main window as data: the main menu
// (resource 128), the right-click menu (resource 383) and the accelerator
// table, read like a resource script (a popup opens, its items follow, an
// end closes it). The window builds its Qt menus from these tables.

#include <QString>
#include <functional>
#include <span>

#include "platform/GkTypes.h"
#include "resources/PlotwiseCommands.h"

class QMenu;
class QMenuBar;
class QAction;

enum class MenuEntryKind { kPopup, kEnd, kItem, kSeparator };

struct MenuEntry {
  MenuEntryKind kind;
  UINT id = 0;
  /// UTF-8. An item without one is captioned with the command's tool tip
  /// (the short name after the newline of its string resource).
  const char* caption = nullptr;
};

struct Accelerator {
  const char* keys;  // portable key sequence text
  UINT id;
};

std::span<const MenuEntry> MainMenuEntries();
std::span<const MenuEntry> ContextMenuEntries();
std::span<const Accelerator> MainAccelerators();

/// The part of string resource id before its first newline (the status bar
/// text), and the part after it (the tool tip); empty when absent.
QString CommandStatusText(UINT id);
QString CommandToolTip(UINT id);
/// The caption an entry is shown with.
QString MenuEntryCaption(const MenuEntry& entry);
/// A zoom menu caption as the zoom list shows it: up to its last "(".
QString ZoomListCaption(const QString& menuCaption);

/// Makes the action for a command item inside menu (the menu owns it).
using MenuActionFactory = std::function<QAction*(QMenu* menu, UINT id, const QString& caption)>;

/// Adds the popups of entries to bar.
void BuildMenuBar(QMenuBar* bar, std::span<const MenuEntry> entries, const MenuActionFactory& makeAction);
/// Fills menu with the items of the first popup of entries and returns its
/// title.
QString BuildFirstPopup(QMenu* menu, std::span<const MenuEntry> entries, const MenuActionFactory& makeAction);

/// What the frame does each time its menu bar is initialised: the
/// paste-instrument command goes; without a mode entry in the mode
/// file, a third popup of exactly nine items (separators count) loses its
/// last two.
void ApplyMenuInitRule(QMenuBar* bar, bool modeEntryPresent);

/// The command number an action carries, or 0.
UINT ActionCommandId(const QAction* action);
void SetActionCommandId(QAction* action, UINT id);
