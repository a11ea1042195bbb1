/*
 * Registers each formula element, line record, attribute and construct class listed with
 * GkClassRegistry, then the expression classes, then the makers CEMakeContent uses to build
 * matrices, tables, plural formulas and column arithmetic from a CEContentRequest. Each class info
 * pairs a stored name with a Create function, as CEContainerLine's does, so reading documents or
 * clipboard data that name these classes depends on this having run first. The makers are
 * registered here, once, so the formula's Create operations can ask for constructs by kind.
 */
#include "formula/CEFormulaClasses.h"

#include "expression/CMExNodes.h"
#include "formula/CECharacterAttribute.h"
#include "formula/CEContainerLine.h"
#include "formula/CELine.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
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

void RegisterFormulaClasses() {
  // The braced list is an initializer_list of class-info pointers, registered in the order
  // written; a new element or construct class has to be added here as well before archives can
  // produce it.
  for (const GkClassInfo* cls : {
           &CEPart::kClassInfo,           &CEDummyPart::kClassInfo,         &CECharacter::kClassInfo,
           &CEString::kClassInfo,         &CESpaceChar::kClassInfo,         &CETabChar::kClassInfo,
           &CEReturnChar::kClassInfo,     &CEEoc::kClassInfo,               &CNfCharacter::kClassInfo,
           &CEContainer::kClassInfo,      &CEDummyContainer::kClassInfo,    &CEQuestionContainer::kClassInfo,
           &CEPartContainer::kClassInfo,  &CEHorizontalContainer::kClassInfo, &CEVerticalContainer::kClassInfo,
           &CENumericalFormula::kClassInfo, &CEContainerLine::kClassInfo,   &CELine::kClassInfo,
           &CELayoutFrame::kClassInfo,    &CECharacterAttribute::kClassInfo,
           &CNfContainer::kClassInfo,     &CNfSymbol::kClassInfo,           &CNfNumericalFormula::kClassInfo,
           &CNfFitContainer::kClassInfo,  &CNfFraction::kClassInfo,         &CNfRoot2::kClassInfo,
           &CNfRoot::kClassInfo,          &CNfUpperFormula::kClassInfo,     &CNfBottomFormula::kClassInfo,
           &CNfUpperBottomFormula::kClassInfo, &CNfIntegral::kClassInfo,  &CNfIndefiniteIntegral::kClassInfo,
           &CNfSigma::kClassInfo,         &CNfParentheses::kClassInfo,      &CNfLargeParentheses::kClassInfo,
           &CNfMiddleParentheses::kClassInfo, &CNfMiddleLargeParentheses::kClassInfo,
           &CNfLeftParentheses::kClassInfo, &CNfRightParentheses::kClassInfo, &CNfLargeLeftParentheses::kClassInfo,
           &CNfLargeRightParentheses::kClassInfo, &CNfMiddleLeftParentheses::kClassInfo,
           &CNfMiddleRightParentheses::kClassInfo, &CNfMiddleLargeLeftParentheses::kClassInfo,
           &CNfMiddleLargeRightParentheses::kClassInfo, &CNfMatrix::kClassInfo, &CNfPluralFormula::kClassInfo,
           &CNfTable::kClassInfo,         &CNfLimit::kClassInfo,            &CNfLogarithm::kClassInfo,
           &CNfCommonLogarithm::kClassInfo, &CNfSin::kClassInfo,            &CNfSin2::kClassInfo,
           &CNfSin3::kClassInfo,          &CNfAbsolute::kClassInfo,         &CNfUpperContainer::kClassInfo,
           &CNfBottomContainer::kClassInfo, &CNfRetio::kClassInfo,        &CNfOrnamentation::kClassInfo,
           &CNfRecurringDecimal::kClassInfo, &CNfRemainderSet::kClassInfo,
           &CNfArc::kClassInfo,           &CNfVector::kClassInfo,           &CNfUnderLineContainer::kClassInfo,
           &CNfCancelLineContainer::kClassInfo, &CNfReverseCancelLineContainer::kClassInfo,
           &CNfFrameContainer::kClassInfo, &CNfBlankFrameContainer::kClassInfo,
           &CNfRemainderSetContainer::kClassInfo, &CNfProbability::kClassInfo, &CNfDivision::kClassInfo,
           &CNfLongAddition::kClassInfo,  &CNfLongSubtraction::kClassInfo,  &CNfLongMultiplication::kClassInfo,
           &CNfLongDivision::kClassInfo,  &CNfLongCordMultiplication::kClassInfo,
           &CNfFunctionRange::kClassInfo, &CNfFunctionResolution::kClassInfo,
       }) {
    // Each class info is a static object, so the reference handed to the registry stays valid for
    // the program's lifetime.
    GkClassRegistry::Register(*cls);
  }
  // A formula's expression root is stored where the formula is plotted.
  RegisterExpressionClasses();
  // Captureless lambdas convert to the plain function pointer CEContentMaker; each one passes Make
  // only the request fields its construct takes, so a matrix uses columns, rows and size.
  CERegisterContentMaker(CEContentKind::kMatrix, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfMatrix::Make(request.columns, request.rows, request.size);
  });
  // The table is the only construct here whose maker reads style.
  CERegisterContentMaker(CEContentKind::kTable, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfTable::Make(request.columns, request.rows, request.size, request.style);
  });
  // The plural formula, like long addition, multiplication and division below, takes rows and
  // size; columns and style are not read.
  CERegisterContentMaker(CEContentKind::kPluralFormula, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfPluralFormula::Make(request.rows, request.size);
  });
  CERegisterContentMaker(CEContentKind::kLongAddition, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfLongAddition::Make(request.rows, request.size);
  });
  // Long subtraction is made from the size alone, whatever rows the request carries.
  CERegisterContentMaker(CEContentKind::kLongSubtraction, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfLongSubtraction::Make(request.size);
  });
  CERegisterContentMaker(CEContentKind::kLongMultiplication, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfLongMultiplication::Make(request.rows, request.size);
  });
  CERegisterContentMaker(CEContentKind::kLongDivision, [](const CEContentRequest& request) -> CEPartContainer* {
    return CNfLongDivision::Make(request.rows, request.size);
  });
  // Cord multiplication also takes only the size; no maker registered here reads request.source.
  CERegisterContentMaker(CEContentKind::kLongCordMultiplication,
                         [](const CEContentRequest& request) -> CEPartContainer* {
                           return CNfLongCordMultiplication::Make(request.size);
                         });
}
