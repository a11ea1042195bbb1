#pragma once
// The dividing-point tools (32830, 32831): a click on a side places a
// black point of the tool's point size that divides it internally or
// externally in the ratio m : n, m being the part next to the side's
// first end as its figure reports it.

#include "controllers/GcPointController.h"

class GcBaseDividingPointController : public GcPointController {
 public:
  static constexpr int kMinRatio = 1;
  static constexpr int kMaxRatio = 50;

  /// Sets the ratio; false (keeping the old one) unless each value is 1
  /// to 50. New tools start at 1 : 1.
  bool SetRatio(int m, int n);
  int GetRatioM() const { return m_; }
  int GetRatioN() const { return n_; }

  /// A click on a side places the dividing point; elsewhere nothing.
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  GcBaseDividingPointController(const Tool& tool, bool external);

 private:
  bool external_;
  int m_ = 1;
  int n_ = 1;
};

/// The internal division tool (32830).
class GcDrawDividingPointController : public GcBaseDividingPointController {
 public:
  GcDrawDividingPointController();
};

/// The external division tool (32831): a ratio of equal parts has no
/// point and is refused.
class GcDrawExternDividingPointController : public GcBaseDividingPointController {
 public:
  GcDrawExternDividingPointController();
};
