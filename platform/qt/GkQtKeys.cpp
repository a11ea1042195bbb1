/*
 * Translates between toolkit key codes and virtual key codes. Letters, digits and F1–F24 use
 * offsets between parallel ranges, and the rest use a fixed pair table.
 */
#include "platform/qt/GkQtKeys.h"

#include <Qt>
#include <utility>

namespace {

// Letters, digits and function keys run in parallel ranges; these are the rest.
constexpr std::pair<int, UINT> kKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Shift, 0x10},     {Qt::Key_Control, 0x11},  {Qt::Key_Alt, 0x12},       {Qt::Key_Pause, 0x13},
    {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21},
    {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},      {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},    {Qt::Key_Down, 0x28},      {Qt::Key_Print, 0x2C},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E},   {Qt::Key_Menu, 0x5D},      {Qt::Key_NumLock, 0x90},
    {Qt::Key_ScrollLock, 0x91},
};

}  // namespace

UINT GkQtVirtualKey(int qtKey) {
  // Key_C, two past Key_A, gives 0x41 + 2 = 0x43.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 0x41 + static_cast<UINT>(qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 0x30 + static_cast<UINT>(qtKey - Qt::Key_0);
  // F1–F24 map onto 0x70–0x87.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + static_cast<UINT>(qtKey - Qt::Key_F1);
  for (const auto& [key, code] : kKeys) {
    if (key == qtKey) return code;
  }
  // A key neither in a range nor in the table gives 0.
  return 0;
}

int GkQtKeyOf(UINT virtualKey) {
  if (virtualKey >= 0x41 && virtualKey <= 0x5A) return Qt::Key_A + static_cast<int>(virtualKey - 0x41);
  if (virtualKey >= 0x30 && virtualKey <= 0x39) return Qt::Key_0 + static_cast<int>(virtualKey - 0x30);
  if (virtualKey >= 0x70 && virtualKey <= 0x87) return Qt::Key_F1 + static_cast<int>(virtualKey - 0x70);
  // The first key with the code: Return rather than the keypad's Enter.
  for (const auto& [key, code] : kKeys) {
    if (code == virtualKey) return key;
  }
  return 0;
}
