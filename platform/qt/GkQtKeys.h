#pragma once
// The virtual key codes the tools expect (arrows 37-40, Shift 16, A-Z
// 0x41-0x5A ...) and the toolkit's keys, both ways.

#include "platform/GkTypes.h"

/// The virtual key code of a toolkit key; 0 for keys the system does not use.
UINT GkQtVirtualKey(int qtKey);
/// The toolkit key of a virtual key code; 0 when no key has that code.
int GkQtKeyOf(UINT virtualKey);
