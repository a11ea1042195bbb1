#pragma once
// Test double: records every message instead of showing it, answers from a
// queue (then with the safe button), and installs itself for its lifetime.

#include <deque>
#include <string>
#include <vector>

#include "platform/GkMessage.h"

class GkRecordingMessageSink final : public GkMessageSink {
 public:
  struct Entry {
    std::string text;  // UTF-8, for readable assertions
    UINT style = 0;
  };

  GkRecordingMessageSink();
  ~GkRecordingMessageSink() override;

  int Show(std::string_view cp932Text, UINT style) override;

  /// The answer the next message gets.
  void QueueAnswer(int answer) { answers_.push_back(answer); }
  const std::vector<Entry>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<Entry> messages_;
  std::deque<int> answers_;
  GkMessageSink* previous_;
};
