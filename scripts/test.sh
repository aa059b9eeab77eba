#!/usr/bin/env bash
# Sets up, builds and runs every test: the fuzz targets for a bounded time, then
# the whole CTest suite (whose summary closes the output).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
bash scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel
bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900
