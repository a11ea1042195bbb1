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
#include "formula/CNfFraction.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfIntegral.h"
#include "formula/CNfMatrix.h"
#include "formula/CNfParentheses.h"
#include "formula/CNfRoot.h"
#include "formula/CNfScripts.h"
#include "formula/CNfTable.h"
#include "formula/qt/CEQtFontMetrics.h"
#include "platform/qt/GkPainterSurface.h"

#ifndef PLOTWISE_TEST_OUTPUT_DIR
#define PLOTWISE_TEST_OUTPUT_DIR "."
#endif

namespace {

class CNfConstructPictureTest : public FormulaTest {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
};

TEST_F(CNfConstructPictureTest, EveryConstructDrawsWithADigitInEachBox) {
  CEQtFontMetrics metrics;
  CEFontMetricsInstallation installed(metrics);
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
      &CNfTable::kClassInfo,
  };
  // One formula a construct, each after an "x" (the scripts' base) in the
  // same row, one under another.
  std::vector<std::unique_ptr<CENumericalFormula>> formulas;
  int top = 100;
  int right = 0;
  for (const GkClassInfo* cls : classes) {
    auto formula = std::make_unique<CENumericalFormula>();
    formula->AppendEndMarker(nullptr);
    Append(*formula, [] {
      auto* x = new CECharacter;
      x->SetText("x", nullptr);
      return x;
    }());
    CNfNumericalFormula* construct = nullptr;
    if (cls == &CNfTable::kClassInfo) {
      auto* table = CNfTable::Make(3, 2, 105, 2);
      table->SetDiagonal(1, 2, true);
      construct = table;
    } else {
      construct = static_cast<CNfNumericalFormula*>(cls->create());
      ASSERT_TRUE(construct->InitContent(105)) << cls->name;
    }
    Append(*formula, construct);
    int digit = 1;
    for (CNfContainer* box : construct->GetBoxes()) {
      if (dynamic_cast<CNfSymbol*>(box) != nullptr) continue;
      auto* character = new CECharacter;
      character->SetText(std::to_string(digit++ % 10), box->GetEndMarker()->GetAttribute());
      box->InsertBeforeEnd(character);
    }
    formula->SetOrigin({200, top});
    formula->Layout(metrics);
    top += formula->GetGlyphBox().height + 150;
    right = std::max(right, 200 + formula->GetGlyphBox().width);
    formulas.push_back(std::move(formula));
  }
  const GkMapping mapping = GkMapping::ForPage(96, 2.0);
  const GkPoint corner = mapping.LPtoDP({right + 200, top});
  GkImageSurface surface({corner.x + 1, corner.y + 1}, mapping);
  ASSERT_TRUE(surface.IsActive());
  for (const auto& formula : formulas) EXPECT_TRUE(formula->DrawPart(surface));
  const std::string path = PLOTWISE_TEST_OUTPUT_DIR "/constructs.png";
  EXPECT_TRUE(surface.Image().save(QString::fromStdString(path))) << path;
}

}  // namespace
