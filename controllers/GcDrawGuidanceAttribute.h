#pragma once
// The step guidance a tool carries: which step of how many the user is at,
// whether a figure is half drawn, the string resource of its status-bar
// prompt and that of its step texts. The guidance palette and the change
// palette only read it.

#include "resources/PlotwiseStrings.h"

class GcController;

class GcDrawGuidanceAttribute {
 public:
  virtual ~GcDrawGuidanceAttribute() = default;

  /// Whether "back one step" is offered.
  virtual bool CanStepBack() { return canStepBack_; }
  /// Whether a figure is half drawn, so cancelling the drawing is offered.
  virtual bool IsDrawing() { return drawing_; }
  /// Whether the tool has step texts.
  virtual bool HasGuidance() { return true; }
  /// The string resource of the step texts.
  virtual int GetGuidanceTextId() { return guidanceTextId_; }
  virtual int GetStatusPromptId() { return statusPromptId_; }
  int GetCurrentStep() const { return currentStep_; }
  int GetStepCount() const { return stepCount_; }

 protected:
  void SetStatusPromptId(int id) { statusPromptId_ = id; }
  void SetGuidanceTextId(int id) { guidanceTextId_ = id; }
  void SetCurrentStep(int step) { currentStep_ = step; }
  void SetStepCount(int count) { stepCount_ = count; }
  void SetCanStepBack(bool can) { canStepBack_ = can; }
  /// Marks a figure as half drawn or not; a change is announced to the
  /// controller listeners as a guidance change of owner.
  void SetDrawing(bool drawing, GcController* owner);

 private:
  bool canStepBack_ = true;
  bool drawing_ = false;
  int guidanceTextId_ = kStrGuideNone;
  int statusPromptId_ = 0;
  int currentStep_ = 0;
  int stepCount_ = 0;
};
