#pragma once
// The domain tool: offered while exactly one number line is selected, it
// edits that line's five range rows (the domain page shows and writes
// them); each row written is one step for Undo. Choosing the tool again,
// or Undo, returns to the selection tool.

#include <array>

#include "controllers/GcDrawGuidanceAttribute.h"
#include "controllers/GcGeneralController.h"
#include "figures/GmNumberLine.h"

class GcDrawDomainController : public GcGeneralController, public GcDrawGuidanceAttribute {
 public:
  using Rows = std::array<GmNumberLineDomain, GmNumberLine::kDomainCount>;

  /// Exactly one number line is selected.
  bool IsEnabled() override;
  /// Offers the tool commands and takes the selected number line and its
  /// rows (step 1 of 1).
  void Activate() override;
  /// Lets the number line go; it stays selected.
  void Deactivate() override;
  /// Undo replaces the page: the tool returns to the selection tool.
  bool RemembersPageObjects() const override { return true; }

  /// The number line edited; null while inactive.
  GmNumberLine* GetNumberLine() const { return line_; }
  /// The rows as taken at activation and written since.
  const Rows& GetRows() const { return rows_; }
  /// Writes a row's shown flag, values and end kinds and its two drawing
  /// flags through the number line's setters, as one step for Undo; false
  /// while inactive or for a row outside 0 … 4.
  bool SetRow(int row, const GmNumberLineDomain& values);

  bool CanUndo() override;
  bool Undo() override;

 private:
  /// The one selected number line, or null.
  static GmNumberLine* SelectedNumberLine();

  GmNumberLine* line_ = nullptr;
  Rows rows_{};
};
