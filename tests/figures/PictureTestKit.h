#pragma once
// A sheet of figures drawn through the painter surface as the page shows
// them at a zoom, kept as a PNG picture to look at, with its pixels at
// hand for checks.

#include <gtest/gtest.h>

#include <QImage>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "../common/QtApplication.h"
#include "FigureTestKit.h"
#include "platform/qt/GkPainterSurface.h"

class PictureTest : public FigureKindsTest {
 protected:
  /// A white picture of size device pixels showing the page from its top
  /// left corner at 96 dpi, zoomed.
  PictureTest(double zoom, GkSize size)
      : mapping(GkMapping::ForPage(96, zoom)), image(std::make_unique<GkImageSurface>(size, mapping)) {}

  void SetUp() override {
    FigureKindsTest::SetUp();
    EnsureQtApplication();
  }

  /// Keeps a figure until the test ends; DrawAndSave draws it.
  template <typename Figure>
  Figure* Keep(std::unique_ptr<Figure> figure) {
    Figure* kept = figure.get();
    figures_.push_back(std::move(figure));
    return kept;
  }
  /// Dark blue text at a page point, 3 mm high.
  void Caption(GkPoint at, const std::string& text) {
    GkLogFont font;
    font.lfHeight = -300;
    font.SetFaceName("Times New Roman");
    image->SelectFont(font);
    image->SetTextColor(GkRgb(0, 0, 128));
    image->SetBkTransparent(true);
    image->TextOut(at, text);
  }
  /// Draws every kept figure in order and saves the picture in the test
  /// folder under name, printing its path.
  void DrawAndSave(const std::string& name) {
    for (const auto& figure : figures_) figure->Draw(image.get());
    const std::string path = ::testing::TempDir() + name;
    ASSERT_TRUE(image->Image().save(QString::fromStdString(path), "PNG"));
    std::cout << name << ": " << path << "\n";
  }
  /// The colour at a page point as 0xRRGGBB.
  unsigned PixelAt(GkPoint page) const {
    const GkPoint d = mapping.LPtoDP(page);
    return static_cast<unsigned>(image->Image().pixel(d.x, d.y)) & 0xFFFFFFu;
  }

  GkMapping mapping;
  std::unique_ptr<GkImageSurface> image;

 private:
  std::vector<std::unique_ptr<GmFigure>> figures_;
};
