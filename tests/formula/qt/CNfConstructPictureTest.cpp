// Every construct drawn with the program's fonts, a digit in each box, for
// people to look at (constructs.png beside the test program).

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../common/QtApplication.h"
#include "../FormulaTestKit.h"
#include "formula/CNfBlankFrame.h"
#include "formula/CNfCharacter.h"
#include "formula/CNfColumnArithmetic.h"
#include "formula/CNfFraction.h"
#include "formula/CNfFunctionBoxes.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfIntegral.h"
#include "formula/CNfMarks.h"
#include "formula/CNfMatrix.h"
#include "formula/CNfOrnaments.h"
#include "formula/CNfParentheses.h"
#include "formula/CNfRoot.h"
#include "formula/CNfScripts.h"
#include "formula/CNfTable.h"
#include "formula/qt/CEQtFontMetrics.h"
#include "platform/qt/GkPainterSurface.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
// Where constructs.png goes when the build gives no directory.
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

class CNfConstructPictureTest : public FormulaTest {
 protected:
  // Qt fonts can only be measured once an application object exists.
  static void SetUpTestSuite() { EnsureQtApplication(); }
  /// A character of text (one or two bytes) in the default attribute.
  static CECharacter* Digit(const char* text) {
    auto* character = new CECharacter;
    character->SetText(text, nullptr);
    return character;
  }
};

TEST_F(CNfConstructPictureTest, EveryConstructDrawsWithADigitInEachBox) {
  CEQtFontMetrics metrics;
  // Keeps the Qt metrics installed for the whole test while the constructs are laid out and drawn.
  CEFontMetricsInstallation installed(metrics);
  // Drawn top to bottom in this order, one formula each.
  const GkClassInfo* classes[] = {
      &CNfFraction::kClassInfo,         &CNfRoot2::kClassInfo,
      &CNfRoot::kClassInfo,             &CNfIntegral::kClassInfo,
      &CNfIndefiniteIntegral::kClassInfo, &CNfSigma::kClassInfo,
      &CNfParentheses::kClassInfo,      &CNfLargeParentheses::kClassInfo,
      &CNfMiddleParentheses::kClassInfo, &CNfMiddleLargeParentheses::kClassInfo,
      &CNfLeftParentheses::kClassInfo,  &CNfRightParentheses::kClassInfo,
      &CNfLargeLeftParentheses::kClassInfo, &CNfLargeRightParentheses::kClassInfo,
      &CNfMiddleLeftParentheses::kClassInfo, &CNfMiddleRightParentheses::kClassInfo,
      &CNfMiddleLargeLeftParentheses::kClassInfo, &CNfMiddleLargeRightParentheses::kClassInfo,
      &CNfUpperFormula::kClassInfo,     &CNfBottomFormula::kClassInfo,
      &CNfUpperBottomFormula::kClassInfo, &CNfLimit::kClassInfo,
      &CNfLogarithm::kClassInfo,        &CNfCommonLogarithm::kClassInfo,
      &CNfSin::kClassInfo,              &CNfSin2::kClassInfo,
      &CNfSin3::kClassInfo,             &CNfAbsolute::kClassInfo,
      &CNfMatrix::kClassInfo,           &CNfPluralFormula::kClassInfo,
      &CNfTable::kClassInfo,            &CNfArc::kClassInfo,
      &CNfVector::kClassInfo,           &CNfUnderLineContainer::kClassInfo,
      &CNfCancelLineContainer::kClassInfo, &CNfReverseCancelLineContainer::kClassInfo,
      &CNfFrameContainer::kClassInfo,   &CNfBlankFrameContainer::kClassInfo,
      &CNfRemainderSetContainer::kClassInfo, &CNfProbability::kClassInfo,
      &CNfDivision::kClassInfo,         &CNfLongAddition::kClassInfo,
      &CNfLongSubtraction::kClassInfo,  &CNfLongMultiplication::kClassInfo,
      &CNfLongDivision::kClassInfo,     &CNfLongCordMultiplication::kClassInfo,
      &CNfFunctionRange::kClassInfo,    &CNfFunctionResolution::kClassInfo,
      &CNfRecurringDecimal::kClassInfo, &CNfRemainderSet::kClassInfo,
      &CNfRetio::kClassInfo,
  };
  // One formula a construct, each after an "x" (the scripts' base) in the
  // same row, one under another.
  std::vector<std::unique_ptr<CENumericalFormula>> formulas;
  // top is where the next formula starts, and right is the widest right edge so far; together they
  // size the image.
  int top = 100;
  int right = 0;
  for (const GkClassInfo* cls : classes) {
    auto formula = std::make_unique<CENumericalFormula>();
    formula->AppendEndMarker(nullptr);
    // The x comes first in every formula, so the scripts have a base.
    Append(*formula, [] {
      auto* x = new CECharacter;
      x->SetText("x", nullptr);
      return x;
    }());
    // The ornaments and the ratio stand in the row: "x.3" with the mark
    // over the 3, "x:3" with the ratio.
    if (cls->IsDerivedFrom(CECharacter::kClassInfo)) {
      std::unique_ptr<CECharacter> made(static_cast<CECharacter*>(cls->create()));
      // The ratio is made through CNfRetio::Make at size 105 in place of the created one, as the
      // ornament tests make it.
      if (cls == &CNfRetio::kClassInfo) made.reset(CNfRetio::Make(105));
      made->InitSpecial(made->GetAttribute());
      // Only ornaments get a "." before them, giving "x.3"; the ratio gives "x:3".
      if (cls != &CNfRetio::kClassInfo) Append(*formula, Digit("."));
      Append(*formula, made.release());
      Append(*formula, Digit("3"));
      formula->SetOrigin({200, top});
      formula->Layout(metrics);
      // Each next formula starts 150 units below this one's box.
      top += formula->GetGlyphBox().height + 150;
      formulas.push_back(std::move(formula));
      continue;
    }
    CNfNumericalFormula* construct = nullptr;
    // The table is made by its own maker, with one diagonal set so a diagonal gets drawn.
    if (cls == &CNfTable::kClassInfo) {
      auto* table = CNfTable::Make(3, 2, 105, 2);
      table->SetDiagonal(1, 2, true);
      construct = table;
    } else {
      construct = static_cast<CNfNumericalFormula*>(cls->create());
      // A construct that cannot ready its content stops the test, named by its class.
      ASSERT_TRUE(construct->InitContent(105)) << cls->name;
    }
    Append(*formula, construct);
    // A blank frame is hidden at value 0 with a centred label, so the picture shows the label in
    // its margins.
    if (auto* blank = dynamic_cast<CNfBlankFrameContainer*>(construct)) {
      // Hidden, with its centred label in the margins.
      blank->SetBlankRect(30, 30, 60, 60, 0, 0);
      blank->SetStyle(CNfBlankFrameContainer::kCentredLabel);
      blank->SetLabel("\x82\xA0");  // あ
      blank->SetBlankValue(0);
    }
    if (auto* range = dynamic_cast<CNfFunctionRange*>(construct)) {
      // ≦ x ≦ as the function string writes a domain.
      for (const int code : {913, 523, 913}) range->GetPrefix()->InsertBeforeEnd(CNfCharacter::Make(code, 105));
    }
    // Numbers the boxes from 1, wrapping through % 10, so the tenth box gets 0 and the eleventh 1
    // again.
    int digit = 1;
    for (CNfContainer* box : construct->GetBoxes()) {
      // Symbol boxes get no digit.
      if (dynamic_cast<CNfSymbol*>(box) != nullptr) continue;
      auto* character = new CECharacter;
      // Uses the end marker's attribute, so the digit takes the box's own size.
      character->SetText(std::to_string(digit++ % 10), box->GetEndMarker()->GetAttribute());
      box->InsertBeforeEnd(character);
    }
    formula->SetOrigin({200, top});
    formula->Layout(metrics);
    top += formula->GetGlyphBox().height + 150;
    right = std::max(right, 200 + formula->GetGlyphBox().width);
    formulas.push_back(std::move(formula));
  }
  // Renders at 96 dots an inch and twice the size.
  const GkMapping mapping = GkMapping::ForPage(96, 2.0);
  // The bottom-right corner keeps a 200-unit margin to the right and the last 150-unit gap below,
  // turned into pixels.
  const GkPoint corner = mapping.LPtoDP({right + 200, top});
  // One pixel more each way puts the corner pixel inside the image.
  GkImageSurface surface({corner.x + 1, corner.y + 1}, mapping);
  ASSERT_TRUE(surface.IsActive());
  for (const auto& formula : formulas) EXPECT_TRUE(formula->DrawPart(surface));
  const std::string path = PLOTWISE_TEST_OUTPUT_DIR "/constructs.png";
  // Saves the picture; a failed save reports the path.
  EXPECT_TRUE(surface.Image().save(QString::fromStdString(path))) << path;
}

}  // namespace
