/*
 * Exercises the page widget's caret and input-method support with a formula drawn on the page. The
 * tests cover a committed input-method string reaching key receivers, input-method queries
 * answered only while a caret is attached, caret and selection painting with blink timing, and
 * layout that does not change with zoom. The fixture builds a two-line formula from character
 * codes and a line-break part, lays it out with Qt font metrics, and shows the widget. It then
 * registers a view receiver that draws the formula at the end of each page paint. TearDown
 * releases these in reverse order.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QStyleHints>
#include <QTest>
#include <memory>

#include "../common/QtApplication.h"
#include "../common/ViewTestKit.h"
#include "formula/CECaretManager.h"
#include "formula/CECharacterAttributeManager.h"
#include "formula/CEFormulaClasses.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"
#include "formula/qt/CEQtFontMetrics.h"
#include "platform/testing/GkMemoryProfile.h"
#include "ui/GvPageWidget.h"
#include "views/GvKeyEventReceiver.h"
#include "views/GvViewEventReceiver.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
// If the build defines no output directory, the screenshot goes to the working directory.
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

/// Draws a formula with the page, as a formula on the page will be.
class FormulaOnPage : public GvViewEventReceiver {
 public:
  // Holds a reference to the fixture's pointer rather than to a formula, so it sees the formula
  // made later in SetUp and draws nothing while the pointer is empty.
  explicit FormulaOnPage(const std::unique_ptr<CENumericalFormula>& formula) : formula_(formula) {}
  void OnDrawEnd(GkSurface* surface) override {
    if (formula_) formula_->DrawPart(*surface);
  }

 private:
  const std::unique_ptr<CENumericalFormula>& formula_;
};

// Records the code of every OnChar call and ignores the other arguments.
class CharLog : public GvKeyEventReceiver {
 public:
  void OnChar(UINT code, UINT, UINT, GkSurface*) override { codes.push_back(code); }
  std::vector<UINT> codes;
};

/// The page widget showing the formula 2x+1 = 0 over y ≦ 3 at (2000, 2000),
/// laid out with the fonts it is drawn in.
class PageWidgetCaretTest : public ViewTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication<QApplication>(); }
  void SetUp() override {
    RegisterFormulaClasses();
    formula = std::make_unique<CENumericalFormula>();
    formula->InitAt({2000, 2000}, nullptr);
    // Children 0 to 5 form the first line, the line break becomes child 6, and the next three
    // characters are children 7 to 9 on the second line.
    for (const int code : {152, 523, 180, 151, 907, 150}) formula->AppendChild(CNfCharacter::Make(code, 105));
    auto* lineBreak = new CEReturnChar;
    lineBreak->InitSpecial(nullptr);
    formula->AppendChild(lineBreak);
    for (const int code : {524, 913, 153}) formula->AppendChild(CNfCharacter::Make(code, 105));
    formula->Layout(fonts);
    page = std::make_unique<GvPageWidget>(profile);
    page->resize(700, 400);
    page->show();
    // Processing events lets the widget get its size and first paint before any mapping or pixel
    // is queried.
    QApplication::processEvents();
    Views().AddViewReceiver(&drawer);
  }
  void TearDown() override {
    // The caret is detached first, so it releases the page's caret view before the widget is
    // destroyed.
    caret.Detach();
    Views().RemoveViewReceiver(&drawer);
    page.reset();
    formula.reset();
    // Destroying the attribute-manager instance keeps attributes from carrying over into the next
    // test.
    CECharacterAttributeManager::DestroyInstance();
    ViewTest::TearDown();
  }

  // Walks n steps along the sibling list from the first child; n must be less than the number of
  // children.
  CEPart* Child(std::size_t n) const {
    CEPart* child = formula->GetFirstChild();
    while (n-- > 0) child = child->GetNext();
    return child;
  }
  QImage Shown() const { return page->viewport()->grab().toImage(); }
  std::vector<GkRect> GlyphRects() const {
    std::vector<GkRect> rects;
    formula->ForEachChild([&](const CEPart& child) { rects.push_back(child.GetGlyphRect()); });
    return rects;
  }

  GkMemoryProfile profile;
  CEQtFontMetrics fonts;
  std::unique_ptr<CENumericalFormula> formula;
  // Declared after formula, so the reference binds to a member that is already constructed.
  FormulaOnPage drawer{formula};
  std::unique_ptr<GvPageWidget> page;
  CECaretManager caret;
};

TEST_F(PageWidgetCaretTest, AnInputMethodCommitReachesTheToolsAsCp932) {
  CharLog chars;
  Views().AddKeyReceiver(&chars);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("あ"));
  QApplication::sendEvent(page.get(), &commit);
  Views().RemoveKeyReceiver(&chars);
  // The single committed character arrives as two OnChar calls, one for each byte of its CP932
  // encoding, lead byte first.
  EXPECT_EQ(chars.codes, (std::vector<UINT>{0x82, 0xA0}));
}

TEST_F(PageWidgetCaretTest, TextInputIsOfferedOnlyWhileAFormulaIsEdited) {
  // With no caret attached, the widget does not offer text input.
  EXPECT_FALSE(page->inputMethodQuery(Qt::ImEnabled).toBool());
  ASSERT_TRUE(caret.Attach(page->GetCaretView(), formula.get(), Child(1), true));
  // The composition font is taken from the attribute of the end marker of the caret's parent.
  GkLogFont font = Child(1)->GetParent()->GetEndMarker()->GetAttribute()->GetLogFont(false);
  caret.SetCompositionFont(font);
  EXPECT_TRUE(page->inputMethodQuery(Qt::ImEnabled).toBool());

  const QRect cursor = page->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const std::optional<GkRect> device = page->GetCaretDeviceRect();
  ASSERT_TRUE(device.has_value());
  // The cursor rectangle is the caret's device rectangle reduced to a width of 2 pixels.
  EXPECT_EQ(cursor, QRect(device->left, device->top, 2, device->Height()));
  const GkRect glyph = Child(1)->GetGlyphRect();
  const GkMapping mapping = page->GetPageMapping();
  EXPECT_EQ(cursor.left(), mapping.LPtoDP(glyph.TopLeft()).x);
  EXPECT_EQ(cursor.height(), mapping.LPtoDP(glyph.BottomRight()).y - mapping.LPtoDP(glyph.TopLeft()).y);
  // The composition font as tall on screen as the text: 370 units at 150%.
  const QFont composition = page->inputMethodQuery(Qt::ImFont).value<QFont>();
  // 370 × 1.5 × 96 / 2540 = 53280 / 2540 ≈ 20.98 pixels, allowed to differ by one.
  EXPECT_NEAR(composition.pixelSize(), 370 * 1.5 * 96 / 2540, 1);

  caret.Detach();
  EXPECT_FALSE(page->inputMethodQuery(Qt::ImEnabled).toBool());
  EXPECT_FALSE(page->GetCaretDeviceRect().has_value());
}

TEST_F(PageWidgetCaretTest, TheCaretBlinksOverThePageAndTheSelectionLiesUnderTheText) {
  ASSERT_TRUE(caret.Attach(page->GetCaretView(), formula.get(), Child(8), true));
  // The caret is at child 8 and the selection runs from child 7 to child 9.
  ASSERT_TRUE(caret.Select(Child(7), Child(9)));  // y and ≦ on the second line
  QApplication::processEvents();
  const QImage shown = Shown();
  const GkRect caretRect = *page->GetCaretDeviceRect();
  EXPECT_TRUE(page->IsCaretDrawn());
  // The sample point is in the caret's left column, halfway down its height.
  const QPoint onCaret(caretRect.left, (caretRect.top + caretRect.bottom) / 2);
  EXPECT_EQ(shown.pixelColor(onCaret), QColor(Qt::black));
  // The highlight shows in the selected glyphs' corners, where no ink is.
  const GkRect selected = Child(7)->GetGlyphRect();
  // Sampling 10 units inside the glyph's top-left corner hits highlight rather than ink.
  const GkPoint corner = page->GetPageMapping().LPtoDP({selected.left + 10, selected.top + 10});
  EXPECT_EQ(shown.pixelColor(corner.x, corner.y), QColor(0xB4, 0xD5, 0xFE));

  const int flash = QGuiApplication::styleHints()->cursorFlashTime();
  // A flash time of zero or less means the caret does not blink, so the timing checks are skipped.
  if (flash > 0) {
    // Waits half the flash time plus 100 ms of margin, so the caret should be in its hidden phase.
    QTest::qWait(flash / 2 + 100);
    EXPECT_FALSE(page->IsCaretDrawn()) << "off for half the flash time";
    EXPECT_NE(Shown().pixelColor(onCaret), QColor(Qt::black));
    // A caret move redraws the caret at once, even in the middle of its hidden phase.
    caret.MoveLeft(false, false);
    EXPECT_TRUE(page->IsCaretDrawn()) << "a move shows it at once";
  }
}

TEST_F(PageWidgetCaretTest, LayoutIsTheSameAtEveryZoomAndThePictureIsWrittenForPeopleToSee) {
  // Glyph rectangles are in logical units, so laying out again after each zoom change must
  // reproduce them exactly.
  const std::vector<GkRect> at150 = GlyphRects();
  for (const float zoom : {1.0f, 5.0f, 3.0f}) {
    page->SetZoom(zoom);
    formula->Layout(fonts);
    EXPECT_EQ(GlyphRects(), at150) << zoom;
  }
  ASSERT_TRUE(caret.Attach(page->GetCaretView(), formula.get(), Child(3), true));
  ASSERT_TRUE(caret.Select(Child(1), Child(3)));  // x+
  QApplication::processEvents();
  const QImage shown = Shown();
  // A failed write of the image fails the test.
  EXPECT_TRUE(shown.save(PLOTWISE_TEST_OUTPUT_DIR "/formula-caret.png"));
  // Something is drawn on each line of the formula.
  for (const int n : {0, 9}) {
    const GkRect glyph = Child(n)->GetGlyphRect();
    const GkMapping mapping = page->GetPageMapping();
    const GkPoint a = mapping.LPtoDP(glyph.TopLeft());
    const GkPoint b = mapping.LPtoDP(glyph.BottomRight());
    bool ink = false;
    for (int y = a.y; y < b.y && !ink; ++y) {
      // A pixel with lightness below 100 counts as ink; both loops stop at the first one found.
      for (int x = a.x; x < b.x && !ink; ++x) ink = shown.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_TRUE(ink) << n;
  }
}

}  // namespace
