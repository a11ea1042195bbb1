#pragma once
// The vertex-name tool (33000, kind 97): a click on a polygon writes the
// vertex names at its vertices as texts, each a little outside its vertex
// (away from the polygon's middle), all of them one undoable step; a click
// elsewhere says "多角形を選択してください。". The names are the text page's
// (one character a vertex, "ABC…" until the page sets them). The tool stays
// active until its command is chosen again or another tool is.

#include <string>

#include "controllers/GcEditStringController.h"

class GcDrawAngleStringController : public GcEditStringController {
 public:
  /// How far outside its vertex a name's middle lies (page units).
  static constexpr int kNameGap = 300;

  GcDrawAngleStringController();

  /// The names, one CP932 character a vertex in order.
  void SetVertexNames(const std::string& cp932) { names_ = cp932; }
  const std::string& GetVertexNames() const { return names_; }

  void Activate() override;
  void Deactivate() override;
  bool OnUpdateCommand(UINT id, GkCmdUI* cmdUI) override;
  bool OnCommand(UINT id) override;
  void OnClick(int x, int y, UINT flags, GkSurface* surface) override;
  bool CanUndo() override;
  bool Undo() override;
  bool CanRedo() override;
  bool Redo() override;
  bool CanDelete() override { return false; }

 private:
  std::string names_ = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};
