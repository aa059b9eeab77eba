#!/usr/bin/env bash
# Sets up, builds and runs every test: the fuzz targets for a bounded time, then
# the whole CTest suite (whose summary closes the output).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
bash scripts/setup.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Some translation units (JSON records, Beast) take well over a gigabyte to compile:
# bound the jobs by memory as well as by cores.
jobs=$(awk -v cores="$(nproc)" '/MemAvailable/ { j = int($2 / 2097152); if (j > cores) j = cores; if (j < 1) j = 1; print j }' /proc/meminfo)
cmake --build "$build" --parallel "$jobs"
# Every name a view uses must exist in the QML modules the build just described.
bash scripts/qmllint.sh "$build"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900
