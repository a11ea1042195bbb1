/*
 * Implements the fake metrics' two hooks: Load works from the logical font's magnitudes, and
 * Extent from the selected character height.
 */
#include "formula/CEFakeFontMetrics.h"

#include "platform/GkNumeric.h"

CEFontInfo CEFakeFontMetrics::Load(const GkLogFont& font) {
  const int h = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
  CEFontInfo info;
  info.height = h;
  info.characterHeight = h;
  info.ascent = h * 4 / 5;
  info.averageWidth = font.lfWidth != 0 ? (font.lfWidth < 0 ? -font.lfWidth : font.lfWidth) : h / 2;
  info.maximumWidth = h;
  info.fixedPitch = false;
  return info;
}

GkSize CEFakeFontMetrics::Extent(std::string_view bytes) {
  const int h = GetInfo().characterHeight;
  // Multiplying in long long before halving keeps long byte runs from overflowing; for example, 3
  // bytes at height 370 extend 555.
  return {GkClampToInt(static_cast<long long>(bytes.size()) * h / 2), h};
}
