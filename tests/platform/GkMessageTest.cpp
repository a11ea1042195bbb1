/*
 * Tests ShowMessage and ShowMessageId, which pass CP932 message text and an MB_ style to the
 * installed message sink and return its answer. GkRecordingMessageSink is installed while it
 * lives. It records each message as UTF-8 with its style, answers from a queue, and puts the
 * previous sink back when destroyed.
 */
#include "platform/GkMessage.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/GkCp932.h"
#include "platform/testing/GkRecordingMessageSink.h"

namespace {

// A string table backed by a map that returns an empty string for any id it lacks, so the fallback
// for a missing resource can be exercised.
class MapTable final : public GkStringTable {
 public:
  std::string Get(UINT id) const override {
    const auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
  }
  std::map<UINT, std::string> texts;
};

TEST(ShowMessage, ReachesTheInstalledSinkAsText) {
  GkRecordingMessageSink sink;
  // The queued answer is returned for the next question in place of a user's click.
  sink.QueueAnswer(IDYES);
  const std::string text = GkCp932::FromUtf8("このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります").bytes;
  EXPECT_EQ(ShowMessage(text, MB_YESNO | MB_ICONQUESTION), IDYES);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].text, "このﾌｧｲﾙはﾌｫｰﾏｯﾄが異なります");
  EXPECT_EQ(sink.Messages()[0].style, MB_YESNO | MB_ICONQUESTION);
}

TEST(ShowMessage, UnansweredQuestionsGetTheButtonThatDestroysNothing) {
  GkRecordingMessageSink sink;
  // With no queued answer each button set gets the choice that does not go ahead: OK when it is
  // the only button, Cancel where Cancel is offered, and otherwise No.
  EXPECT_EQ(ShowMessage("a", MB_OK), IDOK);
  EXPECT_EQ(ShowMessage("b", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(ShowMessage("c", MB_YESNO), IDNO);
  EXPECT_EQ(ShowMessage("d", MB_YESNOCANCEL | MB_ICONEXCLAMATION), IDCANCEL);
}

TEST(ShowMessageId, LooksUpTheStringResource) {
  GkRecordingMessageSink sink;
  MapTable table;
  table.texts[100] = GkCp932::FromUtf8("初期化に失敗しました。").bytes;
  // GkSetStringTable returns the table it replaces. Putting that table back keeps this one, which
  // dies with the test, out of later tests.
  const GkStringTable* previous = GkSetStringTable(&table);
  ShowMessageId(100);
  ShowMessageId(4242);  // no such resource: the number shows instead of an empty box
  GkSetStringTable(previous);
  ASSERT_EQ(sink.Messages().size(), 2u);
  EXPECT_EQ(sink.Messages()[0].text, "初期化に失敗しました。");
  EXPECT_EQ(sink.Messages()[1].text, "4242");
}

TEST(ShowMessage, RecordingSinkRestoresThePreviousSink) {
  GkRecordingMessageSink outer;
  {
    GkRecordingMessageSink inner;
    // Only the inner sink is installed here, so this message must not reach the outer one.
    ShowMessage("inner");
  }
  // Once the inner sink is destroyed the outer one is installed again and receives this message.
  ShowMessage("outer");
  ASSERT_EQ(outer.Messages().size(), 1u);
  EXPECT_EQ(outer.Messages()[0].text, "outer");
}

}  // namespace
