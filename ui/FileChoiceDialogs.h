#pragma once
// The file dialogs of the picture and parts-file commands: where to save
// an image (33019, with its resolution) or a metafile (33022), both with
// "選択した図形だけ" while something is selected, and which parts file to
// paste from or copy to.

#include <optional>
#include <string>

#include "app/PlotwiseUi.h"

class QWidget;

/// The picture dialog; none when cancelled.
std::optional<PlotwisePictureChoice> RunPictureFileDialog(QWidget* parent, PlotwiseUi::PictureDialog dialog,
                                                          bool selectionPossible, int dpi);

/// "ﾌｧｲﾙから貼り付け" (open) or "ﾌｧｲﾙへｺﾋﾟｰ" (save, proposing "無題" and
/// adding ".qgt" to a name without one); empty when cancelled.
std::string RunPartsFileDialog(QWidget* parent, bool open);
