#pragma once
// The formula editors' clipboard: formula elements in the editors' own
// format, "PLOTWISE_VERSION_EDIT_1_0" (CEElementClipboard), which another
// run of the program pastes. What it pastes is formula elements only, all
// of them or none.

#include "controllers/GcFigureClipboard.h"

class GcFormulaClipboard : public GcFigureClipboard {
 public:
  bool CanPaste() override;
  /// The elements (formula elements, not taken over) in the format.
  bool Copy(const GcObjectList& elements) override;
  /// New detached elements, owned by the caller; nothing from damaged data.
  bool Paste(GcObjectList& elements) override;
};
