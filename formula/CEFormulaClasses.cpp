#include "formula/CEFormulaClasses.h"

#include "formula/CECharacterAttribute.h"
#include "formula/CEContainerLine.h"
#include "formula/CELine.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"

void RegisterFormulaClasses() {
  for (const GkClassInfo* cls : {
           &CEPart::kClassInfo,           &CEDummyPart::kClassInfo,         &CECharacter::kClassInfo,
           &CEString::kClassInfo,         &CESpaceChar::kClassInfo,         &CETabChar::kClassInfo,
           &CEReturnChar::kClassInfo,     &CEEoc::kClassInfo,               &CNfCharacter::kClassInfo,
           &CEContainer::kClassInfo,      &CEDummyContainer::kClassInfo,    &CEQuestionContainer::kClassInfo,
           &CEPartContainer::kClassInfo,  &CEHorizontalContainer::kClassInfo, &CEVerticalContainer::kClassInfo,
           &CENumericalFormula::kClassInfo, &CEContainerLine::kClassInfo,   &CELine::kClassInfo,
           &CELayoutFrame::kClassInfo,    &CECharacterAttribute::kClassInfo,
       }) {
    GkClassRegistry::Register(*cls);
  }
}
