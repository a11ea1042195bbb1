#pragma once
// The virtual key code (as the tools expect it: arrows 37-40, Shift 16, A-Z
// 0x41-0x5A ...) of a toolkit key; 0 for keys the system does not use.

#include "platform/GkTypes.h"

UINT GkQtVirtualKey(int qtKey);
