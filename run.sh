#!/usr/bin/env bash
# Installs what is missing, builds the optimised editor and starts it;
# arguments go to the program (for example a file to open, or --version).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DPLOTWISE_BUILD_TESTS=OFF \
  -DPLOTWISE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target plotwise

exec "$build/ui/plotwise" "$@"
