#!/bin/sh
# Our formula layout against a web typesetter on the same school formulas,
# in microseconds per formula.
#
#   npm install --prefix build/katex katex@0.16.47
#   cmake --build build/release --target plotwise_bench
#   bench/compare-katex.sh build/release
set -eu

build=${1:?usage: compare-katex.sh BUILD_DIR [KATEX_PREFIX]}
prefix=${2:-build/katex}
here=$(dirname "$0")

ours=$("$build/bench/plotwise_bench" --benchmark_filter=BM_FormulaLayoutSchool --benchmark_format=json \
         --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
theirs=$(node "$here/katex-school.js" "$prefix/node_modules/katex")

node -e '
const ours = JSON.parse(process.argv[1]);
const theirs = JSON.parse(process.argv[2]);
const median = ours.benchmarks.find((b) => b.aggregate_name === "median");
const count = median.formulas;
const perFormula = (median.real_time * (median.time_unit === "ns" ? 1e-3 : median.time_unit === "us" ? 1 : 1e3)) / count;
const fixed = (v) => v.toFixed(2);
console.log(`formulas laid out:       ${count} (of ${theirs.allCount})`);
console.log(`plotwise layout:         ${fixed(perFormula)} us per formula`);
console.log(`KaTeX renderToString:    ${fixed(theirs.subset)} us per formula (the same ${theirs.subsetCount})`);
console.log(`KaTeX, all ${theirs.allCount}:            ${fixed(theirs.all)} us per formula`);
console.log(`ratio plotwise / KaTeX:  ${(perFormula / theirs.subset).toFixed(3)}`);
' "$ours" "$theirs"
