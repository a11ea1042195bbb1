#pragma once
// The step guidance a tool carries: which step of how many the user is at,
// and the string resource of its status-bar prompt.

class GcDrawGuidanceAttribute {
 public:
  virtual ~GcDrawGuidanceAttribute() = default;

  virtual int GetStatusPromptId() { return statusPromptId_; }
  int GetCurrentStep() const { return currentStep_; }
  int GetStepCount() const { return stepCount_; }

 protected:
  void SetStatusPromptId(int id) { statusPromptId_ = id; }
  void SetCurrentStep(int step) { currentStep_ = step; }
  void SetStepCount(int count) { stepCount_ = count; }

 private:
  int statusPromptId_ = 0;
  int currentStep_ = 0;
  int stepCount_ = 0;
};
