/*
 * Exercises the element tree: containers hold a doubly linked list of CEPart children normally
 * ending in an end marker, plus line records naming the element each line starts with. Tests
 * insert, remove, detach and delete children, and ExpectLinked checks that parents, neighbour
 * links, last child and count agree. They also cover soft-break removal, deep copies that drop
 * soft breaks, relation-symbol tests and space trimming, characters built from symbol codes, and
 * recursive bold, italic, face and size changes. Ids and their serialization, question-container
 * lookups, cloning, offsets and the formula's content slot follow. Elements come from the
 * FormulaTest helpers Box, Plain, Symbol, Special and Fill.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "FormulaTestKit.h"
#include "formula/CEContainerLine.h"
#include "formula/CEFaces.h"
#include "formula/CESymbolTable.h"

namespace {

using CEElementTreeTest = FormulaTest;

// The list order and the neighbour links agree, and every child names
// its container.
void ExpectLinked(const CEContainer& box) {
  const CEPart* previous = nullptr;
  std::size_t count = 0;
  for (const CEPart* child = box.GetFirstChild(); child != nullptr; child = child->GetNext()) {
    EXPECT_EQ(child->GetParent(), &box);
    EXPECT_EQ(child->GetPrevious(), previous);
    previous = child;
    ++count;
  }
  // After the walk previous is the last child reached, so a stale last-child pointer or a wrong
  // count shows up here.
  EXPECT_EQ(box.GetLastChild(), previous);
  EXPECT_EQ(box.GetChildCount(), count);
}

TEST_F(CEElementTreeTest, AFreshContainerHoldsOnlyItsEndMarker) {
  auto box = Box();
  // A fresh Box holds one child, its end marker, and refuses a second end marker.
  ASSERT_EQ(box->GetChildCount(), 1u);
  EXPECT_EQ(box->GetFirstChild(), box->GetEndMarker());
  EXPECT_EQ(Text(*box), "");
  EXPECT_FALSE(box->AppendEndMarker(nullptr));
  // The end marker sits on the first line record, which starts with it.
  ASSERT_NE(box->GetFirstLine(), nullptr);
  EXPECT_EQ(box->GetEndMarker()->GetLine(), box->GetFirstLine());
  EXPECT_EQ(box->GetFirstLine()->GetFirstElement(), box->GetEndMarker());
  EXPECT_EQ(box->GetFirstLine()->GetContainer(), box.get());
  // The end marker gets the Roman face at size 105.
  EXPECT_EQ(box->GetEndMarker()->GetAttribute(), Attribute(CEFaces::kRoman, 105));
}

TEST_F(CEElementTreeTest, InsertionsKeepTheEndMarkerLast) {
  auto box = Box();
  auto a = Plain("a");
  auto c = Plain("c");
  CEPart* pa = a.get();
  CEPart* pc = c.get();
  ASSERT_TRUE(box->AppendChild(a.release()));
  ASSERT_TRUE(box->AppendChild(c.release()));
  ASSERT_TRUE(box->InsertAfter(pa, Plain("b").release()));
  ASSERT_TRUE(box->InsertBefore(pa, Plain("0").release()));
  // Inserting before the end marker is how an element goes to the end, since nothing may follow
  // the marker.
  ASSERT_TRUE(box->InsertBefore(box->GetEndMarker(), Plain("d").release()));
  EXPECT_EQ(Text(*box), "0abcd");
  ExpectLinked(*box);
  EXPECT_NE(box->GetEndMarker(), nullptr);

  // Refused: nothing changes.
  auto loose = Plain("x");
  auto other = Box();
  auto marker = std::make_unique<CEEoc>();
  // Refused in turn: after the end marker, before another container's child, before null, a null
  // child, a child already in a container, a second end marker, and the container itself.
  EXPECT_FALSE(box->InsertAfter(box->GetEndMarker(), loose.get()));
  EXPECT_FALSE(box->InsertBefore(other->GetEndMarker(), loose.get()));
  EXPECT_FALSE(box->InsertBefore(nullptr, loose.get()));
  EXPECT_FALSE(box->AppendChild(nullptr));
  EXPECT_FALSE(box->AppendChild(pc));  // has a parent
  EXPECT_FALSE(box->AppendChild(marker.get()));
  EXPECT_FALSE(box->AppendChild(box.get()));
  // loose and marker stay owned by their unique_ptrs, as a refused insertion takes nothing.
  EXPECT_EQ(Text(*box), "0abcd");
  ExpectLinked(*box);
}

TEST_F(CEElementTreeTest, NoContainerEndsUpInsideItself) {
  auto outer = Box();
  auto inner = Box();
  CEHorizontalContainer* pInner = inner.get();
  ASSERT_TRUE(outer->AppendChild(inner.release()));
  auto innermost = Box();
  CEHorizontalContainer* pInnermost = innermost.get();
  ASSERT_TRUE(pInner->AppendChild(innermost.release()));
  // outer has no parent, yet it cannot go below itself.
  EXPECT_FALSE(pInnermost->AppendChild(outer.get()));
  EXPECT_FALSE(pInner->AppendChild(pInner));
  // RemoveChild hands back the unlinked child, now owned by the caller; FindPart searches the
  // whole subtree, reaching innermost through inner.
  std::unique_ptr<CEPart> taken(pInner->RemoveChild(pInnermost));
  ASSERT_EQ(taken.get(), pInnermost);
  EXPECT_EQ(pInnermost->GetParent(), nullptr);
  EXPECT_EQ(outer->FindPart(pInnermost), nullptr);
  EXPECT_TRUE(pInner->AppendChild(taken.release()));
  EXPECT_EQ(outer->FindPart(pInnermost), pInnermost);
}

TEST_F(CEElementTreeTest, DeletingAChildRelinksItsNeighbours) {
  auto box = Box();
  Fill(*box, Plain("a"), Plain("b"), Plain("c"));
  CEPart* b = box->GetFirstChild()->GetNext();
  CEPart* a = box->GetFirstChild();
  CEPart* c = b->GetNext();
  // Delete unlinks and destroys b, joining a and c directly.
  EXPECT_TRUE(b->Delete());
  EXPECT_EQ(a->GetNext(), c);
  EXPECT_EQ(c->GetPrevious(), a);
  EXPECT_EQ(Text(*box), "ac");
  ExpectLinked(*box);
  // Detached, the element is the caller's; its links are gone.
  ASSERT_TRUE(a->Detach());
  std::unique_ptr<CEPart> owned(a);
  EXPECT_EQ(a->GetParent(), nullptr);
  EXPECT_EQ(a->GetNext(), nullptr);
  EXPECT_FALSE(a->Detach());
  EXPECT_EQ(box->GetFirstChild(), c);
  ExpectLinked(*box);
  // A detached element deletes itself.
  EXPECT_TRUE(owned.release()->Delete());
}

TEST_F(CEElementTreeTest, TheEndMarkerIsNeverDeletedOrDetached) {
  auto box = Box();
  Fill(*box, Plain("a"));
  CEEoc* marker = box->GetEndMarker();
  // The end marker refuses Delete, Detach and RemoveChild, so the count stays at a plus the
  // marker.
  EXPECT_FALSE(marker->Delete());
  EXPECT_FALSE(marker->Detach());
  EXPECT_EQ(box->RemoveChild(marker), nullptr);
  EXPECT_EQ(box->GetEndMarker(), marker);
  EXPECT_EQ(box->GetChildCount(), 2u);
}

TEST_F(CEElementTreeTest, LineRecordsForgetWhatLeaves) {
  auto box = Box();
  Fill(*box, Plain("a"), Plain("b"));
  CEPart* a = box->GetFirstChild();
  CEPart* b = a->GetNext();
  // The box owns the record once AppendLine accepts it, and a second append of the same record is
  // refused.
  auto* line = new CEContainerLine;
  ASSERT_TRUE(box->AppendLine(line));
  EXPECT_FALSE(box->AppendLine(line));
  EXPECT_EQ(line->GetContainer(), box.get());
  line->SetFirstElement(a);
  // Both the first record and the new one start with a, and the first links to the new one.
  box->GetFirstLine()->SetFirstElement(a);
  box->GetFirstLine()->SetNextLine(line);
  a->AttachLine(line);
  b->AttachLine(line);
  // The record starting with a starts with b once a is gone.
  EXPECT_TRUE(a->Delete());
  EXPECT_EQ(line->GetFirstElement(), b);
  EXPECT_EQ(box->GetFirstLine()->GetFirstElement(), b);
  // A record taken out is forgotten by the elements and the other records.
  std::unique_ptr<CEContainerLine> taken(box->RemoveLine(line));
  ASSERT_EQ(taken.get(), line);
  EXPECT_EQ(b->GetLine(), nullptr);
  EXPECT_EQ(box->GetFirstLine()->GetNextLine(), nullptr);
  EXPECT_TRUE(box->GetLines().empty());
  EXPECT_EQ(box->RemoveLine(line), nullptr);
  // Another container's record is refused.
  auto other = Box();
  EXPECT_FALSE(box->AppendLine(other->GetFirstLine()));
}

TEST_F(CEElementTreeTest, RemoveSoftBreaksKeepsTypedBreaksAndTheEndMarker) {
  auto box = Box();
  auto soft = Special<CEReturnChar>();
  // A real flag of 0 marks this break as soft; the other break keeps its default.
  soft->SetRealFlag(0);
  auto typed = Special<CEReturnChar>();
  Fill(*box, Plain("a"), std::move(soft), Plain("b"), std::move(typed), Plain("c"));
  auto* line = new CEContainerLine;
  box->AppendLine(line);
  box->GetFirstChild()->AttachLine(line);
  // Only the soft break goes, leaving a, b, the typed break, c and the end marker, and all line
  // records and elements' line pointers are dropped.
  box->RemoveSoftBreaks();
  EXPECT_EQ(Text(*box), "ab\nc");
  EXPECT_TRUE(box->GetLines().empty());
  EXPECT_EQ(box->GetFirstChild()->GetLine(), nullptr);
  ASSERT_NE(box->GetEndMarker(), nullptr);
  EXPECT_EQ(box->GetChildCount(), 5u);
  ExpectLinked(*box);
}

TEST_F(CEElementTreeTest, CopyChildrenFromCopiesDeeplyWithoutSoftBreaks) {
  auto source = Box();
  auto inner = Box<CEQuestionContainer>();
  Fill(*inner, Symbol(523), Symbol(180));
  auto soft = Special<CEReturnChar>();
  soft->SetRealFlag(0);
  Fill(*source, Plain("a"), std::move(soft), std::move(inner), Special<CETabChar>());
  auto target = Box<CEVerticalContainer>();
  Fill(*target, Plain("old"));
  // The target's old child is replaced by deep copies of the source's children, minus the soft
  // break: a, a new question container, a tab and the end marker.
  target->CopyChildrenFrom(*source);
  EXPECT_EQ(Text(*target), "axO\t");
  const auto children = Children(*target);
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(&children[1]->GetClassInfo(), &CEQuestionContainer::kClassInfo);
  EXPECT_NE(children[1], source->GetFirstChild()->GetNext()->GetNext());
  // The copied container is a different object whose first character still has code 523.
  EXPECT_EQ(static_cast<CNfCharacter*>(static_cast<CEContainer*>(children[1])->GetFirstChild())->GetCode(), 523);
  EXPECT_TRUE(CEIsEndMarker(*children[3]));
  ExpectLinked(*target);
  ExpectLinked(*static_cast<CEContainer*>(children[1]));

  // A container without end marker gets one with the source's attribute.
  auto bare = std::make_unique<CEHorizontalContainer>();
  auto big = std::make_unique<CEHorizontalContainer>();
  big->AppendEndMarker(Attribute(CEFaces::kRoman, 200));
  Fill(*big, Plain("q"));
  // A target without an end marker gets one carrying the source marker's attribute, size 200, and
  // a first line record.
  bare->CopyChildrenFrom(*big);
  ASSERT_NE(bare->GetEndMarker(), nullptr);
  EXPECT_EQ(bare->GetEndMarker()->GetAttribute()->GetSize(), 200);
  EXPECT_NE(bare->GetFirstLine(), nullptr);
}

// Copies are made before anything is deleted, so a container can copy
// itself, what is inside it, or what holds it.
TEST_F(CEElementTreeTest, CopyChildrenFromSurvivesOverlappingContainers) {
  auto outer = Box();
  auto inner = Box();
  CEHorizontalContainer* pInner = inner.get();
  Fill(*inner, Plain("i"));
  Fill(*outer, Plain("o"), std::move(inner));
  // Copying itself leaves outer unchanged as "oi".
  outer->CopyChildrenFrom(*outer);
  EXPECT_EQ(Text(*outer), "oi");
  pInner = static_cast<CEHorizontalContainer*>(outer->GetFirstChild()->GetNext());
  // inner now holds "o" and a copy of its own former self holding "i", so outer reads "o" then
  // "oi".
  pInner->CopyChildrenFrom(*outer);
  EXPECT_EQ(Text(*outer), "ooi");
  // outer takes inner's children, "o" and the copy holding "i", back to "oi".
  outer->CopyChildrenFrom(*pInner);
  EXPECT_EQ(Text(*outer), "oi");
  ExpectLinked(*outer);
}

TEST_F(CEElementTreeTest, TrimRelationSpacesDeletesSpacesAroundRelations) {
  auto box = Box();
  auto inner = Box();
  Fill(*inner, Special<CESpaceChar>(), Symbol(913), Special<CESpaceChar>(), Plain("y"));
  Fill(*box, Plain("x"), Special<CESpaceChar>(), Symbol(907), Special<CESpaceChar>(), Plain("1"),
       Special<CESpaceChar>(), Symbol(911), Special<CESpaceChar>(), Symbol(912), Special<CESpaceChar>(),
       Special<CESpaceChar>(), std::move(inner));
  // Symbol 907 keeps the spaces on both sides, while spaces next to 911 and 912 go; trimming also
  // works inside the inner box.
  box->TrimRelationSpaces();
  // = (907) is no relation here; < and > are, and so is ≦ inside.
  EXPECT_EQ(Text(*box), "x x 1<> Ty");
  ExpectLinked(*box);
}

TEST_F(CEElementTreeTest, IsRelationSymbolMeansTheSymbolNotItsByte) {
  for (const int code : {905, 906, 908, 909, 911, 912, 913, 914, 910, 800, 801, 802, 803, 806, 807, 808, 809, 810}) {
    EXPECT_TRUE(Symbol(code)->IsRelationSymbol()) << code;
    // The same character typed in its face is a relation too.
    const CESymbolRow& row = *CESymbolTable::FindByCode(code);
    // The row's glyph byte typed as plain text in the row's face, at another size, is still a
    // relation.
    EXPECT_TRUE(Plain(std::string(1, static_cast<char>(row.glyph)), Attribute(row.face, 150))->IsRelationSymbol());
  }
  // Look-alikes: other symbols of the same faces, the same bytes in other
  // faces, and the relations made bold or italic.
  for (const int code : {907, 180, 181, 804, 805, 811, 815, 818, 1104, 1107, 523}) {
    EXPECT_FALSE(Symbol(code)->IsRelationSymbol()) << code;
  }
  EXPECT_FALSE(Plain("T", Attribute(CEFaces::kRoman))->IsRelationSymbol());
  EXPECT_FALSE(Plain("<", Attribute(CEFaces::kRoman))->IsRelationSymbol());
  EXPECT_FALSE(Plain("a", Attribute(CEFaces::kKigou2))->IsRelationSymbol());
  EXPECT_FALSE(Plain("T", Attribute(CEFaces::kKigou2, 105, 1, 0))->IsRelationSymbol());
  EXPECT_FALSE(Plain("a", Attribute(CEFaces::kKigou1, 105, 0, 1))->IsRelationSymbol());
  // Text with one byte more than the relation's glyph is not a relation, so the whole text must
  // match.
  EXPECT_FALSE(Plain("T\x01", Attribute(CEFaces::kKigou2))->IsRelationSymbol());
}

TEST_F(CEElementTreeTest, MakeBuildsCharactersOfARow) {
  struct Case {
    int code;
    std::string_view bytes, text, face;
    int italic, id;
  };
  const Case cases[] = {
      {500, "", "a", CEFaces::kRomanItalic, 0, 102},
      {523, "", "x", CEFaces::kRomanItalic, 0, 125},
      {152, "", "2", CEFaces::kRoman, 0, 6},
      {180, "", "O", CEFaces::kKigou2, 0, 15},
      {100, "", "\xBC", CEFaces::kRomanItalic, 0, 19},
      {1108, "", "%", CEFaces::kKigou2, 0, 168},
      {0, "?", "?", CEFaces::kRoman, 0, 1},
      {2, "\x82\xA0", "\x82\xA0", CEFaces::kPMincho, 0, 3},
      {3, "k", "k", CEFaces::kPGothic, 0, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("code " + std::to_string(c.code));
    // Make takes a code, a size and optional bytes; symbol codes take face, text and id from their
    // row, while codes 0, 2 and 3 take their text from the bytes.
    std::unique_ptr<CNfCharacter> made(CNfCharacter::Make(c.code, 150, c.bytes));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Text(*made), c.text);
    EXPECT_EQ(made->GetAttribute(), Attribute(c.face, 150, 0, c.italic));
    EXPECT_EQ(made->GetSymbolId(), c.id);
    EXPECT_EQ(made->GetCode(), c.code);
  }
  // Make returns null for code 816 and for code 0 with no bytes or with three bytes.
  EXPECT_EQ(CNfCharacter::Make(816, 105), nullptr);
  EXPECT_EQ(CNfCharacter::Make(0, 105), nullptr);
  EXPECT_EQ(CNfCharacter::Make(0, 105, "abc"), nullptr);
}

TEST_F(CEElementTreeTest, KindsAnswerTheirTypeAndSubType) {
  struct Case {
    std::unique_ptr<CEPart> element;
    int type, subType;
  };
  Case cases[] = {
      {std::make_unique<CEPart>(), 0, 0},
      {std::make_unique<CEDummyPart>(), 0, 0},
      {std::make_unique<CECharacter>(), 1, 0},
      {std::make_unique<CNfCharacter>(), 1, 0},
      {std::make_unique<CEReturnChar>(), 1, 1},
      {std::make_unique<CETabChar>(), 1, 2},
      {std::make_unique<CESpaceChar>(), 1, 3},
      {std::make_unique<CENumericalFormula>(), 2, 0},
      {std::make_unique<CEContainer>(), 5, 0},
      {std::make_unique<CEDummyContainer>(), 5, 0},
      {std::make_unique<CEPartContainer>(), 5, 0},
      {std::make_unique<CEHorizontalContainer>(), 5, 0},
      {std::make_unique<CEVerticalContainer>(), 5, 0},
      {std::make_unique<CEQuestionContainer>(), 5, 6},
      {std::make_unique<CEEoc>(), 6, 1},
      {std::make_unique<CEString>(), 12, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.element->GetPartType(), c.type) << c.element->GetClassInfo().name;
    EXPECT_EQ(c.element->GetPartSubType(), c.subType) << c.element->GetClassInfo().name;
    // IsElement answers 1 for every kind in the table.
    EXPECT_EQ(c.element->IsElement(), 1);
  }
}

TEST_F(CEElementTreeTest, SpecialCharactersHaveFixedCodes) {
  auto tab = Special<CETabChar>();
  // A tab has byte 9 and a default width of 1000; a break has 10, and the end marker and strings
  // have 0.
  EXPECT_EQ(tab->GetByte1(), 9);
  EXPECT_EQ(tab->GetTabWidth(), 1000);
  EXPECT_EQ(Special<CEReturnChar>()->GetByte1(), 10);
  EXPECT_EQ(Special<CEEoc>()->GetByte1(), 0);
  auto text = Special<CEString>();
  text->SetString("sin");
  EXPECT_EQ(text->GetByte1(), 0);
  EXPECT_EQ(Text(*text), "sin");
  // A space takes its width from its cell (its height in vertical writing).
  auto space = Special<CESpaceChar>();
  space->SetCellRect({10, 0, 110, 40});
  // The cell spans 10 to 110, so the space is 100 wide.
  EXPECT_EQ(space->GetGlyphBox().width, 100);
  auto upright = std::make_unique<CESpaceChar>();
  upright->InitSpecial(Attribute(CEFaces::kVerticalMincho));
  upright->SetCellRect({0, 5, 30, 85});
  // In a vertical face the space's extent is the cell's height, 85 - 5 = 80, and its width is 0.
  EXPECT_EQ(upright->GetGlyphBox().height, 80);
  EXPECT_EQ(upright->GetGlyphBox().width, 0);
  // New line breaks take the program's pair.
  CEFormulaSettings::Program().returnPair = {7, 8};
  // The pair is read from the program-wide settings when a CEReturnChar is constructed.
  EXPECT_EQ(std::make_unique<CEReturnChar>()->GetPair(), (std::array<std::int32_t, 2>{7, 8}));
}

TEST_F(CEElementTreeTest, BoldAndItalicOfMixedChildren) {
  auto box = Box();
  auto inner = Box();
  Fill(*inner, Plain("b", Attribute(CEFaces::kRoman, 105, 1, 0)));
  Fill(*box, Plain("a", Attribute(CEFaces::kRoman, 105, 1, 1)), std::move(inner), Plain("c"));
  int all = 1;
  // IsBold returns 1 when any character is bold and sets all to 0 when not every one is: a and b
  // are bold, c is not.
  EXPECT_EQ(box->IsBold(all), 1);
  EXPECT_EQ(all, 0);
  all = 1;
  EXPECT_EQ(box->IsItalic(all), 1);
  EXPECT_EQ(all, 0);
  box->SetBold(1);
  all = 1;
  // The end markers (never bold) do not count.
  EXPECT_EQ(box->IsBold(all), 1);
  EXPECT_EQ(all, 1);
  box->SetItalic(0);
  all = 1;
  // After SetItalic(0) no character is italic, so the result is 0 and all is 0 as well.
  EXPECT_EQ(box->IsItalic(all), 0);
  EXPECT_EQ(all, 0);
  auto empty = Box();
  all = 1;
  // An empty box answers 0 and leaves all untouched.
  EXPECT_EQ(empty->IsBold(all), 0);
  EXPECT_EQ(all, 1);
}

TEST_F(CEElementTreeTest, FaceAndSizeChangesReachEveryCharacter) {
  auto box = Box();
  auto inner = Box();
  Fill(*inner, Plain("\x82\xA0", Attribute(CEFaces::kPMincho, 63)), Symbol(523, 192));
  Fill(*box, Plain("a", Attribute(CEFaces::kPGothic, 100)), std::move(inner));
  // Sizes on 105's ladder move to 200's: 63 becomes 120 and 192 becomes 366, while 100 is on no
  // rung and stays.
  box->RescaleSize(105, 200);
  int largest = 0;
  // GetMaxSize raises largest to the biggest size found, 366.
  box->GetMaxSize(largest);
  EXPECT_EQ(largest, 366);
  CEContainer* pInner = static_cast<CEContainer*>(box->GetFirstChild()->GetNext());
  const auto* kana = static_cast<CECharacter*>(pInner->GetFirstChild());
  const auto* x = static_cast<CECharacter*>(kana->GetNext());
  EXPECT_EQ(kana->GetAttribute(), Attribute(CEFaces::kPMincho, 120));
  EXPECT_EQ(static_cast<CECharacter*>(box->GetFirstChild())->GetAttribute()->GetSize(), 100);
  // Setting 1 moves Japanese characters to PGothic; setting 2 moves them to PMincho, including a,
  // which was in PGothic.
  box->SetJapaneseFace(1);
  EXPECT_EQ(kana->GetAttribute()->GetFace(), CEFaces::kPGothic);
  box->SetJapaneseFace(2);
  EXPECT_EQ(kana->GetAttribute()->GetFace(), CEFaces::kPMincho);
  EXPECT_EQ(static_cast<CECharacter*>(box->GetFirstChild())->GetAttribute()->GetFace(), CEFaces::kPMincho);
  // Setting 2 moves italic Roman characters to the junior italic face, and 3 moves them back.
  box->SetRomanFace(2);
  EXPECT_EQ(x->GetAttribute()->GetFace(), CEFaces::kJuniorRomanItalic);
  box->SetRomanFace(3);
  EXPECT_EQ(x->GetAttribute()->GetFace(), CEFaces::kRomanItalic);
  box->SetJapaneseFace(0);
  box->SetRomanFace(1);
  // Settings 0 and 1 leave x on the Roman italic face.
  EXPECT_EQ(x->GetAttribute()->GetFace(), CEFaces::kRomanItalic);
}

TEST_F(CEElementTreeTest, IdsAreFoundClearedAndStoredApart) {
  auto box = Box();
  auto inner = Box();
  Fill(*inner, Plain("b"));
  Fill(*box, Plain("a"), std::move(inner));
  box->SetId(1);
  box->GetFirstChild()->SetId(2);
  CEContainer* pInner = static_cast<CEContainer*>(box->GetFirstChild()->GetNext());
  CEPart* b = pInner->GetFirstChild();
  b->SetId(3);
  // FindById searches the container itself and its whole subtree; an id no node has gives null.
  EXPECT_EQ(box->FindById(3), b);
  EXPECT_EQ(box->FindById(1), box.get());
  EXPECT_EQ(box->FindById(9), nullptr);
  GkMemoryStream stream;
  {
    GkArchive ar(stream, GkArchive::kStoring);
    box->SerializeIds(ar);
  }
  // Ids in tree order: the box, a, the inner box, b, its end marker, the end marker.
  EXPECT_EQ(stream.Bytes().size(), 6u * 4u);
  // ClearIds zeroes every id in the subtree.
  box->ClearIds();
  EXPECT_EQ(box->FindById(3), nullptr);
  EXPECT_EQ(b->GetId(), 0);
  stream.Rewind();
  GkArchive in(stream, GkArchive::kLoading);
  // Loading assigns ids by position in the same walk, so the tree must have the same shape as when
  // it was stored.
  box->SerializeIds(in);
  EXPECT_EQ(box->FindById(3), b);
  EXPECT_EQ(box->GetFirstChild()->GetId(), 2);
}

TEST_F(CEElementTreeTest, QuestionsGoUpToTheNearestQuestionContainer) {
  auto question = Box<CEQuestionContainer>();
  question->SetMode(2);
  question->SetValueA(11);
  question->SetValueB(12);
  question->SetValueC(0x0000FF);
  auto row = Box();
  Fill(*row, Plain("a"));
  CEPart* a = row->GetFirstChild();
  Fill(*question, std::move(row));
  // a sits in a row inside the question container, and still finds the container's mode and values
  // by climbing to it.
  EXPECT_TRUE(a->IsQuestionMode2());
  EXPECT_FALSE(a->IsQuestionMode1());
  EXPECT_FALSE(a->IsQuestionMode3());
  EXPECT_EQ(a->GetQuestionValueA(), 11);
  EXPECT_EQ(a->GetQuestionValueB(), 12);
  EXPECT_EQ(a->GetInkColor(), 0x0000FFu);
  EXPECT_FALSE(a->IsInsideSubtype401());
  auto alone = Plain("z");
  EXPECT_FALSE(alone->IsQuestionMode1());
  // An element with no question container above it answers false and ink 0.
  EXPECT_EQ(alone->GetInkColor(), 0u);
  // Caret questions climb to the top when nothing answers them; a row
  // answers the place before its child.
  EXPECT_EQ(a->GetPartAbove(nullptr), nullptr);
  // With nothing answering, GetPartAbove returns null, while the row answers GetPartBefore with a
  // itself.
  EXPECT_EQ(a->GetPartBefore(nullptr), a);
  EXPECT_EQ(a->GetEditTarget(0), a);
}

TEST_F(CEElementTreeTest, ClonesKeepClassAndAttributesAndCopyThemBack) {
  auto box = Box();
  auto text = Special<CEString>();
  text->SetString("lim");
  auto tab = Special<CETabChar>();
  tab->SetTabWidth(700);
  Fill(*box, Symbol(1109), std::move(text), std::move(tab), std::make_unique<CEPart>(), Box());
  box->SetId(5);
  std::unique_ptr<CEPart> clone(box->Clone());
  // The top-level clone reports CEDummyContainer's class info; it keeps the id and has no parent.
  EXPECT_EQ(&clone->GetClassInfo(), &CEDummyContainer::kClassInfo);
  EXPECT_EQ(clone->GetId(), 5);
  EXPECT_EQ(clone->GetParent(), nullptr);
  const auto copies = Children(static_cast<CEContainer&>(*clone));
  // Six copies: the symbol, the string, the tab, the plain part, the nested box and the end
  // marker.
  ASSERT_EQ(copies.size(), 6u);
  EXPECT_EQ(static_cast<CNfCharacter*>(copies[0])->GetCode(), 1109);
  EXPECT_EQ(static_cast<CEString*>(copies[1])->GetString(), "lim");
  EXPECT_EQ(static_cast<CETabChar*>(copies[2])->GetTabWidth(), 700);
  // A plain CEPart comes back as a CEDummyPart, while the nested box keeps its class.
  EXPECT_EQ(&copies[3]->GetClassInfo(), &CEDummyPart::kClassInfo);
  EXPECT_EQ(&copies[4]->GetClassInfo(), &CEHorizontalContainer::kClassInfo);

  // An attribute change undone from the clone.
  box->SetBold(1);
  EXPECT_EQ(static_cast<CECharacter*>(box->GetFirstChild())->GetAttribute()->GetBold(), 1);
  // CopyAttributes restores every character's bold setting from the unbolded clone.
  box->CopyAttributes(*clone);
  int all = 1;
  EXPECT_EQ(box->IsBold(all), 0);
}

TEST_F(CEElementTreeTest, OffsetAllMovesPartContainersOnly) {
  auto formula = std::make_unique<CENumericalFormula>();
  formula->AppendEndMarker(nullptr);
  auto question = Box<CEQuestionContainer>();
  auto row = Box();
  row->SetCellRect({0, 0, 10, 10});
  row->SetOrigin({5, 5});
  CEHorizontalContainer* pRow = row.get();
  Fill(*question, std::move(row));
  Fill(*formula, std::move(question));
  // Offsetting a formula moves only its own origin, and its contents stay relative to it.
  formula->OffsetAll({100, -7});
  EXPECT_EQ(formula->GetOrigin(), (GkPoint{100, -7}));
  // The formula moves as a unit: what it holds is relative to it.
  EXPECT_EQ(pRow->GetOrigin(), (GkPoint{5, 5}));
  // A question container passes the offset to what it holds: the row's origin 5 + INT_MAX
  // saturates at INT_MAX, and its cell rectangle 0..10 becomes INT_MAX..INT_MAX.
  static_cast<CEQuestionContainer*>(formula->GetFirstChild())->OffsetAll({INT_MAX, 1});
  EXPECT_EQ(pRow->GetOrigin(), (GkPoint{INT_MAX, 6}));
  EXPECT_EQ(pRow->GetCellRect(), (GkRect{INT_MAX, 1, INT_MAX, 11}));
}

TEST_F(CEElementTreeTest, FormulaContentAndSchoolType) {
  // A new formula reads its school type and display setting from the program-wide settings when it
  // is constructed.
  CEFormulaSettings::Program().schoolType = 2;
  CEFormulaSettings::Program().displaySetting = 4;
  auto formula = std::make_unique<CENumericalFormula>();
  EXPECT_EQ(formula->GetSchoolType(), 2);
  EXPECT_EQ(formula->GetDisplaySetting(), 4);
  EXPECT_EQ(formula->GetBackgroundColor(), 0x1000003u);
  auto content = Box();
  Fill(*content, Symbol(523));
  CEHorizontalContainer* pContent = content.get();
  // SetContent makes the box the first child on the first line record and keeps the end marker;
  // the same box a second time is refused.
  ASSERT_TRUE(formula->SetContent(content.release()));
  EXPECT_EQ(formula->GetContent(), pContent);
  EXPECT_EQ(formula->GetFirstChild(), pContent);
  EXPECT_EQ(pContent->GetLine(), formula->GetFirstLine());
  EXPECT_NE(formula->GetEndMarker(), nullptr);
  EXPECT_FALSE(formula->SetContent(pContent));
  // Handing the school type on switches the italic face.
  formula->SetSchoolType(2);
  auto* x = static_cast<CECharacter*>(pContent->GetFirstChild());
  EXPECT_EQ(x->GetAttribute()->GetFace(), CEFaces::kJuniorRomanItalic);
  formula->SetSchoolType(3);
  EXPECT_EQ(formula->GetSchoolType(), 3);
  EXPECT_EQ(x->GetAttribute()->GetFace(), CEFaces::kRomanItalic);
  // A copy keeps its content; deleting the content clears it.
  auto copy = std::make_unique<CENumericalFormula>();
  // The copy gets its own content box, with the same text and school type.
  copy->CopyChildrenFrom(*formula);
  ASSERT_NE(copy->GetContent(), nullptr);
  EXPECT_NE(copy->GetContent(), pContent);
  EXPECT_EQ(copy->GetSchoolType(), 3);
  EXPECT_EQ(Text(*copy->GetContent()), "x");
  // Deleting the content box clears the formula's content pointer.
  EXPECT_TRUE(pContent->Delete());
  EXPECT_EQ(formula->GetContent(), nullptr);
}

}  // namespace
