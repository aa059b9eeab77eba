#!/usr/bin/env bash
# The program under Xvfb: window sizes of both layouts, and the stored placement
# restored. Usage: xvfb_smoke.sh <App> ; exits 77 (skipped) without Xvfb tools.
set -euo pipefail
app=$1
command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null || exit 77

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# (The program's local socket goes in TMPDIR: in the work folder, it goes with it.)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
mkdir -p "$XDG_CONFIG_HOME/Corvanta" "$XDG_RUNTIME_DIR" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Prints "x y width height" of the program's window once it is the expected one, or the last
# seen after five minutes (a machine whose cores are shared many times over takes a minute
# or more to show it); retried because concurrent xvfb-run calls can race for a display number.
# (Qt names, maps, sizes and places the window in steps: on a busy machine a first look
# catches one of the steps between.)
geometry() {  # expected [App arguments]
  local out=""
  for _ in 1 2 3; do
    out=$(geometry_once "$@" 2>/dev/null || true)
    [ -n "$out" ] && [ "$out" != "   " ] && break
    sleep 1
  done
  echo "$out"
}

geometry_once() {
  local expected=$1
  shift
  xvfb-run -a -n "$((100 + RANDOM % 3000))" -s "-screen 0 1920x1080x24" bash -c '
    expected=$1 app=$2
    shift 2
    "$app" "${@}" >/dev/null 2>&1 & pid=$!
    seen=""
    until=$((SECONDS + 300))
    while ((SECONDS < until)); do
      info=$(xwininfo -name Corvanta 2>/dev/null) &&
        seen=$(echo "$info" | awk "/Absolute upper-left X/{x=\$4} /Absolute upper-left Y/{y=\$4} /Width:/{w=\$2} /Height:/{h=\$2} END{print x, y, w, h}")
      [ "$seen" = "$expected" ] && break
      kill -0 $pid 2>/dev/null || break
      sleep 0.1
    done
    kill $pid 2>/dev/null; wait $pid 2>/dev/null || true
    echo "$seen"
  ' bash "$expected" "$app" "$@"
}

# The local network (code 4): a client library next to the program only talks to loopback.
printf '[General]\nenv=4\n' > "$XDG_CONFIG_HOME/Corvanta/Corvanta.conf"

fail=0
check() {  # name expected actual
  if [ "$2" = "$3" ]; then echo "ok: $1 ($3)"; else echo "FAILED: $1: expected $2, got $3"; fail=1; fi
}

check "desktop window, centred" "416 100 1088 880" "$(geometry "416 100 1088 880")"
check "phone window" "760 140 400 800" "$(geometry "760 140 400 800" --mobileMode)"
printf '[General]\nenv=4\ndesktop_window_geometry="{\\"left\\":100.0,\\"top\\":60.0,\\"width\\":1200.0,\\"height\\":700.0,\\"maximized\\":false,\\"displayId\\":null}"\n' \
  > "$XDG_CONFIG_HOME/Corvanta/Corvanta.conf"
check "stored placement restored" "100 60 1200 700" "$(geometry "100 60 1200 700")"
exit $fail
