#pragma once
// The per-user profile in the toolkit's settings store, under the company
// key "Vonnik" \ "200" and the application "Plotwise": on Windows the
// registry key HKEY_CURRENT_USER\Software\Vonnik\200\Plotwise, elsewhere
// the file $XDG_CONFIG_HOME/Vonnik/200/Plotwise.conf (~/.config/… by
// default). Each profile section is a settings group and each key a value
// in it. Names are matched as the store matches them (without regard to
// case in the registry, exactly in the file).

#include <memory>
#include <string>

#include "platform/GkProfile.h"

class QSettings;
class QString;

class GkQtProfile final : public GkProfile {
 public:
  static constexpr const char* kCompany = "Vonnik/200";
  static constexpr const char* kApplication = "Plotwise";

  /// The current user's profile of the program.
  GkQtProfile();
  /// A profile kept in the INI file at utf8Path (tests, portable setups).
  explicit GkQtProfile(const std::string& utf8Path);
  ~GkQtProfile() override;
  GkQtProfile(const GkQtProfile&) = delete;
  GkQtProfile& operator=(const GkQtProfile&) = delete;

  /// Where the values are kept (a file path or a registry path), UTF-8.
  std::string Location() const;

  std::string GetString(std::string_view section, std::string_view key, std::string_view def) const override;
  std::string GetUtf8String(std::string_view section, std::string_view key, std::string_view def) const override;
  int GetInt(std::string_view section, std::string_view key, int def) const override;
  std::optional<std::vector<std::uint8_t>> GetBinary(std::string_view section, std::string_view key) const override;
  bool WriteString(std::string_view section, std::string_view key, std::string_view value) override;
  bool WriteUtf8String(std::string_view section, std::string_view key, std::string_view value) override;
  bool WriteInt(std::string_view section, std::string_view key, int value) override;
  bool WriteBinary(std::string_view section, std::string_view key, std::span<const std::uint8_t> value) override;
  bool Flush() override;

 private:
  std::unique_ptr<QSettings> settings_;
};
