#pragma once
// The tools that place a text or a formula: a click puts an empty one on
// the page (one undoable step), selects it and hands it to its editor,
// where typing fills it in as part of the same step.

#include "controllers/GcDrawController.h"

/// Places the figure a click made, then makes kind (an editor) active with
/// it selected.
class GcDrawTextController : public GcDrawController {
 protected:
  GcDrawTextController(const Tool& tool, int editorKind) : GcDrawController(tool), editorKind_(editorKind) {}

  /// Commits the prototype, once placed, and opens the editor on it.
  void CommitAndEdit();
  void DrawFeedback(GkSurface& /*surface*/) override {}
  void ForgetInput() override {}

 private:
  int editorKind_;
};

/// The text tool (32824): an empty text whose box is (x, y)–(x + 50,
/// y + 100) in the text page's font, edited by kind 89.
class GcDrawStringController : public GcDrawTextController {
 public:
  GcDrawStringController();
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;

 protected:
  void PreparePrototype(GmObject& prototype) override;
};

/// The formula tool (32825): an empty formula at (x, y), edited by kind 85.
class GcDrawNumericStringController : public GcDrawTextController {
 public:
  GcDrawNumericStringController();
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
};
