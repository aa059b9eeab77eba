#!/usr/bin/env bash
# leaves_nothing.sh [--expect-failure] COMMAND...: runs COMMAND with a temporary directory
# (TMPDIR) of its own, empty, and fails when COMMAND left anything there. Ends with
# COMMAND's own code otherwise; with --expect-failure, COMMAND must fail, and the check
# passes (code 0) when it did and left nothing.
set -u
expect_failure=0
if [[ ${1:-} == --expect-failure ]]; then
  expect_failure=1
  shift
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
# Qt makes its runtime folder in the temporary directory when none is set: not the test's.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime
fi
TMPDIR=$scratch/tmp "$@"
rc=$?
left=$(find "$scratch/tmp" -mindepth 1 -maxdepth 2)
if [[ -n $left ]]; then
  echo "left behind in the temporary directory (exit code $rc):"
  echo "$left"
  exit 1
fi
if ((expect_failure)); then
  if ((rc == 0)); then
    echo "expected a failure, the command passed"
    exit 1
  fi
  echo "failed as expected, nothing left behind"
  exit 0
fi
exit "$rc"
