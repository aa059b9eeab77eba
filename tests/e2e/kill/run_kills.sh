#!/usr/bin/env bash
# Kills the library's process COUNT times inside each moment (a send, an instant swap, a
# settings change) and checks the wallet after every restart; prints the figures of each.
#   bash tests/e2e/kill/run_kills.sh [COUNT] [BUILD_DIR] [send|swap|settings ...]
# COUNT defaults to 300 (CTest runs a few), BUILD_DIR to build. The moments run side by
# side, each with doubles of its own; give the run a network namespace of its own when
# other suites share the machine.
set -euo pipefail
count=${1:-300}
build=${2:-build}
shift $(( $# > 2 ? 2 : $# ))
moments=("$@")
[[ ${#moments[@]} -gt 0 ]] || moments=(send swap settings)
binary="$build/tests/e2e/kill/client_kill_ffi_test"
[[ -x $binary ]] || { echo "no $binary: build the tree first" >&2; exit 2; }
declare -A filter=([send]=KillDuring.SendLosesNothingAndSpendsNothingTwice
                   [swap]=KillDuring.InstantSwapLosesNothingAndSpendsNothingTwice
                   [settings]=KillDuring.SettingsChangeLeavesTheOldOrTheNewFileWhole)
logs=$(mktemp -d)
pids=()
for m in "${moments[@]}"; do
  [[ -n ${filter[$m]:-} ]] || { echo "unknown moment: $m" >&2; exit 2; }
  CORVANTA_KILLS=$count "$binary" --gtest_filter="${filter[$m]}" >"$logs/$m.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  m=${moments[$i]}
  grep -h "KILL FIGURES" "$logs/$m.log" || echo "$m: no figures (see $logs/$m.log)"
  grep -h "Failure\|error:" -A2 "$logs/$m.log" | head -40 || true
done
echo "logs: $logs"
exit $status
