/*
 * Carries formula elements through the installed system clipboard under CEElementClipboard's
 * format name; each failure, from a missing clipboard to bytes that cannot be read, is reported as
 * false.
 */
#include "controllers/GcFormulaClipboard.h"

#include <string>

#include "formula/CEElementClipboard.h"
#include "platform/GkArchive.h"
#include "platform/GkSystemClipboard.h"

bool GcFormulaClipboard::CanPaste() {
  const GkSystemClipboard* system = GkSystemClipboard::Installed();
  return system != nullptr && system->HasFormat(CEElementClipboard::kFormatName);
}

bool GcFormulaClipboard::Copy(const GcObjectList& elements) {
  GkSystemClipboard* system = GkSystemClipboard::Installed();
  if (system == nullptr || elements.empty()) return false;
  std::vector<const CEPart*> parts;
  for (const GkObject* element : elements) {
    const auto* part = dynamic_cast<const CEPart*>(element);
    // One element that is not a CEPart refuses the whole copy before anything is written.
    if (part == nullptr) return false;
    parts.push_back(part);
  }
  try {
    return system->SetEntries({{std::string(CEElementClipboard::kFormatName), CEElementClipboard::ToBytes(parts)}});
  } catch (const GkArchiveException&) {
    return false;
  }
}

bool GcFormulaClipboard::Paste(GcObjectList& elements) {
  const GkSystemClipboard* system = GkSystemClipboard::Installed();
  if (system == nullptr) return false;
  const auto bytes = system->GetData(CEElementClipboard::kFormatName);
  if (!bytes) return false;
  try {
    std::vector<std::unique_ptr<CEPart>> read = CEElementClipboard::FromBytes(*bytes);
    // Nothing is appended unless the bytes decode to at least one element.
    if (read.empty()) return false;
    // Ownership of each element passes to the caller's list.
    for (std::unique_ptr<CEPart>& part : read) elements.push_back(part.release());
    return true;
  } catch (const GkArchiveException&) {
    return false;
  }
}
