#!/usr/bin/env bash
# Sets up, builds and runs every test: the fuzz targets for a bounded time, the whole CTest
# suite (the App's included) in the AddressSanitizer/UndefinedBehaviorSanitizer build, then
# the whole suite in the normal build, then the layout of the lines changed since main
# (scripts/format_check.sh). Fails when any of them fails.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
bash scripts/setup.sh
build=${BUILD_DIR:-build}
sanitize_build=${SANITIZE_BUILD_DIR:-build-asan}
# The three trees (normal, sanitizer, fuzz) build at the same time, every compile and link
# through scripts/slot: together they run no more jobs than the memory allows (some
# translation units, JSON records and Beast, take well over a gigabyte; instrumented links
# too), and a tree whose build has gone narrow (links, the fuzz targets' few units) leaves its
# cores to the others instead of idling them. A job is counted at 1.5 GB: on a 16-core, 24 GB
# machine the jobs running at once in a whole run took 0.6 GB each in the median (1.3 GB at
# most, while the sanitizer tree linked its tests), the largest one 2.5 GB.
jobs=$(awk -v cores="$(nproc)" '/MemAvailable/ { j = int($2 / 1572864); if (j > cores) j = cores; if (j < 1) j = 1; print j }' /proc/meminfo)
export CORVANTA_SLOTS=$jobs
CORVANTA_SLOT_DIR=$(mktemp -d)
export CORVANTA_SLOT_DIR
launcher="$here/scripts/slot${CMAKE_CXX_COMPILER_LAUNCHER:+;$CMAKE_CXX_COMPILER_LAUNCHER}"
c_launcher="$here/scripts/slot${CMAKE_C_COMPILER_LAUNCHER:+;$CMAKE_C_COMPILER_LAUNCHER}"
# (A launcher turns the precompiled headers off by default, for ccache's sake: they stay on.)
launch=(-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$c_launcher"
  -DCMAKE_CXX_LINKER_LAUNCHER="$here/scripts/slot" -DCORVANTA_PCH=ON)
# Full debug info makes the two trees take over 30 GB (every test binary links the library):
# the normal tree goes without it, the sanitizer tree keeps compressed line tables for its
# reports.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launch[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake -S . -B "$sanitize_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_SANITIZE=ON "${launch[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -gz -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -gz -DNDEBUG" >/dev/null
builds=()
stop_builds() {
  local pid
  for pid in "${builds[@]}"; do kill -- -"$pid" 2>/dev/null || true; done
  rm -rf "$CORVANTA_SLOT_DIR"
}
trap stop_builds EXIT
# Each in its own session, so a failure can stop a whole build, compilers included.
sanitize_log=$(mktemp)
setsid cmake --build "$sanitize_build" --parallel "$(nproc)" >"$sanitize_log" 2>&1 &
sanitize_pid=$!
builds+=("$sanitize_pid")
# The fuzz targets then run one at a time, each on one core, while the other trees still build.
fuzz_log=$(mktemp)
CMAKE_CXX_COMPILER_LAUNCHER="$launcher" CMAKE_C_COMPILER_LAUNCHER="$c_launcher" \
  setsid bash scripts/fuzz.sh "${FUZZ_SECONDS:-15}" >"$fuzz_log" 2>&1 &
fuzz_pid=$!
builds+=("$fuzz_pid")
cmake --build "$build" --parallel "$(nproc)"
# Every name a view uses must exist in the QML modules the build just described.
bash scripts/qmllint.sh "$build"
if ! wait "$fuzz_pid"; then
  tail -100 "$fuzz_log"
  echo "fuzzing failed"
  exit 1
fi
grep -E '^(fuzzing|[0-9]+ fuzz targets)' "$fuzz_log" || true
rm -f "$fuzz_log"
if ! wait "$sanitize_pid"; then
  tail -100 "$sanitize_log"
  echo "the sanitizer build failed"
  exit 1
fi
builds=()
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
