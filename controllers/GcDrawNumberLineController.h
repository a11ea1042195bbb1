#pragma once
// The number-line tool: a click puts a number line, set up as the last
// one was (its property page edits the prototype), with its left end at
// the click.

#include "controllers/GcDrawController.h"

class GcDrawNumberLineController : public GcDrawController {
 public:
  GcDrawNumberLineController();

  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  void DrawFeedback(GkSurface& /*surface*/) override {}
  void ForgetInput() override {}
};
