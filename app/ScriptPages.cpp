/*
 * Runs the script verbs that act on edit pages. property sets a field or check box on a numbered
 * page. press pushes a button and runs the command it yields through the given runner. Each
 * returns the problem as text, empty on success, and nullopt for any other verb.
 */
#include "app/ScriptPages.h"

#include <charconv>
#include <sstream>

#include "controllers/GcEditPages.h"

namespace {

bool ParseInt(const std::string& word, int& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

std::string PropertyLine(const std::string& argument) {
  std::istringstream words(argument);
  std::string pageWord, idWord, value;
  words >> pageWord >> idWord;
  // The value is the rest of the line after the blanks, so it may itself contain blanks.
  std::getline(words >> std::ws, value);
  int number = 0, id = 0;
  if (!ParseInt(pageWord, number) || !ParseInt(idWord, id) || value.empty()) return "property needs PAGE ID VALUE";
  GcEditPage* page = GcEditPages::Get().Find(number);
  if (page == nullptr) return "no page " + pageWord;
  const std::optional<GcEditPage::Control> kind = page->KindOf(id);
  // Buttons are pressed rather than set, so here they count as no field.
  if (!kind || *kind == GcEditPage::Control::kButton) return "page " + pageWord + " has no field " + idWord;
  if (!page->IsEnabled(id)) return "control " + idWord + " is disabled";
  // A check box takes only "0" or "1"; every other field kind takes the text as written.
  if (*kind == GcEditPage::Control::kCheckBox) {
    if (value != "0" && value != "1") return "a check box takes 0 or 1";
    page->SetCheck(id, value == "1");
  } else {
    page->SetFieldText(id, value);
  }
  return {};
}

std::string PressLine(const std::string& argument, const ScriptGestures::CommandRunner& runCommand) {
  int id = 0;
  if (!ParseInt(argument, id)) return "press needs a button number";
  GcEditPage* page = GcEditPages::Get().FindButton(id);
  if (page == nullptr) return "no page has a button " + argument;
  // Press yields no command when the button is disabled. Otherwise the command's own result
  // becomes the line's result.
  const std::optional<UINT> command = page->Press(id);
  if (!command) return "button " + argument + " is disabled";
  return runCommand(*command);
}

}  // namespace

std::optional<std::string> RunScriptPageLine(const std::string& verb, const std::string& argument,
                                             const ScriptGestures::CommandRunner& runCommand) {
  if (verb == "property") return PropertyLine(argument);
  if (verb == "press") return PressLine(argument, runCommand);
  return std::nullopt;
}
