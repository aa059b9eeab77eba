#!/usr/bin/env bash
# Sets up, builds and runs every test: the fuzz targets for a bounded time, the library's CTest
# suite in the AddressSanitizer/UndefinedBehaviorSanitizer build, then
# the whole suite in the normal build, then the layout of the lines changed since main
# (scripts/format_check.sh). Fails when any of them fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
bash scripts/setup.sh
build=${BUILD_DIR:-build}
sanitize_build=${SANITIZE_BUILD_DIR:-build-asan}
# Full debug info makes the two trees take over 30 GB (every test binary links the library):
# the normal tree goes without it, the sanitizer tree keeps compressed line tables for its
# reports.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake -S . -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -gz -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -gz -DNDEBUG" \
  -DCORVANTA_BUILD_APP=OFF >/dev/null
# (The App's tests are left out here until the AMP ID registration test's TLS double stops
# leaking Qt's TLS objects at exit.)
# Some translation units (JSON records, Beast) take well over a gigabyte to compile:
# bound the jobs by memory as well as by cores.
jobs=$(awk -v cores="$(nproc)" '/MemAvailable/ { j = int($2 / 2097152); if (j > cores) j = cores; if (j < 1) j = 1; print j }' /proc/meminfo)
cmake --build "$build" --parallel "$jobs"
# Every name a view uses must exist in the QML modules the build just described.
bash scripts/qmllint.sh "$build"
FUZZ_BUILD_ONLY=1 bash scripts/fuzz.sh
# The fuzz targets run one at a time, each on one core: the sanitizer tree builds meanwhile on
# the other cores, one job (and its memory) left to the fuzzer.
sanitize_log=$(mktemp)
# (Its own session, so a failed fuzz run can stop the whole build, compilers included.)
setsid cmake --build "$sanitize_build" --parallel "$((jobs > 1 ? jobs - 1 : 1))" >"$sanitize_log" 2>&1 &
sanitize_pid=$!
bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}" || { kill -- -"$sanitize_pid" 2>/dev/null; exit 1; }
if ! wait "$sanitize_pid"; then
  tail -100 "$sanitize_log"
  echo "the sanitizer build failed"
  exit 1
fi
rm -f "$sanitize_log"

sanitized=0
echo "== the suite under AddressSanitizer and UndefinedBehaviorSanitizer"
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$sanitize_build" --output-on-failure --parallel "$(nproc)" --timeout 900 || sanitized=1
echo "== the suite in the normal build"
normal=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900 || normal=1
echo "== the layout of the changed lines"
formatted=0
bash scripts/format_check.sh || formatted=1
if ((sanitized)); then echo "the suite failed in the sanitizer build: see its summary above"; fi
exit $((sanitized | normal | formatted))
