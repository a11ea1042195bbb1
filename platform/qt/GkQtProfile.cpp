/*
 * Keeps profile values in a QSettings store, using each section and key as one slash-joined path.
 * Strings go in and out as CP932 or UTF-8. Integers are read back through ParseInt, and binary
 * values are stored as byte arrays. Nothing reaches the store's backing until Flush syncs it.
 */
#include "platform/qt/GkQtProfile.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "platform/GkCp932.h"

namespace {

// What a text read can use: a string or a number, not a byte array or a
// list (which a hand-written "a, b" becomes).
bool IsText(const QVariant& value) {
  // A hand-edited "a, b" reads back as a list, so it falls back to the default instead of becoming
  // text.
  return value.isValid() && value.typeId() != QMetaType::QByteArray && value.typeId() != QMetaType::QStringList &&
         value.canConvert<QString>();
}

QString FromCp932(std::string_view bytes) { return QString::fromStdU16String(GkCp932::ToUtf16(bytes)); }

// Section and key become one settings path: "Section/Key".
QString KeyPath(std::string_view section, std::string_view key) { return FromCp932(section) + QLatin1Char('/') + FromCp932(key); }

}  // namespace

// The native store for the fixed company and application names, scoped to the current user.
GkQtProfile::GkQtProfile()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kCompany),
                                            QString::fromLatin1(kApplication))) {}

GkQtProfile::GkQtProfile(const std::string& utf8Path)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(utf8Path), QSettings::IniFormat)) {}

GkQtProfile::~GkQtProfile() = default;

std::string GkQtProfile::Location() const { return settings_->fileName().toStdString(); }

std::string GkQtProfile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
  const QVariant value = settings_->value(KeyPath(section, key));
  // A missing or non-text value gives the default.
  if (!IsText(value)) return std::string(def);
  // Characters CP932 cannot hold come back as '?'; they can only have been
  // put there by hand.
  return GkCp932::FromUtf16(value.toString().toStdU16String()).bytes;
}

std::string GkQtProfile::GetUtf8String(std::string_view section, std::string_view key, std::string_view def) const {
  const QVariant value = settings_->value(KeyPath(section, key));
  return IsText(value) ? value.toString().toStdString() : std::string(def);
}

int GkQtProfile::GetInt(std::string_view section, std::string_view key, int def) const {
  const QVariant value = settings_->value(KeyPath(section, key));
  if (!IsText(value)) return def;
  // Text that does not parse as an integer also gives the default.
  return ParseInt(value.toString().toStdString(), def);
}

std::optional<std::vector<std::uint8_t>> GkQtProfile::GetBinary(std::string_view section, std::string_view key) const {
  const QVariant value = settings_->value(KeyPath(section, key));
  // Only values stored as byte arrays count as binary; text at the same key gives nullopt.
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  const QByteArray bytes = value.toByteArray();
  // Oversized blobs are refused rather than copied out.
  if (static_cast<std::size_t>(bytes.size()) > kMaxBinarySize) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool GkQtProfile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A read-only store stores nothing and reports failure.
  if (!settings_->isWritable()) return false;
  settings_->setValue(KeyPath(section, key), FromCp932(value));
  return true;
}

bool GkQtProfile::WriteUtf8String(std::string_view section, std::string_view key, std::string_view value) {
  if (!settings_->isWritable()) return false;
  settings_->setValue(KeyPath(section, key), QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
  return true;
}

bool GkQtProfile::WriteInt(std::string_view section, std::string_view key, int value) {
  if (!settings_->isWritable()) return false;
  // Stored as a number; GetInt still reads it back through its text.
  settings_->setValue(KeyPath(section, key), value);
  return true;
}

bool GkQtProfile::WriteBinary(std::string_view section, std::string_view key, std::span<const std::uint8_t> value) {
  if (!settings_->isWritable()) return false;
  settings_->setValue(KeyPath(section, key),
                      QByteArray(reinterpret_cast<const char*>(value.data()), static_cast<qsizetype>(value.size())));
  return true;
}

bool GkQtProfile::Flush() {
  // sync writes pending changes and reloads changes made by others; status reports whether that
  // failed.
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}
