#!/bin/sh
# The compiled expression program and the tree against numpy on the same
# 200,001 samples of sin(x²) + 1/x, in milliseconds per sweep. Run on a
# Release build:
#
#   cmake --build build/release --target plotwise_bench
#   bench/compare-numpy.sh build/release
set -eu

build=${1:?usage: compare-numpy.sh BUILD_DIR}
here=$(dirname "$0")

ours=$("$build/bench/plotwise_bench" --benchmark_filter='BM_Expression(Program|Tree)Sweep' \
         --benchmark_format=json --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
theirs=$(/usr/bin/python3 "$here/numpy_reference.py")

/usr/bin/python3 - "$ours" "$theirs" <<'PY'
import json
import sys

ours = json.loads(sys.argv[1])
theirs = json.loads(sys.argv[2])
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def median(name):
    for b in ours["benchmarks"]:
        if b["run_name"] == name and b.get("aggregate_name") == "median":
            if b.get("error_occurred"):
                sys.exit(f"{name}: {b.get('error_message')}")
            return b["real_time"] * scale[b["time_unit"]], int(b.get("failed", -1))
    sys.exit(f"{name}: no result")


program, program_failed = median("BM_ExpressionProgramSweep")
tree, tree_failed = median("BM_ExpressionTreeSweep")
plain, ruled = theirs["plain_ms"], theirs["ruled_ms"]
print(f"program:                 {program:8.2f} ms  ({program_failed} failed sample)")
print(f"tree:                    {tree:8.2f} ms  ({tree_failed} failed sample)")
print(f"numpy {theirs['numpy_version']} plain:      {plain:8.2f} ms")
print(f"numpy with the rules:    {ruled:8.2f} ms  ({theirs['ruled_failed']} failed sample)")
print(f"program / numpy rules:   {program / ruled:8.3f}  (target at most 0.5)")
print(f"program / numpy plain:   {program / plain:8.3f}")
print(f"tree / program:          {tree / program:8.3f}")
PY
