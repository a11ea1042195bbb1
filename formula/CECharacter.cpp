/*
 * A formula character holding up to two bytes and a pointer to a shared attribute from the
 * attribute manager singleton. Changes to bold, italic, size or face never edit the attribute;
 * they swap the pointer for the one the manager returns. Measure turns the attribute's font
 * metrics into a glyph box, and DrawPart draws the bytes from that box. Serializing writes the
 * bytes, a zero byte and the attribute. Reading maps old faces and an old glyph to current ones,
 * swaps in the manager's registered attribute, and applies the program's Japanese-face setting.
 */
#include "formula/CECharacter.h"

#include <algorithm>
#include <array>

#include "formula/CECharacterAttribute.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainer.h"
#include "formula/CEFaces.h"
#include "formula/CEFontMetrics.h"
#include "formula/CEFormulaSettings.h"
#include "formula/CESymbolTable.h"
#include "platform/GkArchive.h"
#include "platform/GkNumeric.h"
#include "platform/GkSurface.h"

const GkClassInfo CECharacter::kClassInfo{"CECharacter", 100, &CEPart::kClassInfo, &CECharacter::Create};

namespace {

CECharacterAttributeManager& Attributes() { return CECharacterAttributeManager::GetInstance(); }

// The rows TrimRelationSpaces and the like treat as relations.
constexpr std::array<int, 18> kRelationCodes{905, 906, 908, 909, 911, 912, 913, 914, 910,
                                             800, 801, 802, 803, 806, 807, 808, 809, 810};

// The glyph older documents stored for what the italic face now has at 0xC4.
constexpr std::uint8_t kOldItalicGlyph = 0xB7;
constexpr std::uint8_t kItalicGlyph = 0xC4;

// A character drawn narrow and low, a little to the left of its cell.
bool IsSmallGlyph(std::uint8_t b1, std::uint8_t b2) { return b1 == 0xF9 && b2 == 0xA4; }

// True for the bytes that show nothing: none, a control character or a space.
bool ShowsNothing(std::uint8_t b1, std::uint8_t b2) { return b2 == 0 && b1 <= 0x20; }

}  // namespace

GkObject* CECharacter::Create() { return new CECharacter; }

CECharacter::CECharacter() : attribute_(Attributes().GetDefaultAttribute()) {}

void CECharacter::SetAttribute(const CECharacterAttribute* attribute) {
  // Ignoring null keeps attribute_ from ever being null.
  if (attribute != nullptr) attribute_ = attribute;
}

void CECharacter::GetText(std::string& out) const {
  // A zero first byte yields nothing, even if the second byte is set.
  if (b1_ == 0) return;
  out.push_back(static_cast<char>(b1_));
  if (b2_ != 0) out.push_back(static_cast<char>(b2_));
}

void CECharacter::SetBold(int bold) { attribute_ = Attributes().WithBold(*attribute_, bold); }
void CECharacter::SetItalic(int italic) { attribute_ = Attributes().WithItalic(*attribute_, italic); }

// all is a flag shared by several parts: each part can clear it to 0 but never sets it back.
int CECharacter::IsBold(int& all) const {
  const int bold = attribute_->GetBold();
  if (bold == 0) all = 0;
  return bold;
}

int CECharacter::IsItalic(int& all) const {
  const int italic = attribute_->GetItalic();
  if (italic == 0) all = 0;
  return italic;
}

CEPart* CECharacter::Clone() const {
  // Creating through the class info makes an object of the actual registered class, and the
  // virtual CopyCharacterFrom lets subclasses copy their own fields.
  auto* copy = static_cast<CECharacter*>(GetClassInfo().create());
  copy->CopyCharacterFrom(*this);
  return copy;
}

void CECharacter::CopyCharacterFrom(const CECharacter& from) {
  CopyPartFields(from);
  b1_ = from.b1_;
  b2_ = from.b2_;
  attribute_ = from.attribute_;
}

void CECharacter::CopyAttributes(const CEPart& from) {
  if (const auto* character = dynamic_cast<const CECharacter*>(&from)) attribute_ = character->attribute_;
}

// The new size comes from the manager's rescaling of the current size from one scale to the other,
// and is then swapped in as a registered attribute.
void CECharacter::RescaleSize(int from, int to) {
  attribute_ = Attributes().WithSize(*attribute_, CECharacterAttributeManager::RescaleSize(from, to, attribute_->GetSize()));
}

void CECharacter::ReplaceFace(std::string_view from, std::string_view to) {
  if (attribute_->GetFace() == from) attribute_ = Attributes().WithFace(*attribute_, to);
}

// Any mode other than 1 or 2 leaves the face unchanged.
void CECharacter::SetJapaneseFace(int mode) {
  if (mode == 1) ReplaceFace(CEFaces::kPMincho, CEFaces::kPGothic);
  if (mode == 2) ReplaceFace(CEFaces::kPGothic, CEFaces::kPMincho);
}

// Any school type other than 2 or 3 leaves the face unchanged.
void CECharacter::SetRomanFace(int schoolType) {
  if (schoolType == 3) ReplaceFace(CEFaces::kJuniorRomanItalic, CEFaces::kRomanItalic);
  if (schoolType == 2) ReplaceFace(CEFaces::kRomanItalic, CEFaces::kJuniorRomanItalic);
}

// Keeps a running maximum over the parts it is called on; it never lowers size.
void CECharacter::GetMaxSize(int& size) const { size = std::max(size, attribute_->GetSize()); }

void CECharacter::SetText(std::string_view bytes, const CECharacterAttribute* attribute) {
  // Bytes after the first two are ignored, and an empty view gives two zeros.
  b1_ = bytes.size() > 0 ? static_cast<std::uint8_t>(bytes[0]) : 0;
  b2_ = bytes.size() > 1 ? static_cast<std::uint8_t>(bytes[1]) : 0;
  SetAttribute(attribute);
}

void CECharacter::SetCharacter(int code, const CECharacterAttribute* attribute) {
  // Only the low byte of code is kept.
  b1_ = static_cast<std::uint8_t>(code);
  b2_ = 0;
  SetAttribute(attribute);
}

bool CECharacter::IsRelationSymbol() const {
  const std::string& face = attribute_->GetFace();
  // Only single-byte characters in one of the two symbol faces can be relations.
  if (b2_ != 0 || (face != CEFaces::kKigou1 && face != CEFaces::kKigou2)) return false;
  return std::any_of(kRelationCodes.begin(), kRelationCodes.end(), [&](int code) {
    const CESymbolRow& row = *CESymbolTable::FindByCode(code);
    const CESymbolStyle style = CESymbolTable::MadeStyle(row);
    // A code matches when its row's glyph equals b1 and the attribute has the face, bold and
    // italic of the row's made style. The character's own size is passed, so size never decides
    // the match.
    return row.glyph == b1_ && attribute_->HasValues(style.face, attribute_->GetSize(), style.bold, style.italic);
  });
}

void CECharacter::InitSpecial(const CECharacterAttribute* attribute) { SetAttribute(attribute); }

// ---------------------------------------------------------------------------
// Measuring and drawing

std::string CECharacter::ShownBytes() const {
  // A construct's box shows the middle dot of the Japanese faces at its
  // usual code.
  const CEContainer* parent = GetParent();
  // Only a parent of type 2 and subtype 101 triggers this mapping.
  if (b1_ == 0x81 && b2_ == 0x7F && parent != nullptr && parent->GetPartType() == 2 &&
      parent->GetPartSubType() == 101) {
    return "\x81\x45";
  }
  std::string bytes;
  GetText(bytes);
  return bytes;
}

int CECharacter::Advance(const CEFontInfo& font, std::string_view character, int extent) {
  if (font.fixedPitch) return extent;
  if (character.size() > 1) return font.maximumWidth;
  // Narrow glyphs take the average width, so that digits line up; a glyph
  // wider than the average keeps its own width rather than run into the
  // next one.
  return std::max(font.averageWidth, extent);
}

void CECharacter::Measure(CEFontMetrics& metrics) {
  const CEFontInfo& font = metrics.Select(*attribute_);
  // Characters that show nothing are measured as a space so they still take up width.
  const std::string bytes = ShowsNothing(b1_, b2_) ? std::string(" ") : ShownBytes();
  const bool twoBytes = bytes.size() > 1;
  const GkSize extent = metrics.Extent(bytes);
  CEGlyphBox box;
  if (!attribute_->IsVertical()) {
    box.width = Advance(font, bytes, extent.cx);
    box.height = extent.cy;
    box.ascent = font.ascent;
    if (IsSmallGlyph(b1_, b2_)) {
      box.width = font.averageWidth;
      // Ascent 40 becomes 34.
      box.ascent = font.ascent * 34 / 40;
    }
  } else {
    // With a font height of 20 and no fixed pitch, a one-byte character is 10 thick and a two-byte
    // one is 20.
    box.width = font.fixedPitch ? extent.cy : twoBytes ? font.height : font.height / 2;
    box.height = extent.cx;
    box.xOffset = box.width / 2;
  }
  SetGlyphBox(box);
}

bool CECharacter::DrawPart(GkSurface& surface) {
  // Returns true even when nothing is drawn.
  if (ShowsNothing(b1_, b2_)) return true;
  const bool vertical = attribute_->IsVertical();
  surface.SelectFont(attribute_->GetLogFont(vertical));
  const std::string bytes = ShownBytes();
  const GkRect glyph = GetGlyphRect();
  const CEGlyphBox& box = GetGlyphBox();
  if (!vertical) {
    const int shift = IsSmallGlyph(b1_, b2_) ? box.width * 9 / 10 : 0;
    // A width of 10 shifts the glyph 9 to the left. Adding to 0LL does the sum in 64 bits, and the
    // result is clamped to an int.
    surface.TextOut({GkClampToInt(0LL + glyph.left - shift), glyph.top}, bytes);
  } else {
    // A line running down the page lays the glyph to the left of where it
    // is drawn, as thick as the font is high: centred on the column.
    const int thickness = surface.GetTextExtent(bytes).cy;
    // x is the left edge plus half the box width plus half the turned text's height.
    surface.TextOut({GkClampToInt(0LL + glyph.left + box.width / 2 + thickness / 2), glyph.top}, bytes);
  }
  return true;
}

void CECharacter::SerializeFields(GkArchive& ar) {
  CEPart::SerializeFields(ar);
  if (ar.IsStoring()) {
    ar << b1_ << b2_ << std::uint8_t{0};
    ar.WriteObject(attribute_);
    return;
  }
  std::uint8_t terminator = 0;
  // The zero byte written after the two bytes is read back into terminator and discarded.
  ar >> b1_ >> b2_ >> terminator;
  const auto* read = static_cast<const CECharacterAttribute*>(ar.ReadObject(&CECharacterAttribute::kClassInfo));
  // A missing attribute aborts reading with an archive error.
  if (read == nullptr) throw GkArchiveException(GkArchiveError::kBadValue, "a character without attribute");
  std::string_view face = read->GetFace();
  if (face == CEFaces::kOldKigou1) face = CEFaces::kKigou1;
  if (face == CEFaces::kOldKigou2) face = CEFaces::kKigou2;
  if (face == CEFaces::kRomanItalic && b1_ == kOldItalicGlyph && b2_ == 0) b1_ = kItalicGlyph;
  // The character points to the manager's registered record, found by face, size, bold and italic,
  // and not to the object just read.
  attribute_ = Attributes().GetAttribute(face, read->GetSize(), read->GetBold(), read->GetItalic());
  SetJapaneseFace(CEFormulaSettings::Program().japaneseFaceWhileReading);
}
