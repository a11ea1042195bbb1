// Fuzz target for the reader of formula element lists (the formula
// editor's clipboard format). Any input must end in a refusal or in
// elements that write and read back as they are; nothing may crash or
// leak.
//
// With clang: -fsanitize=fuzzer,address,undefined. With any compiler,
// defining PLOTWISE_FUZZ_REPLAY adds a driver that replays the files named
// on the command line or, without arguments, every prefix and every
// single-byte change of a built-in sample list.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "formula/CEElementClipboard.h"
#include "formula/CEFormulaClasses.h"
#include "platform/GkArchive.h"

namespace {

std::vector<std::uint8_t> WriteBack(const std::vector<std::unique_ptr<CEPart>>& elements) {
  std::vector<const CEPart*> list;
  for (const auto& element : elements) list.push_back(element.get());
  return CEElementClipboard::ToBytes(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = (RegisterFormulaClasses(), true);
  static_cast<void>(registered);
  std::vector<std::unique_ptr<CEPart>> elements;
  try {
    elements = CEElementClipboard::FromBytes(std::vector<std::uint8_t>(data, data + size));
  } catch (const GkArchiveException&) {
    return 0;
  }
  // Reading settles what older data leaves open (faces, ids, shared
  // attributes); from then on writing and reading change nothing.
  const std::vector<std::uint8_t> written = WriteBack(elements);
  if (WriteBack(CEElementClipboard::FromBytes(written)) != written) {
    std::fprintf(stderr, "elements read back differently\n");
    std::abort();
  }
  return 0;
}

#ifdef PLOTWISE_FUZZ_REPLAY

#include "FuzzReplay.h"
#include "formula/CEContainerLine.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"

namespace {

// A formula with a question container, a nested formula and line records
// that name children before the child list does, then a few loose elements.
std::vector<std::uint8_t> SampleInput() {
  RegisterFormulaClasses();
  auto formula = std::make_unique<CENumericalFormula>();
  auto* row = new CEHorizontalContainer;
  row->AppendEndMarker(nullptr);
  formula->SetContent(row);
  for (const int code : {523, 907, 1108, 913}) row->AppendChild(CNfCharacter::Make(code, 105));
  auto* soft = new CEReturnChar;
  soft->InitSpecial(nullptr);
  soft->SetRealFlag(0);
  row->AppendChild(soft);
  auto* question = new CEQuestionContainer;
  question->AppendEndMarker(nullptr);
  auto* nested = new CENumericalFormula;
  auto* inner = new CEVerticalContainer;
  inner->AppendEndMarker(nullptr);
  inner->AppendChild(CNfCharacter::Make(2, 105, "\x82\xA0"));
  nested->SetContent(inner);
  question->AppendChild(nested);
  row->AppendChild(question);
  auto* first = new CEContainerLine;
  auto* second = new CEContainerLine;
  row->AppendLine(first);
  row->AppendLine(second);
  first->SetFirstElement(row->GetFirstChild());
  first->SetNextLine(second);
  second->SetPreviousLine(first);
  second->SetFirstElement(question);

  auto text = std::make_unique<CEString>();
  text->InitSpecial(nullptr);
  text->SetString("log");
  auto tab = std::make_unique<CETabChar>();
  tab->InitSpecial(nullptr);
  return CEElementClipboard::ToBytes({formula.get(), text.get(), tab.get()});
}

}  // namespace

int main(int argc, char** argv) { return RunFuzzReplay(argc, argv, SampleInput()); }

#endif
