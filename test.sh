#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on)
# and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/test
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Debug \
  -DPLOTWISE_SANITIZE=ON \
  -DPLOTWISE_BUILD_TESTS=ON \
  -DPLOTWISE_BUILD_BENCH=ON >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
