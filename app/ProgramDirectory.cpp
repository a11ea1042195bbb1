/*
 * Finds the folder the running program lives in from the /proc/self/exe link. From that folder it
 * picks where settings and catalogue data live: beside the program when it is portable, or else
 * the installed data folder plus the per-user configuration folder. In the installed case, a
 * missing user "science.int" is first seeded from the shipped one.
 */
#include "app/ProgramDirectory.h"

#include <filesystem>
#include <system_error>

#include "app/PlotwiseSettings.h"
#include "platform/qt/GkQtPaths.h"

namespace fs = std::filesystem;

std::string ProgramDirectory() {
  std::error_code error;
  // When the link cannot be read, the current working folder stands in; if that also fails, the
  // result is an empty string.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error).string() : program.parent_path().string();
}

ProgramFolders LocateProgramFolders(const std::string& programDirectory, const std::string& userConfigFolder) {
  const ProgramFolders portable{programDirectory, programDirectory};
  std::error_code error;
  if (fs::exists(PlotwiseAppModeSettings::FilePath(programDirectory), error)) return portable;
  const fs::path data = (fs::path(programDirectory) / PLOTWISE_DATA_FROM_PROGRAM).lexically_normal();
  if (!fs::is_directory(data, error) || userConfigFolder.empty()) return portable;

  const ProgramFolders installed{userConfigFolder, data.string()};
  const fs::path shipped = PlotwiseAppModeSettings::FilePath(installed.data);
  const fs::path own = PlotwiseAppModeSettings::FilePath(installed.settings);
  if (!fs::exists(own, error) && fs::is_regular_file(shipped, error)) {
    fs::create_directories(installed.settings, error);
    // A copy cut short would read as the user's file from then on.
    const fs::path partial = own.string() + ".new";
    if (fs::copy_file(shipped, partial, fs::copy_options::overwrite_existing, error)) {
      fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
      fs::rename(partial, own, error);
    }
    if (error) fs::remove(partial, error);
  }
  return installed;
}

ProgramFolders ThisProgramFolders() { return LocateProgramFolders(ProgramDirectory(), GkAppConfigFolder()); }
