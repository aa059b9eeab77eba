#!/usr/bin/env bash
# scripts/screens end to end on the sample script: both layouts give their pictures
# at the program's window sizes, and the scripted events change what they show.
# Usage: screens_smoke.sh <source dir> <build dir> ; exits 77 (skipped) without Xvfb tools.
set -euo pipefail
source=$1 build=$2
command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null || exit 77

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Concurrent xvfb-run calls can race for a display number: one retry.
# (Five minutes a layout: a machine whose cores are shared many times over takes a minute or
# more to show the window.)
bash "$source/scripts/screens" --build "$build" --timeout 300 "$source/tests/app/screens/launch.json" "$out" ||
  bash "$source/scripts/screens" --build "$build" --timeout 300 "$source/tests/app/screens/launch.json" "$out"

python3 - "$out" <<'PY'
import struct, sys
out = sys.argv[1]
def size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", f"{path}: not a PNG"
    return struct.unpack(">II", head[16:24])
failed = False
for layout, expected in (("desktop", (1088, 880)), ("mobile", (400, 800))):
    pictures = {}
    for name in ("loading", "wallet-loaded"):
        path = f"{out}/{layout}/{name}.png"
        got = size(path)
        ok = got == expected
        failed |= not ok
        print(f"{'ok' if ok else 'FAILED'}: {layout}/{name}.png is {got[0]}x{got[1]}")
        pictures[name] = open(path, "rb").read()
    changed = pictures["loading"] != pictures["wallet-loaded"]
    failed |= not changed
    print(f"{'ok' if changed else 'FAILED'}: {layout}: the events between the points change the picture")
sys.exit(1 if failed else 0)
PY
