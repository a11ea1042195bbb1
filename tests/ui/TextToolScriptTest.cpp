// The text and formula tools end to end: scripts place a text or a formula,
// type into it through the window's input path, undo, end editing, and the
// page is dumped, saved, reopened and dumped again.

#include <gtest/gtest.h>

#include "ScriptTestKit.h"
#include "figures/GmNumericString.h"
#include "figures/GmPolygon.h"
#include "figures/GmString.h"
#include "platform/GkCp932.h"

namespace {

class TextToolScriptTest : public DrawingScriptTest {
 protected:
  void SetUp() override {
    DrawingScriptTest::SetUp();
    GkSetMessageSink(&messages);  // the scripted window prints them otherwise
  }
  /// The page as --dump writes it.
  std::string Dump() {
    const std::string path = PathOf("page.json");
    EXPECT_EQ(Run("dump " + path + "\n"), "");
    return Read(path);
  }
  /// The page's objects as dumped, saved, reopened and dumped again: both
  /// are the same; the first is answered.
  std::string DumpSavedAndReopened() {
    const auto objects = [](const std::string& json) { return json.substr(json.find("\"objects\":")); };
    const std::string before = Dump();
    EXPECT_EQ(Run("save " + PathOf("page.qgd") + "\nopen " + PathOf("page.qgd") + "\n"), "");
    EXPECT_EQ(objects(Dump()), objects(before));
    return before;
  }
  std::string Tool() {
    EXPECT_EQ(Run("tool\n"), "");
    return output;
  }
  static GmString* TextAt(std::size_t i) { return dynamic_cast<GmString*>(Page().at(i)); }
  static GmNumericString* FormulaAt(std::size_t i) { return dynamic_cast<GmNumericString*>(Page().at(i)); }
  static std::string Utf8(const std::string& cp932) { return GkCp932::ToUtf8(cp932); }
};

TEST_F(TextToolScriptTest, AClickPlacesATextThatTypingFillsAndBackspaceTakesWholeCharacters) {
  EXPECT_EQ(Run("command 32824\nclick 2000 3000\n"), "");
  EXPECT_EQ(Tool(), "tool 89 step 1 of 1\n");
  ASSERT_EQ(Page().size(), 1u);
  ASSERT_NE(TextAt(0), nullptr);
  EXPECT_EQ(TextAt(0)->GetOrigin(), (GkPoint{2025, 3050}));

  EXPECT_EQ(Run("type AB\nkey 8\ntype あい\nkey 37\nkey 8\n"), "");
  EXPECT_EQ(Utf8(TextAt(0)->GetText()), "Aい");
  const std::string json = Dump();
  EXPECT_NE(json.find("\"text\":\"Aい\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"font\":{\"face\":\"ＭＳ ゴシック\",\"height\":-10,\"charset\":128,\"color\":0}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"origin\":[2025,3050]"), std::string::npos) << json;

  // Delete takes the character after the caret, Home and End move it.
  EXPECT_EQ(Run("key 36\nkey 46\n"), "");
  EXPECT_EQ(Utf8(TextAt(0)->GetText()), "い");
  EXPECT_EQ(Run("key 35\ntype Z\n"), "");
  EXPECT_EQ(Utf8(TextAt(0)->GetText()), "いZ");

  // A click outside ends editing with nothing selected.
  EXPECT_EQ(Run("click 15000 20000\n"), "");
  EXPECT_EQ(Tool(), "tool 1\n");
  ASSERT_EQ(Page().size(), 1u);

  // What was typed belongs to the step that placed the text.
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Run("command 57644\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(Utf8(TextAt(0)->GetText()), "いZ");
  DumpSavedAndReopened();
}

TEST_F(TextToolScriptTest, EnterEndsEditingAndADoubleClickEditsAgainAsOneUndoStep) {
  EXPECT_EQ(Run("command 32824\nclick 2000 3000\ntype AB\nkey 13\n"), "");
  EXPECT_EQ(Tool(), "tool 1\n");
  EXPECT_EQ(Run("dblclick 2100 3150\n"), "");
  EXPECT_EQ(Tool(), "tool 89 step 1 of 1\n");
  EXPECT_EQ(Run("type CD\nclick 15000 20000\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(TextAt(0)->GetText(), "ABCD");
  EXPECT_EQ(Run("command 57643\n"), "");
  ASSERT_EQ(Page().size(), 1u);
  EXPECT_EQ(TextAt(0)->GetText(), "AB") << "the whole session is one step";
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_TRUE(Page().empty());
}

TEST_F(TextToolScriptTest, AFormulaTakesWhatIsTypedAtTheCaretAndUndoTakesOneCharacter) {
  EXPECT_EQ(Run("command 32825\nclick 3000 5000\n"), "");
  EXPECT_EQ(Tool(), "tool 85 step 1 of 1\n");
  ASSERT_EQ(Page().size(), 1u);
  ASSERT_NE(FormulaAt(0), nullptr);
  EXPECT_EQ(FormulaAt(0)->GetPosition(), (GkPoint{3000, 5000}));

  EXPECT_EQ(Run("type 2x+1\nkey 37\ntype y\n"), "");
  std::string json = Dump();
  EXPECT_NE(json.find("\"position\":[3000,5000],\"numericFormat\":105,"
                      "\"formula\":{\"text\":\"2x+y1\",\"tree\":[\"2\",\"x\",\"+\",\"y\",\"1\"]}"),
            std::string::npos)
      << json;

  // Undo in the editor takes one typed character, and editing goes on.
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_EQ(Tool(), "tool 85 step 1 of 1\n");
  json = Dump();
  EXPECT_NE(json.find("\"text\":\"2x+1\""), std::string::npos) << json;
  // A zoom lays the formula out again; editing goes on where it was.
  EXPECT_EQ(Run("zoom 300\ntype z\nzoom 150\n"), "");
  EXPECT_EQ(Tool(), "tool 85 step 1 of 1\n");
  EXPECT_NE(Dump().find("\"text\":\"2x+z1\""), std::string::npos);

  // Enter is a line break.
  EXPECT_EQ(Run("key 35\nkey 13\ntype 3\n"), "");

  // A click outside ends editing.
  EXPECT_EQ(Run("click 15000 20000\n"), "");
  EXPECT_EQ(Tool(), "tool 1\n");

  // The page's undo then takes the formula with what was typed.
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_TRUE(Page().empty());
  EXPECT_EQ(Run("command 57644\n"), "");
  json = DumpSavedAndReopened();
  EXPECT_NE(json.find("\"text\":\"2x+z1\\u000a3\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"tree\":[\"2\",\"x\",\"+\",\"z\",\"1\",\"\\u000a\",\"3\"]"), std::string::npos) << json;
}

TEST_F(TextToolScriptTest, FormulaElementsAreCopiedAndPastedAtTheCaretAsOneStep) {
  EXPECT_EQ(Run("command 32825\nclick 3000 5000\ntype ab\nkey 37 shift\nkey 37 shift\n"
                "command 57634\nkey 35\ncommand 57637\n"),
            "");
  EXPECT_NE(Dump().find("\"text\":\"abab\""), std::string::npos);
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_NE(Dump().find("\"text\":\"ab\""), std::string::npos);
  // Cut takes the selection away and paste puts it back.
  EXPECT_EQ(Run("key 36 shift\ncommand 57635\n"), "");
  EXPECT_NE(Dump().find("\"formula\":{\"text\":\"\""), std::string::npos);
  EXPECT_EQ(Run("command 57637\ncommand 57637\n"), "");
  EXPECT_NE(Dump().find("\"text\":\"abab\""), std::string::npos);
}

TEST_F(TextToolScriptTest, UndoBeyondTheEditorsStepsEndsEditingAndUndoesThePage) {
  EXPECT_EQ(Run("command 32775\ndrag 1000 1000 4000 1000\n"
                "command 32825\nclick 3000 5000\ntype ab\n"
                "command 57643\ncommand 57643\n"),
            "");
  EXPECT_EQ(Tool(), "tool 85 step 1 of 1\n");
  ASSERT_EQ(Page().size(), 2u);
  // With nothing left to undo in the formula, the page's step goes:
  // editing ends first, so no editor holds the formula it takes away.
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_EQ(Tool(), "tool 1\n");
  EXPECT_EQ(Page().size(), 1u);
  EXPECT_EQ(Run("command 57644\n"), "");
  ASSERT_EQ(Page().size(), 2u);
  EXPECT_EQ(Run("dblclick 3005 5100\n"), "");
  EXPECT_EQ(Tool(), "tool 85 step 1 of 1\n");
}

TEST_F(TextToolScriptTest, TheEditorsWithoutATextToEditReturnToTheSelectionTool) {
  EXPECT_EQ(Run("command 32826\n"), "");
  EXPECT_EQ(Tool(), "tool 1\n");
  EXPECT_EQ(Run("command 32775\ndrag 1000 1000 4000 1000\ncommand 32777\ncommand 57642\ncommand 32826\n"), "");
  EXPECT_EQ(Tool(), "tool 1\n");
}

TEST_F(TextToolScriptTest, VertexNamesGoOutsideEachVertexOfTheClickedPolygon) {
  EXPECT_EQ(Run("command 32801\nclick 2000 2000\nclick 6000 2000\ndblclick 4000 5000\n"
                "command 33000\nclick 10000 10000\n"),
            "");
  EXPECT_EQ(Tool(), "tool 97 step 1 of 1\n");
  ASSERT_EQ(Page().size(), 1u);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "多角形を選択してください。");

  EXPECT_EQ(Run("click 4000 2000\n"), "");
  ASSERT_EQ(Page().size(), 4u);
  const GkPoint vertices[] = {{2000, 2000}, {6000, 2000}, {4000, 5000}};
  const char* names[] = {"A", "B", "C"};
  for (std::size_t i = 0; i < 3; ++i) {
    GmString* name = TextAt(i + 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), names[i]);
    // Its middle lies outside the polygon, beyond its vertex.
    const GkRect b = name->GetBounds();
    const GkPoint middle = b.CenterPoint();
    const GkPoint v = vertices[i];
    const long long outward = (0LL + v.x - 4000) * (middle.x - v.x) + (0LL + v.y - 3000) * (middle.y - v.y);
    EXPECT_GT(outward, 0) << names[i];
  }
  // One step for all three.
  EXPECT_EQ(Run("command 57643\n"), "");
  EXPECT_EQ(Page().size(), 1u);
  DumpSavedAndReopened();
}

}  // namespace

namespace {

TEST(TextToolProgramTest, TheProgramEndsCleanlyWhileATextOrAFormulaIsEdited) {
  EnsureQtApplication<QApplication>();
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ("text-program-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The window goes before the tools: the editor must not reach for it.
  for (const std::string script : {"command 32825\nclick 3000 5000\ntype 2x\ntool\n",
                                   "command 32824\nclick 3000 5000\ntype AB\ntool\n"}) {
    const ProgramRun run = RunProgram(dir, script);
    EXPECT_EQ(run.exitCode, 0) << script << run.err;
    EXPECT_NE(run.out.find("tool 8"), std::string::npos) << run.out;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
