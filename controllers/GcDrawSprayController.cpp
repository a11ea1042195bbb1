/*
 * Runs the spray tool. A press starts a view timer, and each tick in OnTimer lays one dot at a
 * random offset from the last pointer position. The release moves the collected dots into the
 * prototype spray and commits it. running_ gates the tick, move, drag and release handlers, so
 * they do nothing outside a press. dots_ holds the page points and laid_ the union of their
 * squares for the feedback. ForgetInput clears both, and Deactivate stops the timer before they
 * are dropped.
 */
#include "controllers/GcDrawSprayController.h"

#include <ctime>
#include <memory>
#include <random>

#include "figures/GmSpray.h"
#include "model/GmObjectKind.h"
#include "platform/GkInput.h"
#include "platform/GkSurface.h"
#include "resources/PlotwiseCommands.h"
#include "resources/PlotwiseStrings.h"
#include "views/GvView.h"
#include "views/GvViewManager.h"

namespace {

// The active view is looked up on every call, so a press and its release may reach different timer
// hosts; null when there is no active view or it has no timers.
GkTimerHost* ViewTimers() {
  GvView* view = GvViewManager::GetInstance().GetActiveView();
  return view != nullptr ? view->GetTimers() : nullptr;
}

}  // namespace

GcDrawSprayController::GcDrawSprayController()
    : GcDrawController({.command = kCmdDrawSpray, .guidanceText = kStrGuideSpray, .stepCount = 2, .prototypeKind = kKindSpray}) {
  // The generator is held by shared_ptr, so copies of the std::function in random_ share one
  // generator state.
  auto generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(std::time(nullptr)));
  random_ = [generator] { return static_cast<unsigned>((*generator)()); };
}

bool GcDrawSprayController::SetSpraySize(int size) {
  if (size < kMinSize || size > kMaxSize) return false;
  size_ = size;
  return true;
}

void GcDrawSprayController::Deactivate() {
  StopTimer();
  GcDrawController::Deactivate();
  ForgetInput();
}

// A new press drops any dots of an earlier one. Without timers, running_ stays false, so moves,
// drags, ticks and the release all do nothing.
void GcDrawSprayController::OnLButtonDown(int x, int y, UINT /*flags*/, GkSurface* surface) {
  HideFeedback(surface);
  ForgetInput();
  GkTimerHost* timers = ViewTimers();
  if (timers == nullptr) return;  // a view without timers cannot spray
  pointer_ = {x, y};
  running_ = true;
  SetCurrentStep(2);
  timers->SetTimer(kTimerId, kTickMs);
}

void GcDrawSprayController::OnMouseMove(int x, int y, UINT /*flags*/, GkSurface* /*surface*/) {
  if (running_) pointer_ = {x, y};
}

void GcDrawSprayController::OnDrag(int x, int y, UINT /*flags*/, GkSurface* surface) {
  if (running_) MoveDraggedPoint({x, y}, pointer_, {x, y}, surface);
}

void GcDrawSprayController::OnLButtonUp(int /*x*/, int /*y*/, UINT /*flags*/, GkSurface* surface) {
  if (!running_) return;
  StopTimer();
  HideFeedback(surface);
  // The dots are swapped out before ForgetInput clears dots_. A press whose ticks laid nothing, or
  // a missing prototype, commits nothing but still returns to step 1.
  std::vector<GkPoint> dots;
  dots.swap(dots_);
  ForgetInput();
  SetCurrentStep(1);
  auto* spray = PrototypeAs<GmSpray>();
  if (spray == nullptr || dots.empty()) return;
  spray->SetDots(dots);
  CommitPrototype();
}

void GcDrawSprayController::OnTimer(UINT id) {
  // Ticks of other timers, and any arriving after StopTimer cleared running_, are ignored.
  if (id != kTimerId || !running_) return;
  GkPoint offset;
  if (!DrawOffset(offset)) return;
  // The feedback is drawn in XOR, so it is hidden with the old region and shown again once the new
  // dot's square is united into laid_. An overlapping square adds only its new area.
  HideFeedback(nullptr);
  const GkPoint dot{pointer_.x + offset.x, pointer_.y + offset.y};
  dots_.push_back(dot);
  laid_.Unite(GkRegion::FromRect({dot.x - GmSpray::kDotHalfSide, dot.y - GmSpray::kDotHalfSide,
                                  dot.x + GmSpray::kDotHalfSide, dot.y + GmSpray::kDotHalfSide}));
  ShowFeedback(nullptr);
}

bool GcDrawSprayController::DrawOffset(GkPoint& offset) {
  const long long r = size_;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    // With r = 300, random_() % 600 gives 0..599, so dx runs from -300 to 299. A draw of dx = 200,
    // dy = 250 gives 40000 + 62500 = 102500 > 90000, so it is drawn again. Since size_ is at least
    // 38, the modulus is never zero.
    const long long dx = static_cast<long long>(random_() % (2 * r)) - r;
    const long long dy = static_cast<long long>(random_() % (2 * r)) - r;
    if (dx * dx + dy * dy <= r * r) {
      offset = {static_cast<int>(dx), static_cast<int>(dy)};
      return true;
    }
  }
  return false;
}

void GcDrawSprayController::StopTimer() {
  // Safe to call twice: Deactivate and the release both call it, and only the first call kills the
  // timer.
  if (!running_) return;
  running_ = false;
  if (GkTimerHost* timers = ViewTimers()) timers->KillTimer(kTimerId);
}

void GcDrawSprayController::DrawFeedback(GkSurface& surface) {
  if (dots_.empty()) return;
  // Drawn in XOR: the inverse colour shows the spray's own on the white page.
  COLORREF color = GkRgb(0, 0, 0);
  // A missing prototype, no fill colour or the no-colour value all fall back to black, whose
  // inverse gives a white brush.
  if (auto* spray = PrototypeAs<GmSpray>(); spray == nullptr || !spray->GetFillColor(&color) || GkIsNoColor(color)) {
    color = GkRgb(0, 0, 0);
  }
  // The XOR with 0x00FFFFFF inverts the three RGB bytes and leaves the top byte alone.
  surface.SelectBrush(GkBrush::Solid(color ^ 0x00FFFFFFu));
  surface.PaintRegion(laid_);
}

void GcDrawSprayController::ForgetInput() {
  dots_.clear();
  laid_ = GkRegion();
}
