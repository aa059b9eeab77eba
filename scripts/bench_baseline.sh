#!/usr/bin/env bash
# Builds the per-core speed bench (bench/ct_speed_bench.cpp and bench/ct_cases.h, as they
# are now) against the confidential-transaction library of an earlier commit, so that
# ct_speed_bench can time "before" and "now" in one run on the same core:
#
#   bash scripts/bench_baseline.sh [commit] [build dir]     (default: d4164ab, build)
#   build/bench/ct_speed_bench                               (finds the result itself)
#
# The earlier tree is exported with git archive into <build dir>/bench-baseline/src and
# only the bench target is built (at most 4 jobs).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
commit=${1:-d4164ab}
build=$(realpath -m "${2:-$here/build}")
work="$build/bench-baseline"

rm -rf "$work/src"
mkdir -p "$work/src" "$work/bin"
git -C "$here" archive "$commit" | tar -x -C "$work/src"
# Today's bench source over the earlier library; it uses only interfaces both have.
cp "$here/bench/ct_speed_bench.cpp" "$here/bench/ct_cases.h" "$here/bench/ct_speed.cmake" "$work/src/bench/"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTA_BUILD_APP=OFF \
  "${launcher[@]}" > "$work/configure.log"
cmake --build "$work/build" --parallel 4 --target ct_speed_bench
cp "$work/build/bench/ct_speed_bench" "$work/bin/ct_speed_bench"
echo "baseline ($commit): $work/bin/ct_speed_bench"
