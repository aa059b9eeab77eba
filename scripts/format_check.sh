#!/usr/bin/env bash
# Checks the layout (.clang-format) of the C++ lines this branch changed since it left main:
# only changed lines, so older code is not held to it until someone edits it. Prints what
# clang-format would change and fails when it would change anything. Skipped, with a note,
# when clang-format 16 (the version of the build's clang, and the first that lays out
# requires-clauses as the code does) or main is not there. FORMAT_BASE names another base.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
if ! command -v clang-format-16 >/dev/null || ! command -v git-clang-format-16 >/dev/null; then
  echo "format check skipped: clang-format-16 is not installed"
  exit 0
fi
base_ref=${FORMAT_BASE:-main}
if ! base=$(git merge-base HEAD "$base_ref" 2>/dev/null); then
  echo "format check skipped: no merge base with $base_ref"
  exit 0
fi
diff=$(git-clang-format-16 --binary clang-format-16 --diff --extensions cpp,h,hpp,cc "$base" HEAD 2>&1) || true
case "$diff" in
  "" | *"no modified files to format"* | *"did not modify any files"*)
    echo "format check: the changed lines follow .clang-format"
    exit 0
    ;;
esac
printf '%s\n' "$diff"
echo "format check: the lines above differ from .clang-format (git-clang-format-16 --binary clang-format-16 $base applies it)"
exit 1
