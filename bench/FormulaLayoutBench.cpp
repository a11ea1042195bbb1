// Laying a formula out runs after every key typed into it and whenever a
// page with formulas is opened: school formulas laid out with the fonts
// they are drawn in, built once, the fonts warm. bench/compare-katex.sh sets
// the time per formula against a web typesetter's on the same formulas.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formula/CEFormulaClasses.h"
#include "formula/CENumericalFormula.h"
#include "formula/CNfCharacter.h"
#include "formula/qt/CEQtFontMetrics.h"

namespace {

// A formula of the list (bench/school-formulas.tsv): its symbol codes, each
// "code" or "code:bytes" for a character of a base-face row.
std::unique_ptr<CENumericalFormula> Build(const std::string& codes) {
  auto formula = std::make_unique<CENumericalFormula>();
  formula->AppendEndMarker(nullptr);
  std::istringstream tokens(codes);
  for (std::string token; tokens >> token;) {
    const std::size_t colon = token.find(':');
    const int code = std::atoi(token.substr(0, colon).c_str());
    const std::string bytes = colon == std::string::npos ? std::string() : token.substr(colon + 1);
    formula->AppendChild(CNfCharacter::Make(code, 105, bytes));
  }
  return formula;
}

// The formulas of the list that can be built, each from its codes.
std::vector<std::unique_ptr<CENumericalFormula>> SchoolFormulas() {
  std::vector<std::unique_ptr<CENumericalFormula>> formulas;
  std::ifstream list(PLOTWISE_BENCH_DIR "/school-formulas.tsv");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t codes = line.rfind('\t');
    if (codes == std::string::npos || codes + 1 >= line.size()) continue;
    formulas.push_back(Build(line.substr(codes + 1)));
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
