#pragma once
// An initialisation file ("science.int" next to the program) read and
// edited the way the desktop platform's private-profile functions do it:
//
// - "[Section]" lines open sections; "key=value" lines inside them are
//   entries. Section and key names match without regard to ASCII case
//   (bytes of double-byte characters compare exactly); the first matching
//   section, and the first matching key in it, wins.
// - Blanks around names and values are ignored; a value enclosed in a pair
//   of matching quotes is returned without them; values are cut to 1023
//   bytes, never in the middle of a double-byte character.
// - Lines starting with ';', blank lines and anything else unrecognised are
//   kept but never match.
//
// The file is held as its bytes. Writing an entry edits only the bytes of
// that entry's value (or inserts one line at the end of its section, or
// appends the section at the end of the file), so comments, unknown lines,
// the line-ending style and Shift-JIS text elsewhere survive untouched.
// Values are CP932 bytes and are never converted.
//
// A file over kMaxFileSize, or one that cannot be read, is "unreadable":
// every read gives its default and every write is refused, so the program
// never replaces a file it did not understand.

#include <cstddef>
#include <string>
#include <string_view>

class GkPrivateProfile {
 public:
  static constexpr std::size_t kMaxFileSize = std::size_t{4} << 20;
  static constexpr std::size_t kMaxValueLength = 1023;

  enum class State {
    kNotLoaded,   // Load() not called yet: reads give defaults, writes are refused
    kMissing,     // no such file: reads give defaults; writes create it on Save()
    kLoaded,      // read successfully
    kUnreadable,  // not a regular file, too large, or a read error: writes refused
  };

  explicit GkPrivateProfile(std::string path);

  /// Reads the whole file, replacing anything held before (including
  /// unsaved writes). True when the file was read.
  bool Load();
  State GetState() const { return state_; }
  const std::string& Path() const { return path_; }

  /// The entry's value, or def (cut the same way) when the section or key is
  /// absent. A present but empty entry gives "".
  std::string GetString(std::string_view section, std::string_view key, std::string_view def = {}) const;
  /// The entry read as an integer with the platform's rules: def when the
  /// entry is absent or empty; otherwise optional blanks, an optional sign,
  /// an optional 0x/0o/0b prefix and the digits that follow, wrapping on
  /// overflow; a value that does not start with a digit reads as 0.
  int GetInt(std::string_view section, std::string_view key, int def) const;

  /// Sets one entry in memory. False (nothing changed) when the file was not
  /// loaded or is unreadable, when a name cannot be stored (empty, blanks at
  /// either end, a line break, a key with '=' or starting with ';' or '[',
  /// a section name ending in half a double-byte character), when the value
  /// holds a line break, or when the file would outgrow kMaxFileSize.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);

  /// Writes the file if anything changed: to a temporary file in the same
  /// directory, then renamed over the original, so a failure leaves the old
  /// file as it was. True when the file on disk now holds what was written
  /// (or nothing needed writing); a missing file that was never written
  /// stays missing.
  bool Save();
  bool IsModified() const { return modified_; }

 private:
  struct Entry;
  Entry Find(std::string_view section, std::string_view key) const;
  std::string NewLine() const;

  std::string path_;
  std::string text_;
  State state_ = State::kNotLoaded;
  bool modified_ = false;
};
