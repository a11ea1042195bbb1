#pragma once
// The parts-file commands: copy the tool's figures to a parts file
// (32969), paste a parts file (32968) and paste a ready-made part from the
// catalogue (32972). The active tool decides what is written and how what
// is read enters the page (GcEditOperation); a paste is all or nothing and
// one undo step.

#include <string>

#include "platform/GkTypes.h"

class GkCmdUI;
class PlotwiseApp;

namespace PartsFileCommands {

/// Whether a path names a parts file (".qgt").
bool IsPartsFile(const std::string& path);
/// Puts the figures of a parts file on the page, without undo; false, the
/// page unchanged and the reason told, when the file gives none.
bool ReadOntoPage(const std::string& path);

/// Runs 32969, 32968 or 32972; false when id is none of them.
bool RunCommand(PlotwiseApp& app, UINT id);
/// Enables them as the active tool says; false for other ids.
bool UpdateCommand(UINT id, GkCmdUI* cmdUI);

}  // namespace PartsFileCommands
