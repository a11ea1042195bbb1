#pragma once
// The script verbs that act on the page as a user would, through the main
// window (points in page units, 0.01 mm):
//
//   zoom [PERCENT]             a zoom step (default 150), as the zoom menu chooses it
//   click X Y [MODS]           press and release
//   dblclick X Y [MODS]        a click, then a double click
//   drag X1 Y1 X2 Y2 [MODS]    press, moves, release
//   hold X Y MS [MODS]         press, the program runs on for MS milliseconds
//                              (at most 60000) with the button held, release
//   move X Y                   the pointer comes to rest there
//   key CODE [MODS] [REPEAT]   a virtual key, REPEAT key-downs (default 1), one key-up
//   type TEXT                  characters, as typed or committed by an input method
//   grab PATH                  the window as a PNG picture
//   wait MS                    the program runs on for MS milliseconds (at most
//                              60000), or until another program takes the clipboard
//
// MODS is shift, ctrl, alt or a "+"-joined combination.

#include <functional>
#include <optional>
#include <string>

#include "platform/GkTypes.h"

class ScriptWindow;

class ScriptGestures {
 public:
  /// Runs a command as the menu would; empty on success, else the problem.
  using CommandRunner = std::function<std::string(UINT id)>;

  /// window may be null: the verbs other than zoom then fail.
  ScriptGestures(ScriptWindow* window, CommandRunner runCommand)
      : window_(window), runCommand_(std::move(runCommand)) {}

  /// Runs one of the verbs above: nullopt when verb is none of them,
  /// otherwise empty on success or what went wrong.
  std::optional<std::string> Run(const std::string& verb, const std::string& argument);

 private:
  ScriptWindow* window_;
  CommandRunner runCommand_;
};
