#pragma once
// A formula holding every element class, shared by the file tests and the
// fuzz target's sample. Its row has two line records that name children
// before the child list does, as laid-out formulas are stored.

#include <initializer_list>
#include <memory>

#include "formula/CECharacterAttributeManager.h"
#include "formula/CEContainerLine.h"
#include "formula/CEFaces.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"

/// Content: x, the arrows ↗ and ↘ (sharing an id), =, a bold double-byte
/// character, "sin", space, tab, line break, a line break wrapping made, a
/// plain and a dummy element, a question container holding a column (with
/// a double-byte character), a plain, a dummy and a part container, and a
/// formula holding −.
inline std::unique_ptr<CENumericalFormula> MakeEveryClassFormula() {
  CECharacterAttributeManager& attributes = CECharacterAttributeManager::GetInstance();
  auto formula = std::make_unique<CENumericalFormula>();
  formula->SetContentSize(150);
  formula->SetDisplaySetting(2);
  auto* row = new CEHorizontalContainer;
  row->AppendEndMarker(attributes.GetAttribute(CEFaces::kRoman, 150, 0, 0));
  formula->SetContent(row);

  for (const int code : {523, 1108, 1109, 907}) row->AppendChild(CNfCharacter::Make(code, 150));
  auto* bold = new CECharacter;
  bold->SetText("\x82\xA0", attributes.GetAttribute(CEFaces::kPMincho, 150, 1, 0));
  row->AppendChild(bold);
  auto* text = new CEString;
  text->InitSpecial(nullptr);
  text->SetString("sin");
  row->AppendChild(text);
  auto* soft = new CEReturnChar;
  soft->SetRealFlag(0);
  for (CECharacter* special : std::initializer_list<CECharacter*>{new CESpaceChar, new CETabChar, new CEReturnChar, soft}) {
    special->InitSpecial(nullptr);
    row->AppendChild(special);
  }
  row->AppendChild(new CEPart);
  row->AppendChild(new CEDummyPart);

  auto* question = new CEQuestionContainer;
  question->AppendEndMarker(nullptr);
  question->SetValueC(0x00FF00);
  for (CEContainer* inner : std::initializer_list<CEContainer*>{new CEVerticalContainer, new CEContainer,
                                                                 new CEDummyContainer, new CEPartContainer}) {
    inner->AppendEndMarker(nullptr);
    question->AppendChild(inner);
  }
  static_cast<CEContainer*>(question->GetFirstChild())->AppendChild(CNfCharacter::Make(2, 105, "\x88\xA4"));
  row->AppendChild(question);
  auto* nested = new CENumericalFormula;
  auto* nestedContent = new CEHorizontalContainer;
  nestedContent->AppendEndMarker(nullptr);
  nestedContent->AppendChild(CNfCharacter::Make(181, 105));
  nested->SetContent(nestedContent);
  row->AppendChild(nested);

  // Two line records, linked, starting with the first child and with what
  // follows the wrapping line break.
  auto* first = new CEContainerLine;
  auto* second = new CEContainerLine;
  row->AppendLine(first);
  row->AppendLine(second);
  first->SetFirstElement(row->GetFirstChild());
  first->SetNextLine(second);
  second->SetPreviousLine(first);
  second->SetFirstElement(soft->GetNext());
  second->SetX(-40);
  second->SetBaselineY(300);
  row->GetFirstLine()->SetNextLine(first);
  return formula;
}
