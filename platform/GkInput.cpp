/*
 * Keeps the process-wide key state in one pointer that every query reads, so while none is
 * installed nothing is held and GkCurrentMouseFlags returns 0.
 */
#include "platform/GkInput.h"

namespace {
GkKeyState* gKeyState = nullptr;
}

GkKeyState* GkSetKeyState(GkKeyState* state) {
  GkKeyState* previous = gKeyState;
  gKeyState = state;
  return previous;
}

bool GkIsKeyDown(int virtualKey) { return gKeyState && gKeyState->IsKeyDown(virtualKey); }

UINT GkCurrentMouseFlags() {
  UINT flags = 0;
  if (GkIsKeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
  if (GkIsKeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
  if (GkIsKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
  if (GkIsKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
  if (GkIsKeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
  return flags;
}
