#pragma once
// The base of the construction tools that pick figures already on the
// page (sides, circles) before they draw. It counts the tool's phase (0:
// waiting for the first pick) and keeps the picked figures highlighted
// while a construction is under way; committing, Reset, "cancel drawing",
// stepping back past a pick and leaving the tool drop the highlights. A
// picked figure that leaves the page is forgotten and the tool starts
// again at phase 0. Refusals are told in a message box with OK, and the
// tool keeps its phase.

#include <string_view>
#include <vector>

#include "controllers/GcConstructionGeometry.h"
#include "controllers/GcDrawController.h"
#include "model/GmModelEventReceiver.h"

class GmBaseEllipse;
class GmObject;

class GcConstructionController : public GcDrawController, public GmModelEventReceiver {
 public:
  /// A tool destroyed while active stops hearing the page.
  ~GcConstructionController() override;

  /// Also hears the page, to forget picked figures that leave it.
  void Activate() override;
  void Deactivate() override;
  /// While something is picked: an Undo in between replaces it.
  bool RemembersPageObjects() const override { return !picked_.empty(); }
  void OnObjectRemoved(GmObject* object) override;
  void OnPageRestored(const GkRect& before, const GkRect& after) override;

  /// 0 while waiting for the first pick, then the tool's own numbering.
  int GetPhase() const { return phase_; }
  /// The figures picked so far, first first.
  const std::vector<GmObject*>& GetPicked() const { return picked_; }

  /// The side under (x, y) and its figure, not picked: the topmost figure
  /// there that has a side with two ends under the point (a group's
  /// member as itself). Figures without sides there (marks drawn along a
  /// side, points, text) do not hide the side beneath them. Null when
  /// there is none.
  static GmObject* FindSide(int x, int y, GcSide& side);
  /// Shows a refusal (UTF-8) in a message box with OK.
  static void Refuse(std::string_view utf8);

  // The rubber bands of the construction tools.
  /// A small cross marking a point: arms of 300 / zoom page units (150
  /// each way), so the same size on screen at every zoom.
  static void DrawCross(GkSurface& surface, GkPoint at);
  static void DrawLine(GkSurface& surface, GkPoint from, GkPoint to);

 protected:
  explicit GcConstructionController(const Tool& tool);

  /// Drops every pick, returns to phase 0 and forgets the tool's own
  /// input (ForgetConstruction).
  void ForgetInput() final;
  virtual void ForgetConstruction() {}

  /// The side under (x, y) (FindSegment: the topmost figure's, a group's
  /// member as itself), its figure picked; false when there is none or it
  /// has no two ends.
  bool PickSide(int x, int y, GcSide& side);
  /// The figure as a circle, ellipse, arc or sector, or null (the marks
  /// and the triangle with its circle are no such figures).
  static GmBaseEllipse* PlainEllipseFamily(GmObject* figure);
  /// Highlights the figure and remembers it.
  void Pick(GmObject* figure);
  /// Drops the highlight of the last pick.
  void DropLastPick();
  /// Commits the line from-to (the tool draws lines) and starts the
  /// next construction (Reset).
  void CommitLine(GkPoint from, GkPoint to);
  /// Sets the phase and the guidance step; a figure is half drawn from
  /// phase 1 on.
  void SetPhase(int phase, int step);


 private:
  void DropPicks();

  int phase_ = 0;
  bool listening_ = false;  // a page listener while active
  std::vector<GmObject*> picked_;  // not owned; highlighted while here
};
