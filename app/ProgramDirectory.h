#pragma once
// Where the program finds "science.int" and the data its catalogue names.
//
// A portable program keeps both beside itself, and files there win. An
// installed program reads its shipped data from the data folder of its
// prefix (share/plotwise beside bin/) and keeps the user's own
// "science.int" in the per-user configuration folder, copied from the
// shipped one at first start, so that it never writes into the shared
// data.

#include <string>

/// The folder the program file lives in.
std::string ProgramDirectory();

struct ProgramFolders {
  /// The folder holding "science.int" (the application mode and the parts
  /// catalogue); the mode is written back here.
  std::string settings;
  /// The folder the catalogue's picture and parts file names resolve against.
  std::string data;
  bool operator==(const ProgramFolders&) const = default;
};

/// The folders of a program in programDirectory: beside it when it holds
/// "science.int" or when no installed data folder exists; otherwise the
/// data folder and userConfigFolder, where a missing "science.int" is
/// copied from the data folder first (a copy that cannot be made leaves
/// the program without one: mathematics mode, an empty catalogue).
ProgramFolders LocateProgramFolders(const std::string& programDirectory, const std::string& userConfigFolder);

/// The folders of this program, for this user (once the toolkit knows the
/// application's name).
ProgramFolders ThisProgramFolders();
