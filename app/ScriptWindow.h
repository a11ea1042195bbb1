#pragma once
// What a script needs of the main window to act on the page as a user
// would: the pointer and the keys (points in page units), a picture of the
// window, and the window's command routing. The window installs it when
// the program runs a script; without it the verbs that need it fail.

#include <string>

#include "platform/GkGeometry.h"
#include "platform/GkTypes.h"

class GkCmdUI;

class ScriptWindow {
 public:
  /// Keys held through a gesture: pressed before its first mouse event and
  /// released after its last, and reported by every key-state query
  /// meanwhile.
  enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

  virtual ~ScriptWindow() = default;

  /// Press and release at a page point.
  virtual void Click(GkPoint page, unsigned modifiers) = 0;
  /// Two clicks, the second one a double click.
  virtual void DoubleClick(GkPoint page, unsigned modifiers) = 0;
  /// Press at from, moves along the way (at least three), release at to.
  virtual void Drag(GkPoint from, GkPoint to, unsigned modifiers) = 0;
  /// Press at a page point, let the program run for milliseconds with the
  /// button held (its timers fire), then release there.
  virtual void Hold(GkPoint page, int milliseconds, unsigned modifiers) = 0;
  /// The pointer comes to rest at a page point without a button held.
  virtual void Move(GkPoint page) = 0;
  /// repeat key-downs of a virtual key, as the keyboard's auto-repeat
  /// sends them, then its key-up; false when no key has that code.
  virtual bool Key(UINT code, unsigned modifiers, int repeat) = 0;
  /// Text typed (UTF-8), delivered to the page as characters.
  virtual void Type(const std::string& utf8) = 0;
  /// Saves the window as the user would see it as a PNG file (UTF-8
  /// path); false when it cannot be written.
  virtual bool Grab(const std::string& path) = 0;
  /// Lets the program run for a while, answering what other programs ask
  /// of it (the clipboard's content); ends early once another program has
  /// taken the clipboard over from this one.
  virtual void Wait(int milliseconds) = 0;

  /// The window's own command routing: the tools, the application, then
  /// the window.
  virtual bool RouteCommand(UINT id) = 0;
  virtual bool RouteUpdateCommand(UINT id, GkCmdUI* cmdUI) = 0;
};
