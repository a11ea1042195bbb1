#pragma once
// Grouping and ungrouping the selection, each one undo step, then back to
// the selection tool with the result selected.

#include "controllers/GcController.h"

/// Makes the selected top-level objects one group, their stacking order
/// kept, placed on top of the page and selected.
class GcGroupController : public GcController {
 public:
  /// More than one top-level object is selected.
  bool IsEnabled() override;
  void Activate() override;
};

/// Puts the members of every selected group back on the page, selected
/// with whatever else was selected.
class GcUnGroupController : public GcController {
 public:
  /// At least one selected object is a group.
  bool IsEnabled() override;
  void Activate() override;
};
