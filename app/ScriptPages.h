#pragma once
// The script verbs that use the edit pages of the tool palette
// (controllers/GcEditPages.h), as a user fills them in:
//
//   property PAGE ID VALUE     the page's field ID takes VALUE as typed, then
//                              loses the focus; a check box takes 0 or 1
//   press ID                   a button of one of the pages: what it sets, then
//                              its command, which fails as the menu's would
//
// An unknown or disabled control fails the line.

#include <optional>
#include <string>

#include "app/ScriptGestures.h"

/// Runs one of the verbs above: nullopt when verb is none of them,
/// otherwise empty on success or what went wrong.
std::optional<std::string> RunScriptPageLine(const std::string& verb, const std::string& argument,
                                             const ScriptGestures::CommandRunner& runCommand);
