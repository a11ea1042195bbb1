#pragma once
// Where the toolkit keeps the program's per-user files.

#include <string>

/// The per-user folder for state the program keeps between runs (UTF-8,
/// not created here): ~/.local/share/<organisation>/<application> on Linux.
std::string GkAppLocalDataFolder();
