/*
 * Turns the gesture verbs of a script line into calls on the script window, and turns zoom into a
 * menu command. Run matches the verb and checks the whole argument first, returning the usage text
 * on any mistake. Only after that does it require a window. An unknown verb yields nullopt, and a
 * problem comes back as text.
 */
#include "app/ScriptGestures.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/ScriptWindow.h"
#include "controllers/GcCommandTable.h"

namespace {

/// A key-down repeated more often than this is a mistake in the script.
constexpr int kMaxRepeat = 1000;
/// The longest a script waits in one line, in milliseconds.
constexpr int kMaxWait = 60000;

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::optional<int> Number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Signs are accepted here; each caller applies its own range.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

/// "shift", "ctrl", "alt" or a "+"-joined combination.
std::optional<unsigned> Modifiers(const std::string& word) {
  unsigned modifiers = 0;
  std::size_t start = 0;
  // Every "+"-separated part must be a known name. "shift+ctrl" sets both bits, while "", "shift+"
  // and "shift++ctrl" fail on their empty part. A repeated name just sets its bit again.
  while (start <= word.size()) {
    const std::size_t plus = word.find('+', start);
    const std::string name = word.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
    if (name == "shift") {
      modifiers |= ScriptWindow::kShift;
    } else if (name == "ctrl") {
      modifiers |= ScriptWindow::kCtrl;
    } else if (name == "alt") {
      modifiers |= ScriptWindow::kAlt;
    } else {
      return std::nullopt;
    }
    if (plus == std::string::npos) break;
    start = plus + 1;
  }
  return modifiers;
}

/// Reads count page coordinates and then, optionally, the keys held.
bool ReadPoints(const std::vector<std::string>& words, std::size_t count, std::vector<GkPoint>& points,
                unsigned& modifiers) {
  // The words must be exactly 2*count numbers, or one more for MODS. For example, drag with five
  // words reads two points and a modifier word.
  if (words.size() != 2 * count && words.size() != 2 * count + 1) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const auto x = Number(words[2 * i]);
    const auto y = Number(words[2 * i + 1]);
    if (!x || !y) return false;
    points.push_back({*x, *y});
  }
  modifiers = 0;
  if (words.size() == 2 * count + 1) {
    const auto held = Modifiers(words.back());
    if (!held) return false;
    modifiers = *held;
  }
  return true;
}

}  // namespace

std::optional<std::string> ScriptGestures::Run(const std::string& verb, const std::string& argument) {
  const std::vector<std::string> words = Words(argument);

  if (verb == "zoom") {
    // No words means 150, and one word must be a number. More words give no percent, so the loop
    // finds nothing and the usage is returned.
    const std::optional<int> percent = words.empty() ? 150 : words.size() == 1 ? Number(words[0]) : std::nullopt;
    for (const GcZoomCommand& step : GcZoomCommands()) {
      // A step matches when its factor times 100 rounds to the percent, so a factor of 1.5 answers
      // "zoom 150".
      if (percent && std::lround(step.factor * 100) == *percent) return runCommand_(step.id);
    }
    return std::string("zoom takes 30, 50, 100, 150, 200, 300, 400 or 500");
  }

  struct Pointer {
    const char* verb;
    std::size_t points;
    const char* usage;
  };
  // Each entry gives the verb, how many points it reads and its usage text.
  static constexpr Pointer kPointerVerbs[] = {
      {"click", 1, "click needs X Y [MODS]"},
      {"dblclick", 1, "dblclick needs X Y [MODS]"},
      {"drag", 2, "drag needs X1 Y1 X2 Y2 [MODS]"},
      {"move", 1, "move needs X Y"},
  };
  for (const Pointer& pointer : kPointerVerbs) {
    if (verb != pointer.verb) continue;
    std::vector<GkPoint> points;
    unsigned modifiers = 0;
    // move takes no MODS, so it needs exactly two words even though ReadPoints would accept three.
    if (!ReadPoints(words, pointer.points, points, modifiers) || (verb == "move" && words.size() != 2)) {
      return std::string(pointer.usage);
    }
    if (window_ == nullptr) return verb + " needs the page window";
    if (verb == "click") window_->Click(points[0], modifiers);
    if (verb == "dblclick") window_->DoubleClick(points[0], modifiers);
    if (verb == "drag") window_->Drag(points[0], points[1], modifiers);
    if (verb == "move") window_->Move(points[0]);
    return std::string();
  }

  if (verb == "hold") {
    const std::string usage = "hold needs X Y MS [MODS], MS 0 to 60000";
    if (words.size() != 3 && words.size() != 4) return usage;
    const std::optional<int> milliseconds = Number(words[2]);
    // MS sits between the point and MODS, so the point words and the optional MODS are gathered
    // into a list of their own for ReadPoints.
    std::vector<std::string> pointWords{words[0], words[1]};
    if (words.size() == 4) pointWords.push_back(words[3]);
    std::vector<GkPoint> points;
    unsigned modifiers = 0;
    if (!milliseconds || *milliseconds < 0 || *milliseconds > kMaxWait || !ReadPoints(pointWords, 1, points, modifiers)) {
      return usage;
    }
    if (window_ == nullptr) return std::string("hold needs the page window");
    window_->Hold(points[0], *milliseconds, modifiers);
    return std::string();
  }

  if (verb == "key") {
    const std::string usage = "key needs CODE [MODS] [REPEAT]";
    if (words.empty() || words.size() > 3) return usage;
    const std::optional<int> code = Number(words[0]);
    // Codes must run from 1 to 255.
    if (!code || *code <= 0 || *code > 0xFF) return usage;
    unsigned modifiers = 0;
    int repeat = 1;
    // A number counts as REPEAT only as the last word, and MODS only as the second word. So "key
    // 13 shift 3" and "key 13 5" parse, but "key 13 3 shift" fails.
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (const auto count = Number(words[i]); count && i == words.size() - 1) {
        if (*count < 1 || *count > kMaxRepeat) return std::string("key repeats 1 to 1000 times");
        repeat = *count;
      } else if (const auto held = Modifiers(words[i]); held && i == 1) {
        modifiers = *held;
      } else {
        return usage;
      }
    }
    if (window_ == nullptr) return std::string("key needs the page window");
    // Key returns false when the window knows no key with this code.
    if (!window_->Key(static_cast<UINT>(*code), modifiers, repeat)) return "no key has the code " + words[0];
    return std::string();
  }

  if (verb == "type") {
    // The whole argument, inner blanks included, is passed to the window as the text.
    if (argument.empty()) return std::string("type needs text");
    if (window_ == nullptr) return std::string("type needs the page window");
    window_->Type(argument);
    return std::string();
  }

  if (verb == "wait") {
    // Exactly one word is accepted; any other count gives no value and the usage message.
    const std::optional<int> milliseconds = words.size() == 1 ? Number(words[0]) : std::nullopt;
    if (!milliseconds || *milliseconds < 0 || *milliseconds > kMaxWait) {
      return std::string("wait needs milliseconds, 0 to 60000");
    }
    if (window_ == nullptr) return std::string("wait needs the page window");
    window_->Wait(*milliseconds);
    return std::string();
  }

  if (verb == "grab") {
    if (argument.empty()) return std::string("grab needs a file");
    if (window_ == nullptr) return std::string("grab needs the page window");
    // Grab reports whether the picture could be written.
    return window_->Grab(argument) ? std::string() : "cannot write " + argument;
  }
  return std::nullopt;
}
