/*
 * Keeps the one clipboard the program uses, as a pointer it does not own, and answers format
 * queries from the format list.
 */
#include "platform/GkSystemClipboard.h"

#include <algorithm>

namespace {

GkSystemClipboard* installed = nullptr;

}  // namespace

bool GkSystemClipboard::HasFormat(std::string_view format) const {
  // Fetches the full list on every call and matches names exactly.
  const std::vector<std::string> formats = GetFormats();
  return std::find(formats.begin(), formats.end(), format) != formats.end();
}

void GkSystemClipboard::Install(GkSystemClipboard* clipboard) { installed = clipboard; }

GkSystemClipboard* GkSystemClipboard::Installed() { return installed; }
