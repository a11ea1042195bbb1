/*
 * Shows one object on a white 21000 x 5000 page at zoom 1 and routes the small view's focus and
 * keys. FocusIn adds the view as a model receiver and announces its activation; FocusOut announces
 * the deactivation and removes it again, and hearing_ records the registration so the destructor
 * removes only what is still added. A key goes first to the tools when it is Delete, then to the
 * input translator, and the answer tells the caller whether it is an editing key.
 */
#include "views/GvChildView.h"

#include <algorithm>
#include <array>

#include "model/GmModelManager.h"
#include "model/GmObject.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "views/GvToolPolicy.h"
#include "views/GvViewManager.h"

namespace {

// Delete, Backspace, Tab, Return, Page Up, Page Down, End, Home, the four
// arrows and Insert.
constexpr std::array<UINT, 13> kEditingKeys{0x2E, 0x08, 0x09, 0x0D, 0x21, 0x22, 0x23,
                                            0x24, 0x25, 0x26, 0x27, 0x28, 0x2D};
constexpr UINT kDeleteKey = 0x2E;

GmObjectDatabase& Page() { return GmModelManager::GetInstance().GetDatabase(); }

}  // namespace

GvChildView::GvChildView() : GvPageView(kChildPageSize, 1.0f) {}

GvChildView::~GvChildView() {
  // Removes the receiver only if FocusIn added it without a later FocusOut, and only while the
  // model manager still exists.
  if (hearing_ && GmModelManager::HasInstance()) Page().RemoveReceiver(this);
}

void GvChildView::SetObject(GmObject* object) {
  object_ = object;
  // Paints the whole client area again, since the old and new objects may lie anywhere on the
  // page.
  Invalidate(GetClientDeviceRect());
}

void GvChildView::FocusIn() {
  Page().AddReceiver(this);
  hearing_ = true;
  // The surface made for the call lives only until the end of the statement.
  GvViewManager::GetInstance().ActivateView(true, this, nullptr, CreateClientSurface().get());
}

void GvChildView::FocusOut() {
  GvViewManager::GetInstance().ActivateView(false, nullptr, this, CreateClientSurface().get());
  Page().RemoveReceiver(this);
  hearing_ = false;
}

bool GvChildView::PreTranslateKeyDown(UINT code, UINT repeat, UINT flags) {
  if (code == kDeleteKey) {
    if (GvToolPolicy* tools = GvViewManager::GetInstance().GetToolPolicy()) tools->ToolCommand(kCmdDelete);
  }
  // Every key reaches the key listeners, Delete included, after the delete command has run.
  Input().KeyDown(code, repeat, flags);
  return std::find(kEditingKeys.begin(), kEditingKeys.end(), code) != kEditingKeys.end();
}

void GvChildView::PaintPage(GkSurface& surface, std::optional<GkRect>) {
  const GkSurfaceState initial = surface.State();
  surface.SelectPen(GkPen::Null());
  surface.SelectBrush(GkBrush::White());
  surface.Rectangle({0, 0, kChildPageSize.cx, kChildPageSize.cy});
  surface.RestoreState(initial);
  // The object draws after the surface state is restored, so it finds the pen and brush the paint
  // began with.
  if (object_ != nullptr) object_->Draw(&surface);
}
