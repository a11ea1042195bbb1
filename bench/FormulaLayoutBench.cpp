// Laying a formula out runs after every key typed into it and whenever a
// page with formulas is opened: school formulas laid out with the fonts
// they are drawn in, built once, the fonts warm. bench/compare-katex.sh sets
// the time per formula against a web typesetter's on the same formulas.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formula/CEFormulaClasses.h"
#include "formula/CENumericalFormula.h"
#include "formula/CESpecialCharacters.h"
#include "formula/CNfCharacter.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfNumericalFormula.h"
#include "formula/qt/CEQtFontMetrics.h"

namespace {

// Builds the formulas of the list (bench/school-formulas.tsv). A formula
// is a row of tokens separated by blanks:
//   code         the formula character of the symbol code
//   code:bytes   a character of a base-face row, such as a parenthesis
//   Class        an element of the class standing in the row (an ornament)
//   Class{ … | … }  a construct held in a formula element, as the editing
//                commands insert one; "|" ends a box, the boxes filled in
//                order (symbol boxes such as "lim" are passed over);
//                Class:kind{ sets the kind of a named construct first.
class FormulaReader {
 public:
  explicit FormulaReader(const std::string& text) {
    std::istringstream in(text);
    for (std::string token; in >> token;) tokens_.push_back(token);
  }

  std::unique_ptr<CENumericalFormula> Read() {
    auto formula = std::make_unique<CENumericalFormula>();
    formula->AppendEndMarker(nullptr);
    if (!Fill(*formula, false) || next_ != tokens_.size()) return nullptr;
    return formula;
  }

 private:
  // Appends elements to row up to the end of the box ("|" or "}" when
  // inBox); false for a token that makes nothing.
  bool Fill(CEContainer& row, bool inBox) {
    while (next_ < tokens_.size()) {
      const std::string& token = tokens_[next_];
      if (token == "|" || token == "}") return inBox;
      ++next_;
      CEPart* element = Element(token);
      if (element == nullptr || !row.InsertBefore(row.GetEndMarker(), element)) {
        delete element;
        return false;
      }
    }
    return !inBox;
  }

  CEPart* Element(const std::string& token) {
    if (token.back() == '{') return Construct(token.substr(0, token.size() - 1));
    if (std::isdigit(static_cast<unsigned char>(token[0]))) {
      const std::size_t colon = token.find(':');
      const std::string bytes = colon == std::string::npos ? std::string() : token.substr(colon + 1);
      return CNfCharacter::Make(std::atoi(token.substr(0, colon).c_str()), kSize, bytes);
    }
    const GkClassInfo* cls = GkClassRegistry::Find(token);
    auto* character = cls != nullptr && cls->create != nullptr ? dynamic_cast<CECharacter*>(cls->create()) : nullptr;
    if (character != nullptr) character->InitSpecial(nullptr);
    return character;
  }

  CEPart* Construct(const std::string& name) {
    const std::size_t colon = name.find(':');
    const GkClassInfo* cls = GkClassRegistry::Find(name.substr(0, colon));
    auto* construct = cls != nullptr && cls->create != nullptr ? dynamic_cast<CNfNumericalFormula*>(cls->create())
                                                               : nullptr;
    if (construct == nullptr) return nullptr;
    if (colon != std::string::npos) {
      const int kind = std::atoi(name.substr(colon + 1).c_str());
      if (auto* named = dynamic_cast<CNfSin*>(construct)) named->SetKind(kind);
      if (auto* counts = dynamic_cast<CNfProbability*>(construct)) counts->SetKind(kind);
    }
    auto holder = std::make_unique<CENumericalFormula>();
    if (!construct->InitContent(kSize) || !holder->SetContent(construct)) {
      if (construct->GetParent() == nullptr) delete construct;
      return nullptr;
    }
    holder->SetContentSize(kSize);
    bool first = true;
    for (CNfContainer* box : construct->GetBoxes()) {
      if (dynamic_cast<CNfSymbol*>(box) != nullptr) continue;
      if (!first && !Take("|")) return nullptr;
      first = false;
      if (!Fill(*box, true)) return nullptr;
    }
    return Take("}") ? holder.release() : nullptr;
  }

  bool Take(const char* token) {
    if (next_ >= tokens_.size() || tokens_[next_] != token) return false;
    ++next_;
    return true;
  }

  static constexpr int kSize = 105;
  std::vector<std::string> tokens_;
  std::size_t next_ = 0;
};

// The formulas of the list that can be built, each from its codes.
std::vector<std::unique_ptr<CENumericalFormula>> SchoolFormulas() {
  std::vector<std::unique_ptr<CENumericalFormula>> formulas;
  std::ifstream list(PLOTWISE_BENCH_DIR "/school-formulas.tsv");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t codes = line.rfind('\t');
    if (codes == std::string::npos || codes + 1 >= line.size()) continue;
    std::unique_ptr<CENumericalFormula> formula = FormulaReader(line.substr(codes + 1)).Read();
    if (formula == nullptr) {
      std::fprintf(stderr, "school-formulas.tsv: cannot build: %s\n", line.c_str());
      std::abort();
    }
    formulas.push_back(std::move(formula));
  }
  return formulas;
}

void BM_FormulaLayoutSchool(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "plotwise_bench";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
  RegisterFormulaClasses();
  CEQtFontMetrics metrics;
  const std::vector<std::unique_ptr<CENumericalFormula>> formulas = SchoolFormulas();
  for (const auto& formula : formulas) formula->Layout(metrics);  // warm
  for (auto _ : state) {
    for (const auto& formula : formulas) formula->Layout(metrics);
    benchmark::DoNotOptimize(formulas.front()->GetGlyphBox());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(formulas.size()));
  state.counters["formulas"] = static_cast<double>(formulas.size());
}
BENCHMARK(BM_FormulaLayoutSchool);

}  // namespace
