/*
 * Puts byte entries keyed by format name on the toolkit clipboard as one QMimeData and reads
 * formats and bytes back from it. Every call first looks up the clipboard and does nothing when no
 * GUI application exists.
 */
#include "platform/qt/GkQtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Null when the running application is not a QGuiApplication, or when none exists.
QClipboard* Clipboard() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr; }

// Format names are taken as Latin-1 bytes.
QString FormatName(std::string_view format) { return QString::fromLatin1(format.data(), static_cast<qsizetype>(format.size())); }

}  // namespace

bool GkQtClipboard::SetEntries(const std::vector<GkClipboardEntry>& entries) {
  QClipboard* clipboard = Clipboard();
  // An empty list leaves the clipboard's contents untouched.
  if (clipboard == nullptr || entries.empty()) return false;
  auto* data = new QMimeData;
  for (const GkClipboardEntry& entry : entries) {
    // A format listed twice keeps the later entry's bytes.
    data->setData(FormatName(entry.format),
                  QByteArray(reinterpret_cast<const char*>(entry.data.data()), static_cast<qsizetype>(entry.data.size())));
  }
  clipboard->setMimeData(data);  // the clipboard takes it over
  return true;
}

std::vector<std::string> GkQtClipboard::GetFormats() const {
  std::vector<std::string> formats;
  const QClipboard* clipboard = Clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  if (data == nullptr) return formats;
  for (const QString& format : data->formats()) formats.push_back(format.toStdString());
  return formats;
}

std::optional<std::vector<std::uint8_t>> GkQtClipboard::GetData(std::string_view format) const {
  const QClipboard* clipboard = Clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  const QString name = FormatName(format);
  // An absent format gives nullopt, unlike present but empty data, which gives an empty vector.
  if (data == nullptr || !data->hasFormat(name)) return std::nullopt;
  const QByteArray bytes = data->data(name);
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}
