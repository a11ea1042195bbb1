#pragma once
// The font record of a formula character: face, size in tenths of a point,
// bold and italic. Attributes are shared: the attribute manager keeps one
// per set of values and characters refer to it, so an attribute never
// changes once made; a character that changes its font takes another one.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/GkFaces.h"
#include "platform/GkObject.h"
#include "platform/GkSurface.h"

class CECharacterAttribute : public GkObject {
  GK_DECLARE_CLASS()

 public:
  static constexpr int kDefaultSize = 105;
  /// The tallest character a font is made for, in page units: the height
  /// of the page.
  static constexpr int kMaxCharacterHeight = 29700;

  static GkObject* Create();
  CECharacterAttribute() = default;
  CECharacterAttribute(std::string_view face, int size, int bold, int italic);
  CECharacterAttribute(const CECharacterAttribute&) = delete;
  CECharacterAttribute& operator=(const CECharacterAttribute&) = delete;

  /// The face name, CP932 bytes.
  const std::string& GetFace() const { return face_; }
  /// Size in tenths of a point.
  int GetSize() const { return size_; }
  /// 1 when bold.
  int GetBold() const { return bold_; }
  /// 1 when italic.
  int GetItalic() const { return italic_; }
  /// True for the faces of vertical writing (their names start with '@').
  bool IsVertical() const { return GkFaces::IsVertical(face_); }
  /// Same face (as bytes), size, bold and italic.
  bool HasValues(std::string_view face, int size, int bold, int italic) const;

  /// The font characters of this attribute are drawn in, in page units: the
  /// face ("Times New Roman" read as "Zelvo Roman"), the character height
  /// from the size alone, -(size x 127 / 36) (10.5 points: -370), whatever
  /// the zoom, weight 700 when bold, the italic flag. Any stored size gives
  /// a drawable height, from 1 unit to kMaxCharacterHeight. For vertical
  /// writing the baseline runs down the page (escapement and orientation
  /// 2700) and "EUDC" is set in its vertical form. Made once, on the first
  /// call (an attribute never changes).
  const GkLogFont& GetLogFont(bool vertical) const;

  /// Face, size, bold, italic. A read attribute is handed to the manager,
  /// which keeps it until ReleaseDiscarded: characters intern it by value,
  /// and later references in the same data may still reach it.
  void Serialize(GkArchive& ar) override;
  /// Attributes the manager holds are the manager's to delete.
  void DeleteUnclaimed() override;

 private:
  friend class CECharacterAttributeManager;

  std::string face_;
  std::int32_t size_ = kDefaultSize;
  std::int32_t bold_ = 0;
  std::int32_t italic_ = 0;
  bool managed_ = false;  // owned by the manager
  mutable std::array<std::optional<GkLogFont>, 2> logFonts_;  // upright, vertical
};
