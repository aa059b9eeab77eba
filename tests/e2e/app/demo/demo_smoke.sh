#!/usr/bin/env bash
# scripts/demo end to end under Xvfb: the demo network (its Electrum, payjoin, PIN-server
# and Jade doubles) and App over the tree's real library. The program starts on the demo
# Jade's wallet (stored as after its import, so nothing has to be typed), the console
# funds it ("fund") and mines ("mine"), and the home page shows the balances: read from
# the window's accessibility tree, the texts a user sees. "quit" then ends the program
# and the network. With CORVANTA_KIT_SHOTS set, the funded home page is saved there.
#
#   demo_smoke.sh <source dir> <build dir>
# Exits 77 (skipped) without xvfb-run, dbus-run-session, the AT-SPI bus or python3's
# GObject bindings.
set -euo pipefail

if [ "${1:-}" = "--inner" ]; then
  shift
  source=$1 work=$2 build=$3
  log=$work/demo.log
  fail() { echo "FAILED: $*"; echo "--- the demo's output:"; cat "$log"; exit 1; }
  # Waits up to $1 seconds for a line matching $2 in the demo's output.
  await() {
    local until=$((SECONDS + $1))
    until grep -q -- "$2" "$log"; do
      [ $SECONDS -lt $until ] || return 1
      kill -0 "$demo" 2>/dev/null || return 1
      sleep 0.2
    done
  }
  mkfifo "$work/console"
  # Open for reading and writing: neither side waits for the other to open it.
  exec 3<>"$work/console"
  bash "$source/scripts/demo" --build "$work/build" <&3 >"$log" 2>&1 &
  demo=$!
  trap 'kill $demo 2>/dev/null || true' EXIT

  await 90 "An outside address to send to:" || fail "the demo network did not start"
  echo "ok: the demo network started"
  until=$((SECONDS + 60))
  until [ -s "$work/bus" ]; do
    [ $SECONDS -lt $until ] || fail "App did not start"
    sleep 0.2
  done
  echo fund >&3
  await 60 "^funded " || fail "fund did not fund"
  echo mine >&3
  await 60 "^mined " || fail "mine did not mine"
  echo "ok: the console funded the wallet and mined"

  # The home page's asset tiles: 1.5 L-BTC and 100 USDt, as the console funded them.
  /usr/bin/python3 "$source/tests/e2e/app/demo/a11y_texts.py" "$(cat "$work/bus")" 180 "1.50000000" "100.00000000" ||
    fail "the home page does not show the funded balances"
  echo "ok: the home page shows the balances"
  if [ -n "${CORVANTA_KIT_SHOTS:-}" ] && [ -x "$build/tests/app/app_x11_screenshot" ]; then
    wid=$(xwininfo -name Corvanta | awk '/Window id:/ {print $4}')
    sleep 1
    "$build/tests/app/app_x11_screenshot" "$CORVANTA_KIT_SHOTS/demo_home_funded.png" "$wid" || true
  fi

  # The doubles' ports, from the console's header: "(Electrum N, payjoin N, PIN server N, Jade N)".
  ports=$(sed -n 's/^Corvanta demo network on .*(Electrum \([0-9]*\), payjoin \([0-9]*\), PIN server \([0-9]*\), Jade \([0-9]*\)).*/\1 \2 \3 \4/p' "$log")
  [ "$(echo "$ports" | wc -w)" = 4 ] || fail "the console does not name the four doubles' ports"
  echo quit >&3
  until=$((SECONDS + 120))
  while ((SECONDS < until)); do
    kill -0 "$demo" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$demo" 2>/dev/null && fail "quit did not end the demo"
  wait "$demo" || fail "the demo ended with status $?"
  xwininfo -name Corvanta >/dev/null 2>&1 && fail "the program's window stayed"
  # Each double stops with the program: its port no longer answers.
  for port in $ports; do
    until=$((SECONDS + 60))
    while ((SECONDS < until)); do
      (exec 9<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || continue 2
      sleep 0.2
    done
    fail "a double still listens on port $port"
  done
  echo "ok: quit ended the program and the doubles"
  exit 0
fi

source=$1 build=$2
for tool in xvfb-run dbus-run-session xwininfo node; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "skipped: no AT-SPI bus (at-spi2-core)"; exit 77; }
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
  { echo "skipped: python3's GObject bindings (python3-gi) are missing"; exit 77; }
[ -d "$source/tests/node_modules/wallycore" ] || { echo "skipped: tests/node_modules is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The build scripts/demo runs: App is a stand-in that stores the demo Jade (which the
# network names in CORVANTA_JADE_TCP) as the wallet, tells this test the session bus
# its accessibility tree is on, and starts the real App, which loads the real library
# beside it.
mkdir -p "$work/build/app"
cp "$build/app/libcorvanta_client.so" "$work/build/app/libcorvanta_client.so"
cat >"$work/build/app/App" <<EOF
#!/usr/bin/env bash
set -e
printf 'license_accepted=true\njade_id="tcp:%s"\n' "\$CORVANTA_JADE_TCP" >>"\$XDG_CONFIG_HOME/Corvanta/Corvanta.conf"
printf '%s\n' "\$DBUS_SESSION_BUS_ADDRESS" >"$work/bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$build/app/App" "\$@"
EOF
chmod +x "$work/build/app/App"

# A private session bus for the accessibility tree; concurrent xvfb-run calls can race
# for a display number, hence a random one.
xvfb-run -a -n "$((100 + RANDOM % 3000))" -s "-screen 0 1920x1080x24" \
  dbus-run-session -- bash "${BASH_SOURCE[0]}" --inner "$source" "$work" "$build"
