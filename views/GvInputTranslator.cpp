/*
 * Converts each pointer event to page units through a surface made for it, then broadcasts it
 * through the view manager. pressed_, dragging_ and afterDoubleClick_ carry a gesture across
 * calls: LButtonDown arms a press, MouseMove turns it into a drag past the threshold or reports
 * hovers when no press is armed, and LButtonUp ends it as a drag end, a click or nothing after a
 * double click. The hover timer restarts on every hover move, so its tick arrives only after the
 * pointer has rested.
 */
#include "views/GvInputTranslator.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/GkInput.h"
#include "platform/GkSurface.h"
#include "views/GvToolPolicy.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

GvViewManager& Views() { return GvViewManager::GetInstance(); }

}  // namespace

GvInputTranslator::GvInputTranslator(GvView& view, GkTimerHost& timers) : view_(view), timers_(timers) {}

GkPoint GvInputTranslator::ToPage(const GkSurface& surface, GkPointD device) {
  const GkPoint p = surface.DPtoLPExact(device);
  // Only the right and bottom edges are enforced; negative positions pass unchanged, so a point
  // mapping to (25000, -30) becomes (21000, -30).
  return {std::min(p.x, kPageWidth), std::min(p.y, kPageHeight)};
}

void GvInputTranslator::LButtonDown(GkPointD device, UINT flags) {
  const auto surface = view_.CreateClientSurface();
  const GkPoint p = ToPage(*surface, device);
  Views().LButtonDown(p.x, p.y, flags, surface.get());
  // The press is kept in device pixels, so the drag threshold is measured on screen whatever the
  // zoom; a new press clears any drag left over.
  pressPoint_ = device;
  pressed_ = true;
  dragging_ = false;
}

void GvInputTranslator::MouseMove(GkPointD device, UINT flags) {
  const auto surface = view_.CreateClientSurface();
  const GkPoint p = ToPage(*surface, device);
  Views().MouseMove(p.x, p.y, flags, surface.get());
  // From a press at (100, 100), a move to (108, 100) is still a press and (109, 100) starts a
  // drag; BeginDrag is reported at the press point, not where the pointer now is.
  if (pressed_ && !dragging_ &&
      (std::abs(device.x - pressPoint_.x) > kDragThreshold || std::abs(device.y - pressPoint_.y) > kDragThreshold)) {
    dragging_ = true;
    const GkPoint start = ToPage(*surface, pressPoint_);
    Views().BeginDrag(start.x, start.y, flags, surface.get());
  }
  // The move that starts a drag is also its first Drag, after BeginDrag.
  if (dragging_) {
    Views().Drag(p.x, p.y, flags, surface.get());
  } else if (!pressed_) {
    // Killing and setting the timer again restarts its 100 ms delay on each hover move.
    timers_.KillTimer(kHoverTimerId);
    Views().Hover(p.x, p.y, flags, surface.get());
    timers_.SetTimer(kHoverTimerId, kHoverDelayMs);
  }
}

void GvInputTranslator::LButtonUp(GkPointD device, UINT flags) {
  const auto surface = view_.CreateClientSurface();
  const GkPoint p = ToPage(*surface, device);
  // The raw release reaches the listeners before the gesture's own end is reported.
  Views().LButtonUp(p.x, p.y, flags, surface.get());
  // A release ends a drag, the release of a double click (which gets no Click), or a plain press,
  // reported as a Click at the press point rather than the release point.
  if (dragging_) {
    Views().EndDrag(p.x, p.y, flags, surface.get());
  } else if (afterDoubleClick_) {
    afterDoubleClick_ = false;
  } else {
    const GkPoint press = ToPage(*surface, pressPoint_);
    Views().Click(press.x, press.y, flags, surface.get());
  }
  pressed_ = false;
  dragging_ = false;
}

void GvInputTranslator::LButtonDblClk(GkPointD device, UINT flags) {
  const auto surface = view_.CreateClientSurface();
  const GkPoint p = ToPage(*surface, device);
  Views().LButtonDblClk(p.x, p.y, flags, surface.get());
  dragging_ = false;
  // Makes the next release skip its Click, since the double click has already been reported.
  afterDoubleClick_ = true;
}

void GvInputTranslator::RButtonDown(GkPointD device, UINT flags) {
  GvToolPolicy* tools = Views().GetToolPolicy();
  // A tool that takes the right button gets the press, and no menu shows.
  if (tools != nullptr && tools->ActiveToolHandlesRightButton()) {
    const auto surface = view_.CreateClientSurface();
    const GkPoint p = ToPage(*surface, device);
    Views().RButtonDown(p.x, p.y, flags, surface.get());
    return;
  }
  // No menu while the left button is held.
  if (flags & MK_LBUTTON) return;
  // No menu while a tool is part way through its steps.
  if (tools != nullptr && tools->ToolIsPastFirstStep()) return;
  view_.ShowContextMenu(device);
}

void GvInputTranslator::Timer(UINT id) {
  if (id != kHoverTimerId) {
    // Ids other than the hover timer are passed on unchanged.
    Views().Timer(id);  // one the listeners set
    return;
  }
  // Killing the timer makes it tick once per rest; the next hover move sets it again.
  timers_.KillTimer(kHoverTimerId);
  // The timer carries no position or flags, so both are read now from the pointer as it is.
  const UINT flags = GkCurrentMouseFlags();
  const auto surface = view_.CreateClientSurface();
  const GkPoint p = ToPage(*surface, view_.GetCursorDevicePoint());
  Views().HoverTimer(p.x, p.y, flags, surface.get());
}

void GvInputTranslator::KeyDown(UINT code, UINT repeat, UINT flags) {
  Views().KeyDown(code, repeat, flags, view_.CreateClientSurface().get());
}

void GvInputTranslator::KeyUp(UINT code, UINT repeat, UINT flags) {
  Views().KeyUp(code, repeat, flags, view_.CreateClientSurface().get());
}

void GvInputTranslator::Char(UINT code, UINT repeat, UINT flags) {
  Views().Char(code, repeat, flags, view_.CreateClientSurface().get());
}

void GvInputTranslator::DeadChar(UINT code, UINT repeat, UINT flags) {
  Views().DeadChar(code, repeat, flags, view_.CreateClientSurface().get());
}

void GvInputTranslator::SetCursor(GkPointD device) {
  GvToolPolicy* tools = Views().GetToolPolicy();
  if (const std::optional<int> prompt = tools != nullptr ? tools->ActiveToolStatusPrompt() : std::nullopt) {
    view_.ShowStatusPrompt(*prompt);
  }
  const auto surface = view_.CreateClientSurface();
  // Unlike the mouse events, this position is not brought back within the page edges.
  const GkPoint page = surface->DPtoLPExact(device);
  Views().SetCursor(&page, surface.get());
}

void GvInputTranslator::ActivateView(bool activate, GvView* activated, GvView* deactivated) {
  const auto surface = view_.CreateClientSurface();
  // Feedback is erased on this view's surface before the loss of focus is broadcast.
  if (!activate) Views().EraseFeedback(surface.get());
  GvView* current = Views().GetActiveView();
  // While a child view is the active view the broadcast is skipped; GvChildView announces its own
  // focus changes.
  if (current == nullptr || !current->IsChildView()) {
    Views().ActivateView(activate, activated, deactivated, surface.get());
  }
}
