#pragma once
// The selection tool's clipboard: page objects in the tools' own format,
// "PLOTWISE_VERSION_NEUTRAL_1_0", which another run of the program pastes,
// with PNG and SVG pictures of them beside it for other programs. What it
// pastes is page objects only, all of them or none.

#include <string_view>

#include "controllers/GcFigureClipboard.h"
#include "platform/GkClipboard.h"

class GcPageClipboard : public GcFigureClipboard {
 public:
  static constexpr std::string_view kFormatName = "PLOTWISE_VERSION_NEUTRAL_1_0";
  static constexpr std::string_view kPngFormat = "image/png";
  static constexpr std::string_view kSvgFormat = "image/svg+xml";
  /// The pictures' resolution: the page at its physical size on a screen.
  static constexpr int kPictureDpi = 96;

  /// Takes the format's name; false when it was taken before.
  bool Register() { return clipboard_.RegisterFormat(kFormatName); }
  const GkClipboard& GetClipboard() const { return clipboard_; }

  bool CanPaste() override { return clipboard_.CanPaste(); }
  /// The objects in the own format, and their pictures as exported: the
  /// objects' joint bounds with room for their lines, on white in the PNG.
  bool Copy(const GcObjectList& objects) override;
  /// New page objects; nothing from data that is damaged or holds
  /// anything but page objects.
  bool Paste(GcObjectList& objects) override;

 private:
  GkClipboard clipboard_;
};
