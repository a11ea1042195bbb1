#pragma once
// A plain text on the page: one run of CP932 text in the font of its font
// record, drawn in a box that can carry a frame and a fill like any
// figure. New texts have neither (the class's own defaults). The box is
// the text's extent, its top-left corner at the origin; an empty text
// keeps a 200 × 400 box so that it can still be picked and edited. Texts
// are neither scaled nor turned.
//
// The font record's height is in points. On the page it is |points| ×
// 2540 ÷ 72 units high whatever the zoom, so the box is the same at every
// zoom and in every picture.

#include <optional>
#include <string>
#include <string_view>

#include "model/GmFigure.h"
#include "model/GmFontAttribute.h"

class GmString : public GmFigure, public GmFontAttribute {
  GK_DECLARE_CLASS()

 public:
  /// The box of an empty text.
  static constexpr GkSize kEmptyBox{200, 400};
  /// The text colour value that draws black.
  static constexpr COLORREF kBlackTextColor = 6;

  /// The attributes new texts start with: no fill, style 1, width 25, no
  /// line, pattern 0.
  static GmFigureDefaults& TextDefaults();
  /// The font new texts take (the text page's): "ＭＳ ゴシック", height −10
  /// points, character set 128.
  static GkLogFont& TextPageFont();
  /// A font height in points as page units, toward zero (12 → 423).
  static int PageHeightOfPoints(int points);

  GmString();

  /// Places the text at the middle of the rectangle: that becomes the
  /// origin, the box the rectangle around it, then the figure updates.
  void SetTextRect(int left, int top, int right, int bottom);
  GkPoint GetOrigin() const { return origin_; }
  /// The box around the origin, as last drawn.
  const GkRect& GetBox() const { return box_; }
  const std::string& GetText() const { return text_; }
  /// Takes the text (CP932 bytes, kept as they are) and updates.
  void SetText(const std::string& cp932);
  /// The font the text is drawn in: the record's with its height in page
  /// units (a negative character height).
  GkLogFont GetPageFont() const;
  /// Where a caret before byte index of the text stands on the page: at
  /// the text's left plus the extent of what comes before, as high as the
  /// box.
  GkRect GetCaretRect(std::size_t index) const;

  /// The object part, the five attributes (none before format version
  /// 105: the line colour is then white and the pattern plain), the font
  /// record, the box and origin as raw integers, the text.
  void Serialize(GkArchive& ar) override;
  /// Measures the text, then the box as a polygon (the paths, hit tests
  /// with a white brush) styled by the line, and in modes 1 and 8 the
  /// text in its colour on a transparent background.
  void Render(GmRenderMode mode, const GmPreview& preview, GkSurface* surface) override;
  /// A new text of the source's kind at the source's place (its origin
  /// and box), with its attributes, font and text.
  GmObject* CloneFigure(GmObject* source) override;

  /// The placement and the origin move together.
  void Move(int dx, int dy) override;
  bool CanScale() override { return false; }
  bool CanRotate() override { return false; }
  bool CanHighlight() override { return false; }
  void Scale(int, int, float, float) override {}
  void Rotate(int, int, float) override {}

  // The class's own defaults (TextDefaults).
  void SetDefaultFillColor(COLORREF c) override { TextDefaults().fillColor = c; }
  COLORREF GetDefaultFillColor() override { return TextDefaults().fillColor; }
  void SetDefaultLineStyle(int style) override { TextDefaults().lineStyle = style; }
  int GetDefaultLineStyle() override { return TextDefaults().lineStyle; }
  void SetDefaultLineWidth(int width) override { TextDefaults().lineWidth = width; }
  int GetDefaultLineWidth() override { return TextDefaults().lineWidth; }
  void SetDefaultLineColor(COLORREF c) override { TextDefaults().lineColor = c; }
  COLORREF GetDefaultLineColor() override { return TextDefaults().lineColor; }
  int GetDefaultFillPattern() override { return TextDefaults().fillPattern; }
  void SetDefaultFillPattern(int pattern) override { TextDefaults().fillPattern = pattern; }

 private:
  /// Text in the page font measured in page units, one pixel a unit, so
  /// the box is the same at every zoom, in bounds and in pictures.
  GkSize Measure(std::string_view cp932) const;
  /// The text's extent; the empty box when it has none; nothing where no
  /// font can measure it (the box drawn last stays).
  std::optional<GkSize> MeasureBox() const;

  std::string text_;
  GkRect box_;
  GkPoint origin_;
};
