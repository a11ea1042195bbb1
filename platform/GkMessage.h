#pragma once
// Every message box of the system goes through ShowMessage/ShowMessageId.
// Where the box appears is up to the installed sink: the main window shows
// a dialog, the command line prints, tests record.

#include <string>
#include <string_view>

#include "platform/GkTypes.h"

/// Buttons and icon of a message box (combinable: buttons | icon).
enum GkMessageStyle : UINT {
  MB_OK = 0x00,
  MB_OKCANCEL = 0x01,
  MB_YESNOCANCEL = 0x03,
  MB_YESNO = 0x04,
  MB_YESNODISCARD = 0x07,  // "はい", "いいえ" and "破棄"
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
};
constexpr UINT MB_TYPEMASK = 0x0F;
constexpr UINT MB_ICONMASK = 0xF0;

/// The button the user chose.
enum GkMessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7, IDDISCARD = 20 };

/// The caption of every message box (UTF-8).
inline constexpr std::string_view kGkProductCaption = "Zelvo 図形ノート";

class GkMessageSink {
 public:
  virtual ~GkMessageSink() = default;
  /// Shows a CP932 text with the product caption; returns the answer.
  virtual int Show(std::string_view cp932Text, UINT style) = 0;
};

/// The string resources (CP932 texts by number).
class GkStringTable {
 public:
  virtual ~GkStringTable() = default;
  /// The text of resource id, or empty when there is none.
  virtual std::string Get(UINT id) const = 0;
};

/// Installs the sink used from now on (null restores the default, which
/// prints to standard error and answers with the safe button); returns the
/// previous one. The caller keeps ownership.
GkMessageSink* GkSetMessageSink(GkMessageSink* sink);
/// Installs the string table used by ShowMessageId; returns the previous one.
const GkStringTable* GkSetStringTable(const GkStringTable* table);
/// The installed string table's text for id (empty without a table).
std::string GkLoadString(UINT id);

/// The answer that destroys nothing for a style: Cancel, No or OK.
int GkSafeAnswer(UINT style);

int ShowMessage(std::string_view cp932Text, UINT style = MB_OK);
/// Shows the string resource id; an id without text shows its number, so a
/// missing resource is noticed rather than shown as an empty box.
int ShowMessageId(UINT id, UINT style = MB_OK);
