/*
 * Records each message, converted to UTF-8, with its style, then answers from the front of the
 * queue, or with GkSafeAnswer for that style once the queue is empty.
 */
#include "platform/testing/GkRecordingMessageSink.h"

#include "platform/GkCp932.h"

GkRecordingMessageSink::GkRecordingMessageSink() : previous_(GkSetMessageSink(this)) {}

GkRecordingMessageSink::~GkRecordingMessageSink() { GkSetMessageSink(previous_); }

int GkRecordingMessageSink::Show(std::string_view cp932Text, UINT style) {
  messages_.push_back({GkCp932::ToUtf8(cp932Text), style});
  if (answers_.empty()) return GkSafeAnswer(style);
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}
