#pragma once
// Where the toolkit keeps the program's per-user files.

#include <string>

/// The per-user folder for state the program keeps between runs (UTF-8,
/// not created here): ~/.local/share/<organisation>/<application> on Linux.
std::string GkAppLocalDataFolder();

/// The per-user folder for the program's own configuration files (UTF-8,
/// not created here): ~/.config/<organisation>/<application> on Linux.
std::string GkAppConfigFolder();
