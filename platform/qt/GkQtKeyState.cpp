/*
 * Answers whether Shift, Control, Alt or a mouse button is down by asking the toolkit for its
 * current modifier and button state.
 */
#include "platform/qt/GkQtKeyState.h"

#include <QGuiApplication>

bool GkQtKeyState::IsKeyDown(int virtualKey) const {
  switch (virtualKey) {
    case VK_SHIFT:
      // Queries the keyboard now, not the state recorded with the last event.
      return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    case VK_CONTROL:
      return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
    case VK_MENU:
      return QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier;
    case VK_LBUTTON:
      return QGuiApplication::mouseButtons() & Qt::LeftButton;
    case VK_RBUTTON:
      return QGuiApplication::mouseButtons() & Qt::RightButton;
    case VK_MBUTTON:
      return QGuiApplication::mouseButtons() & Qt::MiddleButton;
    default:
      // Any other key reads as up.
      return false;
  }
}
