/*
 * Routes every message box through one installed sink and turns resource ids into text through one
 * installed string table, both held in file-level pointers. Until a sink is installed, messages go
 * to standard error and the answer is the style's safe button.
 */
#include "platform/GkMessage.h"

#include <cstdio>

#include "platform/GkCp932.h"

namespace {

class StderrSink final : public GkMessageSink {
 public:
  int Show(std::string_view cp932Text, UINT style) override {
    const std::string text = GkCp932::ToUtf8(cp932Text);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kGkProductCaption.size()), kGkProductCaption.data(),
                 text.c_str());
    return GkSafeAnswer(style);
  }
};

StderrSink gStderrSink;
GkMessageSink* gSink = &gStderrSink;
const GkStringTable* gStrings = nullptr;

}  // namespace

GkMessageSink* GkSetMessageSink(GkMessageSink* sink) {
  // The built-in sink is reported as null, so passing the returned value back to GkSetMessageSink
  // restores the default.
  GkMessageSink* previous = gSink == &gStderrSink ? nullptr : gSink;
  gSink = sink ? sink : &gStderrSink;
  return previous;
}

const GkStringTable* GkSetStringTable(const GkStringTable* table) {
  const GkStringTable* previous = gStrings;
  gStrings = table;
  return previous;
}

std::string GkLoadString(UINT id) { return gStrings ? gStrings->Get(id) : std::string(); }

int GkSafeAnswer(UINT style) {
  // Only the button bits decide; icon bits are masked off, so MB_YESNO | MB_ICONQUESTION gives
  // IDNO.
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
      return IDCANCEL;
    case MB_YESNO:
    case MB_YESNODISCARD:
      return IDNO;
    default:
      return IDOK;
  }
}

int ShowMessage(std::string_view cp932Text, UINT style) { return gSink->Show(cp932Text, style); }

int ShowMessageId(UINT id, UINT style) {
  std::string text = GkLoadString(id);
  if (text.empty()) text = std::to_string(id);
  return ShowMessage(text, style);
}
