// Fuzz target for the reader of formula element lists (the formula
// editor's clipboard format). Any input must end in a refusal or in
// elements that lay out, draw and hit-test, and then write and read back
// as they are; nothing may crash or leak.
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
#include "formula/CEFakeFontMetrics.h"
#include "formula/CEFormulaClasses.h"
#include "platform/GkArchive.h"
#include "platform/GkNullSurface.h"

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
  // Pasted elements are laid out, drawn and clicked at once.
  CEFakeFontMetrics metrics;
  GkNullSurface surface;
  for (const auto& element : elements) {
    element->Measure(metrics);
    element->DrawPart(surface);
    const GkRect glyph = element->GetGlyphRect();
    for (const GkPoint p : {glyph.TopLeft(), glyph.CenterPoint(), GkPoint{glyph.right - 1, glyph.bottom - 1}}) {
      element->HitTest(p);
    }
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
#include "../tests/formula/FormulaSamples.h"

namespace {

// Every element class, with line records that name children before the
// child list does, then a few loose elements.
std::vector<std::uint8_t> SampleInput() {
  RegisterFormulaClasses();
  const auto formula = MakeEveryClassFormula();
  const CEContainer& row = *formula->GetContent();
  const CEPart* text = row.GetFirstChild();
  while (!text->IsKindOf(CEString::kClassInfo)) text = text->GetNext();
  return CEElementClipboard::ToBytes({formula.get(), text, text->GetNext()->GetNext()});
}

}  // namespace

int main(int argc, char** argv) { return RunFuzzReplay(argc, argv, SampleInput()); }

#endif
