// A plotted curve evaluates its function at every 0.001 of the graph: the
// compiled program against the tree it was compiled from, on
// f(x) = sin(x²) + 1/x typed as a formula, over 200,001 samples from −100
// to 100. Exactly one sample (x = 0) must fail. bench/compare-numpy.sh sets
// the times beside numpy's.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "AllocationCount.h"
#include "expression/CMExNodes.h"
#include "expression/CMExProgram.h"
#include "formula/CEExpressionBuilding.h"
#include "formula/CEFormulaClasses.h"
#include "formula/CENumericalFormula.h"
#include "formula/CNfCharacter.h"
#include "formula/CNfFraction.h"
#include "formula/CNfFunctions.h"
#include "formula/CNfScripts.h"

namespace {

constexpr int kSamples = 200001;

double Sample(int i) { return -100 + i * 0.001; }

void Type(CEContainer& box, std::initializer_list<int> codes) {
  for (const int code : codes) box.AppendChild(CNfCharacter::Make(code, 105));
}

/// sin(x²) + 1/x: a sine whose box holds x and a superscript 2, a plus, and
/// a fraction 1 over x.
std::unique_ptr<CENumericalFormula> Formula() {
  RegisterFormulaClasses();
  constexpr int kX = 523, kOne = 151, kTwo = 152, kPlus = 180;
  auto formula = std::make_unique<CENumericalFormula>();
  formula->AppendEndMarker(nullptr);
  auto* sine = new CNfSin;
  sine->InitContent(105);
  formula->AppendChild(sine);
  CNfContainer* argument = sine->GetArgument();
  Type(*argument, {kX});
  auto* holder = new CENumericalFormula;
  holder->CreateContentOfClass(CNfUpperFormula::kClassInfo, 105);
  argument->AppendChild(holder);
  Type(*static_cast<CNfUpperFormula*>(holder->GetContent())->GetSuperscript(), {kTwo});
  Type(*formula, {kPlus});
  auto* fraction = new CNfFraction;
  fraction->InitContent(105);
  formula->AppendChild(fraction);
  Type(*fraction->GetNumerator(), {kOne});
  Type(*fraction->GetDenominator(), {kX});
  return formula;
}

struct Compiled {
  CMExTop top;
  CMExProgram program;
  bool ok = false;
  Compiled() {
    ok = CompileExpression(*Formula(), top, false, "x") && program.Compile(top, 'x');
  }
};

Compiled& Function() {
  static Compiled compiled;
  return compiled;
}

/// Sweeps the samples with evaluate(x) → optional value, reporting the
/// failed samples and the allocations of one sweep.
template <typename Evaluate>
void Sweep(benchmark::State& state, Evaluate&& evaluate) {
  if (!Function().ok) {
    state.SkipWithError("the formula did not compile");
    return;
  }
  int failures = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    failures = 0;
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) {
      const std::optional<double> y = evaluate(Sample(i));
      if (y) {
        sum += *y;
      } else {
        ++failures;
      }
    }
    benchmark::DoNotOptimize(sum);
    allocations = AllocationCount() - before;
  }
  if (failures != 1) state.SkipWithError("not exactly one failed sample");
  state.counters["samples"] = kSamples;
  state.counters["failed"] = failures;
  state.counters["allocations"] = static_cast<double>(allocations);
}

void BM_ExpressionProgramSweep(benchmark::State& state) {
  const CMExProgram& program = Function().program;
  Sweep(state, [&program](double x) { return program.Evaluate(x); });
}
BENCHMARK(BM_ExpressionProgramSweep)->Unit(benchmark::kMillisecond);

void BM_ExpressionTreeSweep(benchmark::State& state) {
  CMExTop& top = Function().top;
  Sweep(state, [&top](double x) -> std::optional<double> {
    top.ResetEvaluation();
    if (!top.SetVariableAndEvaluate('x', x)) return std::nullopt;
    return top.GetValue();
  });
}
BENCHMARK(BM_ExpressionTreeSweep)->Unit(benchmark::kMillisecond);

}  // namespace
