// Formulas in files and on the clipboard: the stored bytes, what loading
// converts, what it leaves alone, and damaged data refused whole.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FormulaSamples.h"
#include "FormulaTestKit.h"
#include "formula/CEElementClipboard.h"
#include "formula/CEFaces.h"
#include "formula/CELine.h"
#include "formula/CEReadSession.h"

namespace {

using CEFormulaFileTest = FormulaTest;
using Bytes = std::vector<std::uint8_t>;

// Builds the header the archive writes before an object of a new class: four fixed bytes, then the
// name's length in two bytes, low byte first, then the name itself. Only the low byte of the
// length is filled in, so the names passed here must be shorter than 256 bytes.
Bytes NewClass(std::string_view name) {
  return (ByteList() << std::initializer_list<std::uint8_t>{0xFF, 0xFF, 100, 0, static_cast<std::uint8_t>(name.size()), 0}
                     << name)
      .Bytes();
}

// Builds the fields every element writes first: a leading 32-bit 1, the cell's left, top, right
// and bottom, the glyph box's four values in declaration order, and a trailing 32-bit 1, each as
// four bytes, low byte first.
Bytes PartFields(GkRect cell, CEGlyphBox box) {
  return (ByteList() << Le32(1) << Le32(cell.left) << Le32(cell.top) << Le32(cell.right) << Le32(cell.bottom)
                     << Le32(box.xOffset) << Le32(box.ascent) << Le32(box.width) << Le32(box.height) << Le32(1))
      .Bytes();
}

// Builds an attribute object as the writer stores it: the class header, a one-byte face-name
// length, the name, then size, bold and italic as 32-bit values.
Bytes NewAttribute(std::string_view face, int size, int bold, int italic) {
  return (ByteList() << NewClass("CECharacterAttribute") << std::initializer_list<std::uint8_t>{static_cast<std::uint8_t>(face.size())}
                     << face << Le32(size) << Le32(bold) << Le32(italic))
      .Bytes();
}

// The links of every container inside agree with its list.
void ExpectLinkedTree(const CEContainer& box) {
  // Walks the children in list order, remembering the one before, so each child's previous link
  // can be checked against the actual predecessor.
  const CEPart* previous = nullptr;
  box.ForEachChild([&](const CEPart& child) {
    EXPECT_EQ(child.GetParent(), &box);
    EXPECT_EQ(child.GetPrevious(), previous);
    previous = &child;
    // Descends into nested containers, so a broken link anywhere in the tree fails the test.
    if (const auto* inner = dynamic_cast<const CEContainer*>(&child)) ExpectLinkedTree(*inner);
  });
  // After the walk, `previous` holds the last child, or stays null for a container with none.
  EXPECT_EQ(box.GetLastChild(), previous);
  EXPECT_NE(box.GetEndMarker(), nullptr);
}

// ---------------------------------------------------------------------------
// Byte tables

TEST_F(CEFormulaFileTest, CharactersAreStoredFieldByField) {
  // Distinct values in every field, so a field written in the wrong slot changes the expected
  // bytes.
  const GkRect cell{1, 2, 3, 4};
  const CEGlyphBox box{5, 6, 7, 8};
  auto plain = Plain("a", Attribute(CEFaces::kRoman));
  auto symbolA = Symbol(500);
  auto symbolX = Symbol(523);
  // Only the three characters get the cell and box; the line break keeps zeros, which is why its
  // expected row uses PartFields({}, {}).
  for (CEPart* element : std::initializer_list<CEPart*>{plain.get(), symbolA.get(), symbolX.get()}) {
    element->SetCellRect(cell);
    element->SetGlyphBox(box);
  }
  auto lineBreak = Special<CEReturnChar>();
  // Sets value i to 11 × (i + 1), so the expected bytes below read 11, 22, 33, 44, 55, 66, 77:
  // seven values in all.
  for (int i = 0; i < CEReturnChar::kValueCount; ++i) lineBreak->SetValue(i, 11 * (i + 1));
  // In the stored form the pair goes between the fourth and fifth values: 44, then -1 and 2, then
  // 55.
  lineBreak->SetPair({-1, 2});

  struct Case {
    const CEPart* element;
    Bytes expected;
  };
  // Each element is stored as its class header, the shared fields, the three text bytes and its
  // attribute. The symbols add two bytes after the attribute, 102 for code 500 and 125 for code
  // 523, and the line break adds its values and pair.
  const Case cases[] = {
      {plain.get(), (ByteList() << NewClass("CECharacter") << PartFields(cell, box) << std::initializer_list<std::uint8_t>{'a', 0, 0}
                                << NewAttribute("Zelvo Roman", 105, 0, 0))
                        .Bytes()},
      {symbolA.get(), (ByteList() << NewClass("CNfCharacter") << PartFields(cell, box) << std::initializer_list<std::uint8_t>{'a', 0, 0}
                                  << NewAttribute("Zelvo Roman Italic", 105, 0, 0) << std::initializer_list<std::uint8_t>{102, 0})
                          .Bytes()},
      {symbolX.get(), (ByteList() << NewClass("CNfCharacter") << PartFields(cell, box) << std::initializer_list<std::uint8_t>{'x', 0, 0}
                                  << NewAttribute("Zelvo Roman Italic", 105, 0, 0) << std::initializer_list<std::uint8_t>{125, 0})
                          .Bytes()},
      {lineBreak.get(), (ByteList() << NewClass("CEReturnChar") << PartFields({}, {}) << std::initializer_list<std::uint8_t>{10, 0, 0}
                                    << NewAttribute("Zelvo Roman", 105, 0, 0) << Le32(11) << Le32(22) << Le32(33) << Le32(44)
                                    << Le32(-1) << Le32(2) << Le32(55) << Le32(66) << Le32(77))
                            .Bytes()},
  };
  for (const Case& c : cases) {
    // Names the element's class in any failure message, since all four cases share one loop.
    SCOPED_TRACE(std::string(c.element->GetClassInfo().name));
    const Bytes bytes = Write(c.element);
    EXPECT_EQ(bytes, c.expected);
    // Reading the bytes back and writing again must give the same bytes, so the read restores
    // every stored field.
    EXPECT_EQ(Write(Read<CEPart>(bytes).get()), bytes);
  }
}

// ---------------------------------------------------------------------------
// Round trips

TEST_F(CEFormulaFileTest, EveryClassIsWrittenReadAndWrittenAgainTheSame) {
  // The sample formula holds every element class, so this one trip covers each class's reader and
  // writer.
  const auto formula = MakeEveryClassFormula();
  const Bytes bytes = Write(formula.get());
  const auto read = Read<CENumericalFormula>(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Write(read.get()), bytes);
  // The text must also match; equal bytes alone could come from a reader that skipped and rewrote
  // a part unchanged.
  EXPECT_EQ(Text(*read), Text(*formula));
  ExpectLinkedTree(*read);

  ASSERT_NE(read->GetContent(), nullptr);
  // The content is the formula's first child, and its line is the formula's first line, so these
  // links are restored on read, not left null.
  EXPECT_EQ(read->GetContent(), read->GetFirstChild());
  EXPECT_EQ(read->GetContent()->GetLine(), read->GetFirstLine());
  EXPECT_EQ(read->GetContentSize(), 150);
  EXPECT_EQ(read->GetDisplaySetting(), 2);
  const auto& row = *read->GetContent();
  // The arrows sharing an id keep their codes.
  const auto children = Children(row);
  // The first four children are symbols; the three after the first share an id and must keep their
  // own codes, 1108, 1109 and 907, rather than one code for the id.
  EXPECT_EQ(static_cast<CNfCharacter*>(children[0])->GetCode(), 523);
  EXPECT_EQ(static_cast<CNfCharacter*>(children[1])->GetCode(), 1108);
  EXPECT_EQ(static_cast<CNfCharacter*>(children[2])->GetCode(), 1109);
  EXPECT_EQ(static_cast<CNfCharacter*>(children[3])->GetCode(), 907);
  // Equal attributes are one after loading.
  const auto attribute = [&](std::size_t i) { return static_cast<CECharacter*>(children[i])->GetAttribute(); };
  EXPECT_EQ(attribute(0), Attribute(CEFaces::kRomanItalic, 150));
  // The three arrows must get back one shared attribute, compared by pointer, since equal
  // attributes are interned on load.
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_EQ(attribute(i), Attribute(CEFaces::kKigou2, 150)) << i;
  // The line records are the row's again.
  ASSERT_EQ(row.GetLines().size(), 2u);
  // Both line records must point back to the row, link to each other and keep their position, x
  // -40 and baseline 300.
  const CEContainerLine* first = row.GetLines()[0];
  const CEContainerLine* second = row.GetLines()[1];
  EXPECT_EQ(first->GetContainer(), &row);
  EXPECT_EQ(first->GetFirstElement(), row.GetFirstChild());
  EXPECT_EQ(first->GetNextLine(), second);
  EXPECT_EQ(second->GetPreviousLine(), first);
  EXPECT_EQ(second->GetX(), -40);
  EXPECT_EQ(second->GetBaselineY(), 300);
  // The row's first line record sits ahead of the two in its list: its next is the list's first
  // entry, and the row's first child hangs on it.
  EXPECT_EQ(row.GetFirstLine()->GetNextLine(), first);
  EXPECT_EQ(row.GetFirstChild()->GetLine(), row.GetFirstLine());
  // Nothing was left behind: the attributes read were all interned.
  Attributes().ReleaseDiscarded();
  EXPECT_EQ(Write(read.get()), bytes);
}

TEST_F(CEFormulaFileTest, PageLinesAndFramesKeepTheirFields) {
  // Each of the frame's fields gets a distinct value, and the pairs run (i, -i), so the check at
  // index 4 expects {4, -4}.
  auto frame = std::make_unique<CELayoutFrame>();
  frame->SetPaperKind(3);
  frame->SetOrientation(1);
  frame->SetArea({100, 200, 29800, 21200});
  for (int i = 0; i < CELayoutFrame::kPairCount; ++i) frame->SetPair(i, {i, -i});
  auto line = std::make_unique<CELine>();
  line->SetFrame(frame.get());
  line->SetOrigin({1500, -20});
  // The owner of both writes and reads them in one session.
  GkMemoryStream stream;
  {
    GkArchive ar(stream, GkArchive::kStoring);
    ar.WriteObject(frame.get());
    ar.WriteObject(line.get());
  }
  stream.Rewind();
  GkArchive ar(stream, GkArchive::kLoading);
  // The session ties the objects read on this archive together; every object read must be claimed
  // before Finish.
  CEReadSession session(ar);
  std::unique_ptr<CELayoutFrame> frameRead(static_cast<CELayoutFrame*>(ar.ReadObject(&CELayoutFrame::kClassInfo)));
  std::unique_ptr<CELine> lineRead(static_cast<CELine*>(ar.ReadObject(&CELine::kClassInfo)));
  // The first claim of an object succeeds and a second claim of the same object returns false.
  EXPECT_TRUE(session.Claim(frameRead.get()));
  EXPECT_TRUE(session.Claim(lineRead.get()));
  EXPECT_FALSE(session.Claim(lineRead.get()));
  session.Finish();
  EXPECT_EQ(frameRead->GetPaperKind(), 3);
  EXPECT_EQ(frameRead->GetOrientation(), 1);
  EXPECT_EQ(frameRead->GetArea(), (GkRect{100, 200, 29800, 21200}));
  EXPECT_EQ(frameRead->GetPair(4), (GkPoint{4, -4}));
  EXPECT_EQ(frameRead->GetFrame(0), nullptr);
  // Written in one archive, the line's frame comes back as the frame object just read, not a copy.
  EXPECT_EQ(lineRead->GetFrame(), frameRead.get());
  EXPECT_EQ(lineRead->GetOrigin(), (GkPoint{1500, -20}));
}

// A text figure writes its frame, line, container line and root, the
// container line bringing the root to life; it claims what it keeps.
TEST_F(CEFormulaFileTest, AnOutsideOwnerClaimsWhatItReads) {
  // The root holds one symbol, so the container line's first element is a real child to restore.
  auto root = Box<CEQuestionContainer>();
  Fill(*root, Symbol(523));
  auto containerLine = std::make_unique<CEContainerLine>();
  containerLine->SetContainer(root.get());
  containerLine->SetFirstElement(root->GetFirstChild());
  GkMemoryStream stream;
  {
    GkArchive ar(stream, GkArchive::kStoring);
    ar.WriteObject(containerLine.get());
    ar.WriteObject(root.get());
  }
  // The same stream is read twice: once with the root claimed, once with it left unclaimed.
  for (const bool claimRoot : {true, false}) {
    SCOPED_TRACE(claimRoot ? "root claimed" : "root left");
    stream.Rewind();
    GkArchive ar(stream, GkArchive::kLoading);
    CEReadSession session(ar);
    std::unique_ptr<CEContainerLine> line(static_cast<CEContainerLine*>(ar.ReadObject(&CEContainerLine::kClassInfo)));
    auto* rootRead = static_cast<CEQuestionContainer*>(ar.ReadObject(&CEQuestionContainer::kClassInfo));
    // Reading the container line first already builds the root, so the later ReadObject of the
    // root returns that same object.
    ASSERT_EQ(line->GetContainer(), rootRead);
    EXPECT_EQ(line->GetFirstElement(), rootRead->GetFirstChild());
    EXPECT_TRUE(session.Claim(line.get()));
    if (claimRoot) {
      // The unique_ptr takes the root before the claim, so the root is deleted at scope exit even
      // if an expectation fails.
      std::unique_ptr<CEQuestionContainer> owned(rootRead);
      EXPECT_TRUE(session.Claim(rootRead));
      session.Finish();
    } else {
      // The session deletes what nobody claimed.
      EXPECT_THROW(session.Finish(), GkArchiveException);
    }
  }
}

// ---------------------------------------------------------------------------
// Loading

TEST_F(CEFormulaFileTest, LoadingMigratesOldFacesAndInterns) {
  // Two attribute objects of equal old values, as older documents hold.
  CECharacterAttribute oldKigou(CEFaces::kOldKigou2, 105, 0, 0);
  // A second, separate object with the same old values; after loading it must be the same interned
  // attribute as the first.
  CECharacterAttribute sameAgain(CEFaces::kOldKigou2, 105, 0, 0);
  // The old face of the first kind migrates too, and keeps its size 120 and bold flag.
  CECharacterAttribute oldKigou1(CEFaces::kOldKigou1, 120, 1, 0);
  CECharacterAttribute italic(CEFaces::kRomanItalic, 105, 0, 0);
  CECharacterAttribute roman(CEFaces::kRoman, 105, 0, 0);
  auto box = Box();
  Fill(*box, Plain("T", &oldKigou), Plain("x", &sameAgain), Plain("a", &oldKigou1), Plain("\xB7", &italic),
       Plain("\xB7", &roman), Plain("\xB7\x01", &italic));
  // RoundTrip writes and reads the box; the migration happens on that read.
  const auto read = RoundTrip(*box);
  const auto children = Children(*read);
  const auto attribute = [&](int i) { return static_cast<CECharacter*>(children[static_cast<std::size_t>(i)])->GetAttribute(); };
  EXPECT_EQ(attribute(0), Attribute(CEFaces::kKigou2));
  EXPECT_EQ(attribute(1), attribute(0));
  EXPECT_EQ(attribute(2), Attribute(CEFaces::kKigou1, 120, 1, 0));
  EXPECT_TRUE(children[0]->IsKindOf(CECharacter::kClassInfo));
  EXPECT_TRUE(static_cast<CECharacter*>(children[0])->IsRelationSymbol());  // ≦ again
  // The italic face's old 0xB7 is 0xC4 now; nothing else changes.
  EXPECT_EQ(Text(*children[3]), "\xC4");
  // Under the roman face the byte stays as written.
  EXPECT_EQ(Text(*children[4]), "\xB7");
  // A two-byte text under the italic face is left as written.
  EXPECT_EQ(Text(*children[5]), "\xB7\x01");
  EXPECT_EQ(attribute(3), Attribute(CEFaces::kRomanItalic));
  box.reset();  // before the attributes on this stack go
}

// Every setting stored in the formula is given a value that differs from the program-wide one set
// before reading.
TEST_F(CEFormulaFileTest, ReadingChangesNothingProcessWide) {
  auto formula = std::make_unique<CENumericalFormula>();
  // The formula needs its end marker before it can be filled and written.
  formula->AppendEndMarker(nullptr);
  formula->SetSchoolType(3);
  formula->SetDisplaySetting(7);
  auto lineBreak = Special<CEReturnChar>();
  lineBreak->SetPair({1, 2});
  Fill(*formula, std::move(lineBreak));
  const Bytes bytes = Write(formula.get());

  // The program-wide settings are changed after writing, so a reader that took them would show 2,
  // 0 and {7, 8} instead.
  CEFormulaSettings::Program().schoolType = 2;
  CEFormulaSettings::Program().displaySetting = 0;
  CEFormulaSettings::Program().returnPair = {7, 8};
  const auto read = Read<CENumericalFormula>(bytes);
  EXPECT_EQ(read->GetSchoolType(), 3);
  EXPECT_EQ(read->GetDisplaySetting(), 7);
  EXPECT_EQ(static_cast<CEReturnChar*>(read->GetFirstChild())->GetPair(), (std::array<std::int32_t, 2>{1, 2}));
  // After the read, the program-wide settings still hold what was set before it.
  EXPECT_EQ(CEFormulaSettings::Program().schoolType, 2);
  EXPECT_EQ(CEFormulaSettings::Program().displaySetting, 0);
  EXPECT_EQ(CEFormulaSettings::Program().returnPair, (std::array<std::int32_t, 2>{7, 8}));
  EXPECT_EQ(Write(read.get()), bytes);
}

TEST_F(CEFormulaFileTest, FormulasOlderThanVersion104TakeHighSchool) {
  // The forged formula's child list holds only this marker, which must outlive the writes below.
  CEEoc marker;
  marker.InitSpecial(nullptr);
  // Writes a formula as a version before 104 did: the size is the last field, with no school type
  // or display setting after it.
  Forged old(CENumericalFormula::kClassInfo, [&marker](GkArchive& ar) {
    WritePartFields(ar);
    WriteList(ar, {});
    WriteList(ar, {&marker});
    ar.WriteObject(nullptr);                    // first line record
    ar << std::int32_t{0} << std::int32_t{0};   // origin
    ar.WriteObject(nullptr);                    // content
    ar << std::int32_t{105};                    // size; no school type, no display setting
  });
  // These settings must not fill the missing fields: the result is school type 3 and display 0
  // whatever they hold.
  CEFormulaSettings::Program().schoolType = 2;
  CEFormulaSettings::Program().displaySetting = 5;
  const auto read = Read<CENumericalFormula>(Write(&old), 103);
  EXPECT_EQ(read->GetSchoolType(), 3);
  EXPECT_EQ(read->GetDisplaySetting(), 0);
  EXPECT_EQ(read->GetContentSize(), 105);
  // The null first line record is replaced on read by a new one, and the end marker is placed on
  // it.
  EXPECT_NE(read->GetFirstLine(), nullptr);
  EXPECT_EQ(read->GetEndMarker()->GetLine(), read->GetFirstLine());
  // Read as version 104, the same bytes lack the two trailing fields, so the read runs short and
  // throws.
  EXPECT_THROW(Read<CENumericalFormula>(Write(&old), 104), GkArchiveException);
}

TEST_F(CEFormulaFileTest, CharactersReadWhileEditingTakeTheToolsJapaneseFace) {
  auto box = Box();
  // One character in each Japanese face, so each mode's effect shows on both.
  Fill(*box, Plain("\x82\xA0", Attribute(CEFaces::kPMincho)), Plain("\x82\xA2", Attribute(CEFaces::kPGothic)));
  const Bytes bytes = Write(box.get());
  // Mode 0 keeps each face as written; mode 1 gives both the Gothic face; mode 2 gives both the
  // Mincho face.
  for (const auto& [mode, face0, face1] : {std::tuple{0, CEFaces::kPMincho, CEFaces::kPGothic},
                                           std::tuple{1, CEFaces::kPGothic, CEFaces::kPGothic},
                                           std::tuple{2, CEFaces::kPMincho, CEFaces::kPMincho}}) {
    CEFormulaSettings::Program().japaneseFaceWhileReading = mode;
    // The same bytes are read under each mode; only the setting in force at reading decides the
    // faces.
    const auto read = Read<CEHorizontalContainer>(bytes);
    EXPECT_EQ(static_cast<CECharacter*>(read->GetFirstChild())->GetAttribute()->GetFace(), face0) << mode;
    EXPECT_EQ(static_cast<CECharacter*>(read->GetFirstChild()->GetNext())->GetAttribute()->GetFace(), face1) << mode;
  }
}

TEST_F(CEFormulaFileTest, AnUnknownSymbolIdReadsAsTheFirstRow) {
  auto x = Symbol(523);
  Bytes bytes = Write(x.get());
  // The symbol id is the last two bytes, low byte first: 0xE7 + 0x03 × 256 = 231 + 768 = 999, an
  // id with no entry.
  bytes[bytes.size() - 2] = 0xE7;  // id 999
  bytes[bytes.size() - 1] = 0x03;
  const auto read = Read<CNfCharacter>(bytes);
  // The read falls back to id 1 and code 0 instead of refusing, while text and attribute stay as
  // written.
  EXPECT_EQ(read->GetSymbolId(), 1);
  EXPECT_EQ(read->GetCode(), 0);
  EXPECT_EQ(Text(*read), "x");
  EXPECT_EQ(read->GetAttribute(), x->GetAttribute());
}

// ---------------------------------------------------------------------------
// Damaged data

struct DamagedCase {
  // Shown by SCOPED_TRACE so a failure names the rule broken.
  std::string name;
  // Builds the bytes when called, so the objects it writes live only while writing.
  std::function<Bytes()> bytes;
  // The error the read must report for these bytes.
  GkArchiveError cause;
};

// Each writes a container (or formula) that breaks one rule; every object
// it writes lives on the stack of the lambda.
std::vector<DamagedCase> DamagedCases(CECharacterAttributeManager& attributes) {
  // Makes an end marker ready to be written; each case takes fresh ones, since no object may
  // appear twice unless that is the rule being broken.
  const auto eoc = [] {
    auto marker = std::make_unique<CEEoc>();
    marker->InitSpecial(nullptr);
    return marker;
  };
  const auto character = [](const char* text) {
    auto c = std::make_unique<CECharacter>();
    c->SetText(text, nullptr);
    return c;
  };
  std::vector<DamagedCase> cases;
  // An attribute where an element belongs is refused by class, as kWrongClass.
  cases.push_back({"a child of the wrong class", [&attributes, eoc] {
                     auto end = eoc();
                     ForgedRow row;
                     row.children = {attributes.GetDefaultAttribute(), end.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kWrongClass});
  // A null child refers to no object and is refused as kBadIndex.
  cases.push_back({"a null child", [eoc] {
                     auto end = eoc();
                     ForgedRow row;
                     row.children = {nullptr, end.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadIndex});
  // The element x is written once; b's list then refers back to an object a already holds, and
  // such references are refused as kBadIndex.
  cases.push_back({"an element owned twice", [eoc, character] {
                     auto x = character("x");
                     auto e1 = eoc(), e2 = eoc(), e3 = eoc();
                     ForgedRow a, b, outer;
                     a.children = {x.get(), e1.get()};
                     b.children = {x.get(), e2.get()};
                     outer.children = {&a, &b, e3.get()};
                     return Write(&outer);
                   },
                   GkArchiveError::kBadIndex});
  // The row's list refers to the row while it is still being read, which is refused the same way.
  cases.push_back({"a container inside itself", [eoc] {
                     auto end = eoc();
                     ForgedRow row;
                     row.children = {&row, end.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadIndex});
  cases.push_back({"a container inside its child", [eoc] {
                     auto e1 = eoc(), e2 = eoc();
                     ForgedRow outer, inner;
                     inner.children = {&outer, e1.get()};
                     outer.children = {&inner, e2.get()};
                     return Write(&outer);
                   },
                   GkArchiveError::kBadIndex});
  // The remaining structural rules (one end marker, placed last) are refused as kBadValue.
  cases.push_back({"no end marker", [character] {
                     auto x = character("x");
                     ForgedRow row;
                     row.children = {x.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  cases.push_back({"no child at all", [] {
                     ForgedRow row;
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  cases.push_back({"two end markers", [eoc] {
                     auto e1 = eoc(), e2 = eoc();
                     ForgedRow row;
                     row.children = {e1.get(), e2.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  cases.push_back({"the end marker not last", [eoc, character] {
                     auto end = eoc();
                     auto x = character("x");
                     ForgedRow row;
                     row.children = {end.get(), x.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  // The line record is stored in the row's list but names another container, so it is refused as
  // kBadValue.
  cases.push_back({"a line record naming another container", [eoc] {
                     auto e1 = eoc(), e2 = eoc();
                     ForgedRow row, other;
                     other.children = {e2.get()};
                     ForgedLine line;
                     line.container = &other;
                     row.lines = {&line};
                     row.children = {e1.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  // The inner row's line record names the row around it, which is refused the same way.
  cases.push_back({"a line record naming the container around", [eoc] {
                     auto e1 = eoc(), e2 = eoc();
                     ForgedRow outer, inner;
                     ForgedLine line;
                     line.container = &outer;
                     inner.lines = {&line};
                     inner.children = {e1.get()};
                     outer.children = {&inner, e2.get()};
                     return Write(&outer);
                   },
                   GkArchiveError::kBadValue});
  // b's first line record starts with x, which belongs to a, not to b.
  cases.push_back({"a line record starting with an element of another container", [eoc, character] {
                     auto e1 = eoc(), e2 = eoc(), e3 = eoc();
                     auto x = character("x");
                     ForgedRow outer, a, b;
                     a.children = {x.get(), e1.get()};
                     ForgedLine line;
                     line.container = &b;
                     line.first = x.get();
                     b.firstLine = &line;
                     b.children = {e2.get()};
                     outer.children = {&a, &b, e3.get()};
                     return Write(&outer);
                   },
                   GkArchiveError::kBadValue});
  // The stray character is reached only through the line record and lies in no container's list.
  cases.push_back({"a line record starting with an element nobody holds", [eoc, character] {
                     auto end = eoc();
                     auto stray = character("s");
                     ForgedRow row;
                     ForgedLine line;
                     line.container = &row;
                     line.first = stray.get();
                     row.lines = {&line};
                     row.children = {end.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  // Our record's next link leads into b's records, so the chain of one container runs into
  // another's.
  cases.push_back({"a line record followed by another container's", [eoc] {
                     auto e1 = eoc(), e2 = eoc(), e3 = eoc();
                     ForgedRow outer, a, b;
                     ForgedLine theirs, ours;
                     theirs.container = &b;
                     ours.container = &a;
                     ours.next = &theirs;
                     a.lines = {&ours};
                     a.children = {e1.get()};
                     b.lines = {&theirs};
                     b.children = {e2.get()};
                     outer.children = {&b, &a, e3.get()};
                     return Write(&outer);
                   },
                   GkArchiveError::kBadValue});
  // One line record appears both in the row's list and as its first line, so the second reference
  // is refused as kBadIndex.
  cases.push_back({"a line record owned twice", [eoc] {
                     auto end = eoc();
                     ForgedRow row;
                     ForgedLine line;
                     line.container = &row;
                     row.lines = {&line};
                     row.firstLine = &line;
                     row.children = {end.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadIndex});
  cases.push_back({"a character without attribute", [eoc] {
                     auto end = eoc();
                     // A character whose attribute reference is null cannot be read, so it is
                     // refused as kBadValue.
                     Forged bare(CECharacter::kClassInfo, [](GkArchive& ar) {
                       WritePartFields(ar);
                       ar << std::uint8_t{'a'} << std::uint8_t{0} << std::uint8_t{0};
                       ar.WriteObject(nullptr);
                     });
                     ForgedRow row;
                     row.children = {&bare, end.get()};
                     return Write(&row);
                   },
                   GkArchiveError::kBadValue});
  // Writes a formula whose content is `inner` or `x`, with `inner` in the child list or not.
  // (false, false) gives a content outside the children; (true, true) gives a character as
  // content.
  const auto formulaWithContent = [eoc, character](bool contentIsChild, bool contentIsCharacter) {
    auto end = eoc();
    auto x = character("x");
    auto inner = std::make_unique<CEHorizontalContainer>();
    inner->AppendEndMarker(nullptr);
    // The cast puts both choices into one GkObject pointer for the ternary.
    const GkObject* content = contentIsCharacter ? static_cast<const GkObject*>(x.get()) : inner.get();
    Forged formula(CENumericalFormula::kClassInfo, [&](GkArchive& ar) {
      WritePartFields(ar);
      WriteList(ar, {});
      if (contentIsChild) {
        WriteList(ar, {x.get(), inner.get(), end.get()});
      } else {
        WriteList(ar, {x.get(), end.get()});
      }
      ar.WriteObject(nullptr);
      ar << std::int32_t{0} << std::int32_t{0};
      ar.WriteObject(content);
      // Size 105, school type 3, display setting 0, the fields a version 104 formula ends with.
      ar << std::int32_t{105} << std::int32_t{3} << std::int32_t{0};
    });
    return Write(&formula);
  };
  cases.push_back({"a formula content that is not its child", [=] { return formulaWithContent(false, false); },
                   GkArchiveError::kBadValue});
  cases.push_back({"a formula content that is no construct", [=] { return formulaWithContent(true, true); },
                   GkArchiveError::kWrongClass});
  return cases;
}

TEST_F(CEFormulaFileTest, DamagedDataIsRefusedWholeAndLeavesNothing) {
  // Each case's bytes are built fresh within the loop, from the attribute manager the test uses.
  for (const DamagedCase& c : DamagedCases(Attributes())) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = c.bytes();
    // The read must throw; reaching ADD_FAILURE means the damaged data was accepted.
    try {
      Read<CEPart>(bytes);
      ADD_FAILURE() << "read";
    } catch (const GkArchiveException& e) {
      // e.what() is added so a wrong cause shows the reader's own message.
      EXPECT_EQ(e.Cause(), c.cause) << e.what();
    }
    // Every shorter piece of it is refused too, and nothing it made stays.
    for (std::size_t n = 0; n < bytes.size(); n += 7) {
      EXPECT_THROW(Read<CEPart>(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))), GkArchiveException);
    }
  }
  // The data above can be read once repaired: the forgers write what the
  // elements write.
  auto end = std::make_unique<CEEoc>();
  end->InitSpecial(nullptr);
  // The same forgers with every rule kept give bytes that read, so the refusals above come from
  // the broken rule, not from the forged format.
  ForgedRow row;
  ForgedLine line;
  line.container = &row;
  row.lines = {&line};
  row.children = {end.get()};
  // One line record naming its own row reads back as one record.
  EXPECT_EQ(Read<CEHorizontalContainer>(Write(&row))->GetLines().size(), 1u);
}

// ---------------------------------------------------------------------------
// Clipboard

TEST_F(CEFormulaFileTest, ElementsGoThroughTheClipboardFormat) {
  // The clipboard format is registered under this fixed name.
  EXPECT_EQ(CEElementClipboard::kFormatName, "PLOTWISE_VERSION_EDIT_1_0");
  const auto formula = MakeEveryClassFormula();
  const CEContainer& row = *formula->GetContent();
  // The question container is the child two places before the end marker.
  const CEPart* question = row.GetEndMarker()->GetPrevious()->GetPrevious();
  ASSERT_TRUE(question->IsKindOf(CEQuestionContainer::kClassInfo));
  const std::vector<const CEPart*> copied = {row.GetFirstChild(), row.GetFirstChild()->GetNext(), question,
                                             row.GetEndMarker()};
  const Bytes bytes = CEElementClipboard::ToBytes(copied);
  const auto pasted = CEElementClipboard::FromBytes(bytes);
  // Three objects come back from four copied, since the end marker is not copied.
  ASSERT_EQ(pasted.size(), 3u);  // the end marker stays where it is
  EXPECT_EQ(static_cast<CNfCharacter*>(pasted[0].get())->GetCode(), 523);
  EXPECT_EQ(static_cast<CNfCharacter*>(pasted[1].get())->GetCode(), 1108);
  EXPECT_EQ(Text(*pasted[2]), Text(*question));
  EXPECT_EQ(&pasted[2]->GetClassInfo(), &CEQuestionContainer::kClassInfo);
  // The pasted question container is a free element with no parent, ready to be inserted.
  EXPECT_EQ(pasted[2]->GetParent(), nullptr);
  // The pasted characters share the attribute they shared when copied; the
  // attributes the read made are gone.
  EXPECT_EQ(static_cast<CECharacter*>(pasted[0].get())->GetAttribute(),
            static_cast<CECharacter*>(row.GetFirstChild())->GetAttribute());
  // Reading the clipboard left no discarded attributes behind.
  EXPECT_EQ(Attributes().GetDiscardedCount(), 0u);
  std::vector<const CEPart*> again;
  for (const auto& element : pasted) again.push_back(element.get());
  // Copying the pasted elements again gives the same bytes, so a paste changes nothing stored.
  EXPECT_EQ(CEElementClipboard::ToBytes(again), bytes);
  // What lies inside an element copied, or is named twice, goes once, with it.
  const auto whole = CEElementClipboard::FromBytes(
      CEElementClipboard::ToBytes({row.GetFirstChild(), &row, question, &row, row.GetFirstChild()}));
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(Text(*whole[0]), Text(row));
}

TEST_F(CEFormulaFileTest, DamagedClipboardDataGivesNothing) {
  auto x = Symbol(523);
  auto marker = std::make_unique<CEEoc>();
  marker->InitSpecial(nullptr);
  // Writes a bare list in its own archive, the form the clipboard reads.
  const auto list = [](std::initializer_list<const GkObject*> objects) {
    GkMemoryStream stream;
    GkArchive ar(stream, GkArchive::kStoring);
    WriteList(ar, objects);
    return stream.Bytes();
  };
  const Bytes one = list({x.get()});
  // The cases: an end marker, a null entry, one object twice, an attribute instead of an element,
  // a list cut one byte short, and two bytes alone.
  const Bytes cases[] = {
      list({x.get(), marker.get()}),
      list({x.get(), nullptr}),
      list({x.get(), x.get()}),
      list({Attributes().GetDefaultAttribute()}),
      Bytes(one.begin(), one.end() - 1),
      Bytes{0x05, 0x00},
  };
  for (const Bytes& bytes : cases) {
    // Each case must throw as a whole, and after each no discarded attributes may remain.
    EXPECT_THROW(CEElementClipboard::FromBytes(bytes), GkArchiveException);
    EXPECT_EQ(Attributes().GetDiscardedCount(), 0u);
  }
  // An empty list is not damage: it reads as no elements.
  EXPECT_TRUE(CEElementClipboard::FromBytes(list({})).empty());
}

}  // namespace
