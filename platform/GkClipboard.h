#pragma once
// A tool's private clipboard format: the objects it copies, archived as one
// object list (a count, then each element with its class record) and
// nothing else, under the format's name on the system clipboard, so
// another run of the program can paste them. It keeps no data itself.

#include <string>
#include <string_view>
#include <vector>

#include "platform/GkSystemClipboard.h"

struct GkClassInfo;
class GkObject;

class GkClipboard {
 public:
  GkClipboard() = default;
  virtual ~GkClipboard() { Clear(); }
  GkClipboard(const GkClipboard&) = delete;
  GkClipboard& operator=(const GkClipboard&) = delete;

  /// Takes the format's name, once: false when a format is registered
  /// already (which stays) or the name is empty.
  bool RegisterFormat(std::string_view name);
  /// Forgets the format.
  void Clear() { format_.clear(); }
  /// The registered format's name; false when there is none.
  bool GetFormatName(std::string& name) const;

  /// Whether the system clipboard offers the format.
  bool CanPaste() const;
  /// Puts the objects (not taken over) on the system clipboard under the
  /// format, with other entries beside them (pictures of the objects for
  /// other programs). False, and the clipboard as it was, when no format
  /// is registered, the list is empty, an object cannot be written or the
  /// system refuses.
  bool Copy(const std::vector<GkObject*>& objects, const std::vector<GkClipboardEntry>& alongside = {});
  /// Appends the objects the format holds, new and owned by the caller.
  /// All or nothing: without a format, with nothing on offer, an empty
  /// list, or damaged or foreign data (an element that is null, not of class
  /// expected, or listed twice), false and nothing appended.
  bool Paste(std::vector<GkObject*>& objects, const GkClassInfo* expected = nullptr) const;

 private:
  std::string format_;
};
