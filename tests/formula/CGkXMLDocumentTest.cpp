/*
 * Tests the handle-based XML writer: documents from `New` create elements, texts and entity
 * references, nodes are appended into one tree, and `Serialize` writes the declaration, a DOCTYPE
 * and the element. The DOCTYPE lists only declared entities that are referenced somewhere in the
 * tree. The output is read back with `QXmlStreamReader` through `ReadBack` and checked against
 * xmllint, and the writer is expected to throw a `CGkXMLException` of a stated kind for each
 * operation that would break the tree. One test runs the test binary again in a child process to
 * compare output across processes.
 */
#include "formula/CGkXMLDocument.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "formula/CEFaces.h"
#include "formula/CESymbolEntities.h"
#include "formula/CESymbolTable.h"
#include "formula/CGkXMLException.h"
#include "formula/CGkXMLSyntax.h"
#include "platform/GkCp932.h"
#include "platform/GkFaceEncoding.h"

namespace {

using XmlKind = CGkXMLException::Kind;

// Text nodes take CP932 bytes, so Japanese test text is converted from UTF-8 before it is added.
std::string Cp932(const char* utf8) { return GkCp932::FromUtf8(utf8).bytes; }

// A small tree of everything a formula writes: prefixed names, attributes
// set out of order and again, entity references, text in a symbol face and
// in Japanese, and characters that must be escaped.
CGkXMLDocument Sample() {
  CGkXMLDocument document = CGkXMLDocument::New();
  // Declares every named symbol row as an entity; the output lists only the three referenced
  // below.
  CEDeclareSymbolEntities(document);
  CGkXMLElement math = document.CreateElement("m:math");
  document.GetRoot().AppendChild(math);
  math.SetAttribute("xmlns:m", "http://www.w3.org/1998/Math/MathML");
  math.SetAttribute("display", "inline");
  math.SetAttribute("alttext", "a<b & \"c\"");
  // Setting `display` again replaces its value in place, so it is still written before `alttext`.
  math.SetAttribute("display", "block");  // keeps its place
  CGkXMLElement row(math.AppendChild(document.CreateElement("m:mrow")));
  CGkXMLElement x(row.AppendChild(document.CreateElement("m:mi")));
  x.AppendChild(document.CreateEntityReference("mx"));
  CGkXMLElement op(row.AppendChild(document.CreateElement("m:mo")));
  op.AppendChild(document.CreateEntityReference("mLessEqual"));
  CGkXMLElement n(row.AppendChild(document.CreateElement("m:mn")));
  n.AppendChild(document.CreateTextNode("12"));
  CGkXMLElement sign(row.AppendChild(document.CreateElement("m:mo")));
  // "T" in this face shows the same character as the `mLessEqual` entity, so both `m:mo` elements
  // read back alike.
  sign.AppendChild(document.CreateTextNode("T", CEFaces::kKigou2));
  CGkXMLElement text(row.AppendChild(document.CreateElement("m:mtext")));
  text.AppendChild(document.CreateTextNode(Cp932("面積 < 3 & x > y")));
  // `lt` is declared as "&#38;#60;", which expands to an escaped "<" and reads back as a literal
  // "<" character.
  text.AppendChild(document.CreateEntityReference("lt"));
  row.AppendChild(document.CreateElement("m:mspace"));
  return document;
}

const char kSampleXml[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE m:math [\n"
    "<!ENTITY mx \"x\">\n"
    "<!ENTITY lt \"&#38;#60;\">\n"
    "<!ENTITY mLessEqual \"≦\">\n"
    "]>\n"
    "<m:math xmlns:m=\"http://www.w3.org/1998/Math/MathML\" display=\"block\" alttext=\"a&lt;b &amp; &quot;c&quot;\">"
    "<m:mrow><m:mi>&mx;</m:mi><m:mo>&mLessEqual;</m:mo><m:mn>12</m:mn><m:mo>≦</m:mo>"
    "<m:mtext>面積 &lt; 3 &amp; x &gt; y&lt;</m:mtext><m:mspace/></m:mrow></m:math>\n";

// What a reader makes of a document: every element's name and attributes
// and every text (entities expanded), or the reader's error.
std::string ReadBack(const std::string& xml) {
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  // Namespace processing is off, so prefixed names are reported exactly as written.
  reader.setNamespaceProcessing(false);
  std::string seen;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        seen += "<" + reader.qualifiedName().toString().toStdString();
        for (const QXmlStreamAttribute& a : reader.attributes()) {
          seen += " " + a.qualifiedName().toString().toStdString() + "=[" + a.value().toString().toStdString() + "]";
        }
        seen += ">";
        break;
      case QXmlStreamReader::EndElement:
        seen += "</>";
        break;
      case QXmlStreamReader::Characters:
        seen += reader.text().toString().toStdString();
        break;
      case QXmlStreamReader::EntityReference:
        // An entity the reader could not expand is marked in the output, so the comparisons catch
        // it.
        seen += "[unresolved " + reader.name().toString().toStdString() + "]";
        break;
      default:
        break;
    }
  }
  // Any reader error replaces everything seen so far.
  if (reader.hasError()) return "error: " + reader.errorString().toStdString();
  return seen;
}

// True when xmllint finds the document well formed.
bool XmllintAccepts(const std::string& xml) {
  // The process id keeps concurrent runs from sharing the temporary file.
  const std::string path = ::testing::TempDir() + "CGkXMLDocumentTest-" + std::to_string(getpid()) + ".xml";
  std::ofstream(path, std::ios::binary) << xml;
  // A non-zero status, including one from a shell that cannot run xmllint, counts as rejection.
  const int status = std::system(("xmllint --noout '" + path + "' 2>&1").c_str());
  std::remove(path.c_str());
  return status == 0;
}

TEST(CGkXMLDocumentTest, WritesTheTreeAsBuilt) {
  const std::string xml = Sample().Serialize();
  EXPECT_EQ(xml, kSampleXml);
  EXPECT_EQ(ReadBack(xml),
            "<m:math xmlns:m=[http://www.w3.org/1998/Math/MathML] display=[block] alttext=[a<b & \"c\"]>"
            "<m:mrow><m:mi>x</><m:mo>≦</><m:mn>12</><m:mo>≦</><m:mtext>面積 < 3 & x > y<</><m:mspace></></></>");
  EXPECT_TRUE(XmllintAccepts(xml));
}

TEST(CGkXMLDocumentTest, AnotherProcessWritesTheSameBytes) {
  const std::string path = ::testing::TempDir() + "CGkXMLDocumentTest-child-" + std::to_string(getpid()) + ".xml";
  char self[4096] = {};
  // `readlink` does not terminate the path, so one byte of the zeroed buffer is kept for the
  // terminator.
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  const std::string command = "PLOTWISE_XML_SAMPLE='" + path + "' '" + self +
                              "' --gtest_also_run_disabled_tests "
                              "--gtest_filter=CGkXMLDocumentTest.DISABLED_WriteSampleForAnotherProcess >/dev/null 2>&1";
  // Runs only the disabled test below in a new process of this binary; it writes to the path given
  // in the environment.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in(path, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  std::remove(path.c_str());
  // The child's bytes must equal what this process writes for the same tree.
  EXPECT_EQ(written.str(), Sample().Serialize());
}

// Run by the test above in a process of its own.
TEST(CGkXMLDocumentTest, DISABLED_WriteSampleForAnotherProcess) {
  // Without the variable set by the test above, this test fails at once.
  const char* path = std::getenv("PLOTWISE_XML_SAMPLE");
  ASSERT_NE(path, nullptr);
  std::ofstream(path, std::ios::binary) << Sample().Serialize();
}

TEST(CGkXMLDocumentTest, HandlesShareTheirNodes) {
  CGkXMLDocument document = CGkXMLDocument::New();
  CGkXMLDocument sameDocument = document;
  const CGkXMLElement root = sameDocument.CreateElement("root");
  CGkXMLNode asNode = document.GetRoot().AppendChild(root);
  // `AppendChild` returns a handle to the node it was given, and copies of a handle share one
  // node, so changes through any of them show in the output.
  EXPECT_TRUE(asNode.IsSameNode(root));
  CGkXMLElement copy(asNode);
  copy.SetAttribute("a", "1");
  CGkXMLElement(root).AppendChild(document.CreateTextNode("t"));
  EXPECT_EQ(document.Serialize(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root a=\"1\">t</root>\n");
  // A handle of another kind holds nothing.
  EXPECT_TRUE(CGkXMLText(asNode).IsEmpty());
  EXPECT_TRUE(CGkXMLEntityReference(asNode).IsEmpty());
  EXPECT_TRUE(CGkXMLElement(document.GetRoot()).IsEmpty());
  EXPECT_FALSE(CGkXMLText(CGkXMLNode(document.CreateTextNode("x"))).IsEmpty());
}

TEST(CGkXMLDocumentTest, AppendingMovesANodeToTheEnd) {
  CGkXMLDocument document = CGkXMLDocument::New();
  CGkXMLElement root(document.GetRoot().AppendChild(document.CreateElement("r")));
  CGkXMLElement a(root.AppendChild(document.CreateElement("a")));
  CGkXMLElement b(root.AppendChild(document.CreateElement("b")));
  // Appending a node that already has a parent moves it: r holds a and b, then b holds a, then r
  // holds c, and finally b moves after c.
  b.AppendChild(a);  // from the root into b
  root.AppendChild(document.CreateElement("c"));
  root.AppendChild(b);  // to the end of its own parent
  EXPECT_EQ(document.Serialize(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><c/><b><a/></b></r>\n");
}

TEST(CGkXMLDocumentTest, RefusesWhatWouldNotBeWellFormed) {
  CGkXMLDocument document = CGkXMLDocument::New();
  CGkXMLDocument other = CGkXMLDocument::New();
  CGkXMLElement root(document.GetRoot().AppendChild(document.CreateElement("r")));
  CGkXMLElement inner(root.AppendChild(document.CreateElement("i")));
  CGkXMLText text = document.CreateTextNode("t");
  document.DeclareEntity("e", "E");
  // Runs the operation, fails if nothing is thrown, and checks the kind; other exception types are
  // not caught here.
  auto expectThrow = [](XmlKind kind, const std::function<void()>& operation, const char* what) {
    try {
      operation();
      ADD_FAILURE() << what << ": nothing thrown";
    } catch (const CGkXMLException& e) {
      EXPECT_EQ(e.GetKind(), kind) << what << ": " << e.what();
    }
  };
  // Default-constructed handles are empty; every operation through them throws `kEmptyHandle`.
  const CGkXMLDocument noDocument;
  const CGkXMLElement noElement;
  expectThrow(XmlKind::kEmptyHandle, [&] { noDocument.CreateElement("a"); }, "element of no document");
  expectThrow(XmlKind::kEmptyHandle, [&] { noDocument.Serialize(); }, "writing no document");
  expectThrow(XmlKind::kEmptyHandle, [&] { CGkXMLDocument().DeclareEntity("a", "b"); }, "declaring in no document");
  expectThrow(XmlKind::kEmptyHandle, [&] { CGkXMLElement(noElement).SetAttribute("a", "b"); }, "attribute of nothing");
  expectThrow(XmlKind::kEmptyHandle, [&] { CGkXMLNode(noElement).AppendChild(root); }, "appending to nothing");
  expectThrow(XmlKind::kEmptyHandle, [&] { root.AppendChild(noElement); }, "appending nothing");
  expectThrow(XmlKind::kEmptyHandle, [&] { CGkXMLElement(text).SetAttribute("a", "b"); }, "attribute of a text");
  // Bytes that are no character make no name either.
  for (const char* name : {"", "1a", "a b", "a<b", "-a", "a&", "a\x83", "\x80", "\xFD" "a"}) {
    expectThrow(XmlKind::kInvalidName, [&] { document.CreateElement(name); }, name);
    expectThrow(XmlKind::kInvalidName, [&] { root.SetAttribute(name, "v"); }, name);
    expectThrow(XmlKind::kInvalidName, [&] { document.DeclareEntity(name, "v"); }, name);
  }
  // Element names may carry a prefix, as the sample's do, but entity names may not.
  expectThrow(XmlKind::kInvalidName, [&] { document.DeclareEntity("m:a", "v"); }, "entity with a colon");
  expectThrow(XmlKind::kUndeclaredEntity, [&] { document.CreateEntityReference("mPlus"); }, "undeclared");
  // `lt` may be declared only with its standard meaning: "x" is refused, while "<" is accepted
  // further down.
  expectThrow(XmlKind::kInvalidEntityText, [&] { document.DeclareEntity("lt", "x"); }, "lt as x");
  expectThrow(XmlKind::kHierarchy, [&] { text.AppendChild(document.CreateElement("a")); }, "child of a text");
  expectThrow(XmlKind::kHierarchy, [&] { document.CreateEntityReference("e").AppendChild(text); }, "child of a reference");
  // Under the document node there may be just one element and no text.
  expectThrow(XmlKind::kHierarchy, [&] { document.GetRoot().AppendChild(document.CreateElement("s")); }, "second element");
  expectThrow(XmlKind::kHierarchy, [&] { document.GetRoot().AppendChild(text); }, "text beside the element");
  expectThrow(XmlKind::kHierarchy, [&] { inner.AppendChild(root); }, "a node inside itself");
  expectThrow(XmlKind::kHierarchy, [&] { root.AppendChild(root); }, "a node its own child");
  expectThrow(XmlKind::kHierarchy, [&] { root.AppendChild(document.GetRoot()); }, "the document as a child");
  expectThrow(XmlKind::kWrongDocument, [&] { root.AppendChild(other.CreateElement("o")); }, "another document's node");
  expectThrow(XmlKind::kNoRootElement, [&] { other.Serialize(); }, "a document without its element");
  // Nothing refused changed the tree; XML's own entities need no declaration.
  root.AppendChild(document.CreateEntityReference("amp"));
  EXPECT_EQ(document.Serialize(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><i/>&amp;</r>\n");
  document.DeclareEntity("lt", "<");
  // Declaring e again replaces its text; `lt` is declared but unreferenced, so only e appears in
  // the DOCTYPE.
  document.DeclareEntity("e", "again");
  root.AppendChild(document.CreateEntityReference("e"));
  EXPECT_EQ(document.Serialize(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r [\n<!ENTITY e \"again\">\n]>\n<r><i/>&amp;&e;</r>\n");
}

// Whatever bytes a formula holds, what is written can be read.
TEST(CGkXMLDocumentTest, HostileTextStillWritesWellFormedXml) {
  std::string everyByte;
  // Every byte from 1 to 255; the zero byte is covered by its own case.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string texts[] = {
      std::string("\x01\x08\x0B\x0C\x1F\x7F", 6),  // control characters
      std::string("a\0b", 3),                     // a zero byte
      "\x81\x7F",                                  // the pair CP932 leaves out
      "\xF0\x40\xF9\xFC",                          // user-defined characters
      "x\x83",                                     // a lone lead byte at the end
      "\x83" "<",                                  // a lead byte before markup
      "]]>", "\r\n\t", "&#0;", "%e;",
      everyByte,
  };
  // The empty view stands for text with no face.
  for (const std::string_view face : {std::string_view(), CEFaces::kRoman, CEFaces::kKigou1, CEFaces::kKigou2,
                                      CEFaces::kSymbol, CEFaces::kEudc, CEFaces::kMincho}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(face) + " / " + std::to_string(text.size()) + " bytes");
      CGkXMLDocument document = CGkXMLDocument::New();
      // The same bytes go into an entity, an attribute, a text node and a reference to that
      // entity.
      document.DeclareEntity("hostile", text, face);
      CGkXMLElement root(document.GetRoot().AppendChild(document.CreateElement("r")));
      root.SetAttribute("a", text);
      root.AppendChild(document.CreateTextNode(text, face));
      root.AppendChild(document.CreateEntityReference("hostile"));
      const std::string xml = document.Serialize();
      const std::string read = ReadBack(xml);
      // `rfind` at position 0 tests whether the output starts with "error".
      EXPECT_EQ(read.rfind("error", 0), std::string::npos) << read;
      EXPECT_TRUE(XmllintAccepts(xml)) << xml;
      // The text and the entity read back as the characters the face shows,
      // those XML forbids as U+FFFD.
      std::u32string shown;
      for (const auto& c : GkFaceEncoding::Characters(face, text)) {
        // Each character the face shows is expected as itself when XML allows it, and as U+FFFD
        // otherwise.
        shown += CGkXMLSyntax::IsChar(c.codePoint) ? c.codePoint : char32_t{0xFFFD};
      }
      const QString expected = QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size()));
      // The text node and the expanded entity come out one after the other, so the shown
      // characters must appear twice in a row.
      const std::string twice = (expected + expected).toStdString();
      EXPECT_NE(read.find(twice), std::string::npos) << read;
    }
  }
}

// Every named row is an entity, and the entities read back as the
// characters the rows show.
TEST(CGkXMLDocumentTest, SymbolEntitiesStandForWhatTheRowsShow) {
  CGkXMLDocument document = CGkXMLDocument::New();
  CEDeclareSymbolEntities(document);
  CGkXMLElement root(document.GetRoot().AppendChild(document.CreateElement("m:math")));
  root.SetAttribute("xmlns:m", "http://www.w3.org/1998/Math/MathML");
  std::string expected = "<m:math xmlns:m=[http://www.w3.org/1998/Math/MathML]>";
  int named = 0;
  for (const CESymbolRow& row : CESymbolTable::Rows()) {
    if (row.name.empty()) continue;
    ++named;
    CGkXMLElement mi(root.AppendChild(document.CreateElement("m:mi")));
    mi.AppendChild(document.CreateEntityReference(row.name));
    // Each entity must read back as the UTF-8 of the row's glyph in the row's own face.
    expected += "<m:mi>" + GkFaceEncoding::ToUtf8(row.face, std::string(1, static_cast<char>(row.glyph))) + "</>";
  }
  expected += "</>";
  // 177 of the 190 rows carry a name.
  EXPECT_EQ(named, 177);
  const std::string xml = document.Serialize();
  EXPECT_EQ(ReadBack(xml), expected);
  EXPECT_TRUE(XmllintAccepts(xml));
  EXPECT_NE(xml.find("<!ENTITY mPlus \"+\">"), std::string::npos);
  EXPECT_NE(xml.find("<!ENTITY mParallelogram \"▱\">"), std::string::npos);
  // Like `lt`, `gt` is written escaped twice, so it expands to a character reference.
  EXPECT_NE(xml.find("<!ENTITY gt \"&#38;#62;\">"), std::string::npos);
}

}  // namespace
