#pragma once
// The program's string resources by number.

#include "platform/GkMessage.h"

/// String resources that are no command's (commands keep their text under
/// their own number, resources/PlotwiseCommands.h).
enum PlotwiseStringId : UINT {
  kStrMainFrame = 128,     // document template: title, names, filter, extension
  kStrIdleMessage = 57345,  // the status bar's text when nothing else is shown
  // Step texts of the tools (guidance): steps separated by a tab, then two
  // tabs and a hint.
  kStrGuideNone = 32889,  // a tool without steps of its own
  kStrGuideFreeLine = 32888,
  kStrGuidePolyline = 32909,
  kStrGuideSpline = 32910,
  kStrGuideAngleLine = 32943,
  kStrGuideBezier = 32979,
  kStrGuideGrid = 32929,
  kStrGuideHandDraw = 32928,
  kStrGuideNumberLine = 61468,
};

/// The string table; texts come back as CP932.
const GkStringTable& PlotwiseStrings();
