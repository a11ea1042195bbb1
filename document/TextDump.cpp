/*
 * Adds the fields of texts and formulas to a JSON dump. Shown turns one plain formula element into
 * UTF-8 using its character's face. WriteFormulaText flattens a formula into that text
 * recursively. WriteTree and WriteConstruct call each other to write the nested box structure.
 * WriteStringFields and WriteNumericStringFields write the object fields, and WriteTextDumpFields
 * picks between them by type.
 */
#include "document/TextDump.h"

#include <ostream>
#include <string>

#include "document/JsonText.h"
#include "figures/GmNumericString.h"
#include "figures/GmString.h"
#include "formula/CECharacter.h"
#include "formula/CECharacterAttribute.h"
#include "formula/CENumericalFormula.h"
#include "formula/CEPartContainer.h"
#include "formula/CESpecialCharacters.h"
#include "platform/GkCp932.h"
#include "platform/GkFaceEncoding.h"

namespace {

/// What a plain element shows: a character as its face shows its bytes,
/// a line break "\n", a tab "\t", a space " "; nothing for an end marker.
std::string Shown(const CEPart& element) {
  // Type 6 is the end marker; type 1 with subtypes 1, 2 or 3 is a line break, tab or space. Any
  // other element falls through to the character lookup.
  switch (element.GetPartType()) {
    case 6:
      return {};
    case 1:
      if (element.GetPartSubType() == 1) return "\n";
      if (element.GetPartSubType() == 2) return "\t";
      if (element.GetPartSubType() == 3) return " ";
      break;
    default:
      break;
  }
  const auto* character = dynamic_cast<const CECharacter*>(&element);
  if (character == nullptr) return {};
  std::string bytes;
  character->GetText(bytes);
  const CECharacterAttribute* attribute = character->GetAttribute();
  // A character with no attribute is decoded with an empty face name.
  return GkFaceEncoding::ToUtf8(attribute == nullptr ? std::string() : attribute->GetFace(), bytes);
}

// Appends depth-first, so nested boxes add their characters in order; end markers add nothing
// because Shown returns empty for them.
void WriteFormulaText(std::string& out, const CEContainer& box) {
  box.ForEachChild([&out](const CEPart& child) {
    if (const auto* inner = dynamic_cast<const CEContainer*>(&child)) {
      WriteFormulaText(out, *inner);
    } else {
      out += Shown(child);
    }
  });
}

// Declared here because WriteTree and WriteConstruct recurse into each other.
void WriteTree(std::ostream& out, const CEContainer& box);

/// An element holding boxes: a row its children as one box, a construct
/// each of its boxes.
void WriteConstruct(std::ostream& out, const CEContainer& construct) {
  out << "{\"class\":";
  WriteJsonString(out, construct.GetClassInfo().name);
  out << ",\"boxes\":[";
  const auto* part = dynamic_cast<const CEPartContainer*>(&construct);
  // A container that is not a CEPartContainer, or one that holds the caret, is written as one box
  // of its own children. Otherwise each child container becomes a separate box.
  if (part == nullptr || part->HoldsCaret()) {
    WriteTree(out, construct);
  } else {
    bool first = true;
    construct.ForEachChild([&](const CEPart& child) {
      const auto* box = dynamic_cast<const CEContainer*>(&child);
      // Children that are not containers are left out of the boxes list entirely.
      if (box == nullptr) return;
      out << (first ? "" : ",");
      first = false;
      WriteTree(out, *box);
    });
  }
  out << "]}";
}

void WriteTree(std::ostream& out, const CEContainer& box) {
  out << '[';
  bool first = true;
  box.ForEachChild([&](const CEPart& child) {
    // End markers are skipped before the comma logic, so they never produce an empty slot.
    if (child.GetPartType() == 6) return;  // the end marker
    out << (first ? "" : ",");
    first = false;
    if (const auto* inner = dynamic_cast<const CEContainer*>(&child)) {
      WriteConstruct(out, *inner);
    } else {
      WriteJsonString(out, Shown(child));
    }
  });
  out << ']';
}

void WriteStringFields(std::ostream& out, const GmString& text) {
  GkLogFont font;
  text.GetLogFont(&font);
  out << ",\"text\":";
  // The text's bytes are decoded using its own face, while the face name itself is decoded from
  // CP932.
  WriteJsonString(out, GkFaceEncoding::ToUtf8(font.FaceName(), text.GetText()));
  out << ",\"font\":{\"face\":";
  WriteJsonString(out, GkCp932::ToUtf8(font.FaceName()));
  // The charset is cast to int so it is printed as a number, not as a character.
  out << ",\"height\":" << font.lfHeight << ",\"charset\":" << static_cast<int>(font.lfCharSet)
      << ",\"color\":" << text.GetTextColor() << '}';
  const GkRect box = text.GetBox();
  out << ",\"origin\":[" << text.GetOrigin().x << ',' << text.GetOrigin().y << "],\"box\":[" << box.left << ','
      << box.top << ',' << box.right << ',' << box.bottom << ']';
}

void WriteNumericStringFields(std::ostream& out, const GmNumericString& formula) {
  out << ",\"position\":[" << formula.GetPosition().x << ',' << formula.GetPosition().y
      << "],\"numericFormat\":" << formula.GetNumericFormat() << ",\"formula\":{\"text\":";
  const CEPartContainer* content = formula.GetContent();
  std::string text;
  // With no content, the text is "" and the tree is written as [].
  if (content != nullptr) WriteFormulaText(text, *content);
  WriteJsonString(out, text);
  out << ",\"tree\":";
  if (content != nullptr) {
    WriteTree(out, *content);
  } else {
    out << "[]";
  }
  out << '}';
}

}  // namespace

void WriteTextDumpFields(std::ostream& out, GmObject& object) {
  // Each type is tested separately; an object that matches neither gets nothing written.
  if (const auto* text = dynamic_cast<const GmString*>(&object)) WriteStringFields(out, *text);
  if (const auto* formula = dynamic_cast<const GmNumericString*>(&object)) WriteNumericStringFields(out, *formula);
}
