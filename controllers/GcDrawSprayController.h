#pragma once
// The spray tool: while the left button is held, a dot is laid near the
// pointer at every tick of a 10 ms timer of the view, on the user-interface
// thread; releasing the button puts the dots of that press on the page as
// one spray. The dots fall uniformly in a disc around the pointer: each
// offset is drawn from the random source and drawn again while it lies
// outside the disc, at most 64 times a tick, so no source can hang the
// tool. Laid dots are the tool's feedback until the release.

#include <functional>
#include <vector>

#include "controllers/GcDrawController.h"
#include "platform/GkRegion.h"

class GcDrawSprayController : public GcDrawController {
 public:
  /// The timer of the dots, named after the tool's command.
  static constexpr UINT kTimerId = 32860;
  static constexpr UINT kTickMs = 10;
  /// Draws of an offset a tick may take before the tick lays no dot.
  static constexpr int kMaxDraws = 64;
  /// The radius of the disc the dots fall in (page units).
  static constexpr int kMinSize = 38;
  static constexpr int kMaxSize = 300;
  static constexpr int kDefaultSize = 300;

  /// Numbers the offsets are made of.
  using RandomSource = std::function<unsigned()>;

  GcDrawSprayController();

  /// The radius of the sprays drawn from now on, 38 to 300; others are
  /// refused.
  bool SetSpraySize(int size);
  int GetSpraySize() const { return size_; }
  /// Where the offsets come from (tests script it); the default is a
  /// generator seeded with the time.
  void SetRandomSource(RandomSource source) { random_ = std::move(source); }

  /// Stops a press under way; its dots are dropped.
  void Deactivate() override;

  /// A press starts laying dots at the pointer.
  void OnLButtonDown(int x, int y, UINT flags, GkSurface* surface) override;
  void OnLButtonDblClk(int x, int y, UINT flags, GkSurface* surface) override { OnLButtonDown(x, y, flags, surface); }
  /// The dots follow the pointer.
  void OnMouseMove(int x, int y, UINT flags, GkSurface* surface) override;
  void OnDrag(int x, int y, UINT flags, GkSurface* surface) override;
  /// Ends the press: the dots laid, if any, become one spray on the page.
  void OnLButtonUp(int x, int y, UINT flags, GkSurface* surface) override;
  /// A tick lays one dot.
  void OnTimer(UINT id) override;

  /// The dots laid during the press under way (page points).
  const std::vector<GkPoint>& GetDots() const { return dots_; }

 protected:
  /// The laid dots, in the spray's colour on the page.
  void DrawFeedback(GkSurface& surface) override;
  void ForgetInput() override;

 private:
  /// An offset within the disc, or false after kMaxDraws draws outside it.
  bool DrawOffset(GkPoint& offset);
  void StopTimer();

  int size_ = kDefaultSize;
  RandomSource random_;
  bool running_ = false;
  GkPoint pointer_;
  std::vector<GkPoint> dots_;
  GkRegion laid_;  // the dots' squares, so overlapping ones show once
};
