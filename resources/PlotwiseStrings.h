#pragma once
// The program's string resources by number.

#include "platform/GkMessage.h"

/// Resource numbers the code names.
enum PlotwiseStringId : UINT {
  IDR_MAINFRAME = 128,  // document template: title, names, filter, extension
};

/// The string table; texts come back as CP932.
const GkStringTable& PlotwiseStrings();
