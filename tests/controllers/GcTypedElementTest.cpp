/*
 * Checks that GcMakeTypedElement turns one typed character into the formula part for its kind,
 * given the caret part it will sit before. Describe flattens any made part into its type, subtype
 * and, for characters only, the face and text bytes, so every case compares the same four fields.
 * The caret's container picks the face: the same letter gets one face at the formula's end marker
 * and another at a box's end marker, while digits keep the same face in both. Control characters,
 * a lone lead byte, an empty string and more than one character all give null.
 */
#include "controllers/GcTypedElement.h"

#include <gtest/gtest.h>

#include <memory>

#include "formula/CECharacterAttribute.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"
#include "formula/CNfContainer.h"

namespace {

// The fields a case checks; face and bytes stay empty unless the part is a CNfCharacter.
struct Made {
  int type;
  int subType;
  std::string face;  // characters only
  std::string bytes;
};

Made Describe(const CEPart& element) {
  Made made{element.GetPartType(), element.GetPartSubType(), {}, {}};
  // Only characters carry an attribute and text, so other kinds such as the whitespace parts keep
  // the empty strings the cases expect.
  if (const auto* character = dynamic_cast<const CNfCharacter*>(&element)) {
    made.face = character->GetAttribute()->GetFace();
    character->GetText(made.bytes);
  }
  return made;
}

TEST(GcTypedElementTest, TypedTextBecomesTheElementOfItsKind) {
  CENumericalFormula formula;
  // The end marker is appended first because the formula cases use it as their caret.
  formula.AppendEndMarker(nullptr);
  CNfContainer box;
  // The box's end marker is the caret for the cases showing how typing inside a box changes the
  // face of a letter.
  box.InitBox(0);
  const std::string mincho = "\x82\x6c\x82\x72 \x82\x6f\x96\xbe\x92\xa9";  // ＭＳ Ｐ明朝
  struct Case {
    const char* bytes;
    const CEPart* caret;
    Made made;
  } cases[] = {
      {"\r", formula.GetEndMarker(), {1, 1, "", ""}},
      {"\t", formula.GetEndMarker(), {1, 2, "", ""}},
      {" ", formula.GetEndMarker(), {1, 3, "", ""}},
      {"x", formula.GetEndMarker(), {1, 0, "Zelvo Roman", "x"}},
      {"2", formula.GetEndMarker(), {1, 0, "Zelvo Roman", "2"}},
      {"+", formula.GetEndMarker(), {1, 0, "Zelvo Roman", "+"}},
      {"x", box.GetEndMarker(), {1, 0, "Zelvo Roman Italic", "x"}},
      {"2", box.GetEndMarker(), {1, 0, "Zelvo Roman", "2"}},
      {"\x82\xa0", formula.GetEndMarker(), {1, 0, mincho, "\x82\xa0"}},  // あ
      {"\xb1", formula.GetEndMarker(), {1, 0, mincho, "\xb1"}},          // half-width ｱ
  };
  for (const Case& c : cases) {
    // The made part is owned here and freed at the end of each pass, so the loop leaks nothing
    // even when a later expectation fails.
    std::unique_ptr<CEPart> element(GcMakeTypedElement(c.bytes, c.caret, 105));
    ASSERT_NE(element, nullptr) << c.bytes;
    const Made made = Describe(*element);
    EXPECT_EQ(made.type, c.made.type) << c.bytes;
    EXPECT_EQ(made.subType, c.made.subType) << c.bytes;
    EXPECT_EQ(made.face, c.made.face) << c.bytes;
    EXPECT_EQ(made.bytes, c.made.bytes) << c.bytes;
  }
  // Control characters, a lone lead byte and nothing make nothing.
  for (const char* bytes : {"\b", "\x1b", "\x82", "", "abc"}) {
    EXPECT_EQ(GcMakeTypedElement(bytes, formula.GetEndMarker(), 105), nullptr) << bytes;
  }
}

}  // namespace
