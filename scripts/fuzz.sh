#!/usr/bin/env bash
# Builds every fuzz target with clang's libFuzzer (plus ASan/UBSan) and runs each
# for a bounded time: scripts/fuzz.sh [seconds-per-target, default 20]. With FUZZ_BUILD_ONLY=1 it
# only builds them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-20}
build=${FUZZ_BUILD_DIR:-$here/build-fuzz}

cmake -S "$here" -B "$build" -G Ninja -DCORVANTA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 >/dev/null
jobs=$(awk -v cores="$(nproc)" '/MemAvailable/ { j = int($2 / 2097152); if (j > cores) j = cores; if (j < 1) j = 1; print j }' /proc/meminfo)
cmake --build "$build" --parallel "$jobs" --target fuzz_targets
[ "${FUZZ_BUILD_ONLY:-0}" = 1 ] && exit 0
shopt -s nullglob
targets=("$build"/tests/fuzz/*_fuzz)
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  corpus="$here/tests/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  # An input gets a minute: the sanitizer tree compiles on the other cores meanwhile.
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=60 -print_final_stats=0 "$work" \
    > "$work.log" 2>&1 || { tail -50 "$work.log"; echo "fuzz target $name failed"; exit 1; }
  tail -1 "$work.log"
  rm -rf "$work" "$work.log"
done
echo "${#targets[@]} fuzz targets ran without a crash"
