#!/usr/bin/env bash
# Runs the key-store tests twice: with no session bus at all (no key store running),
# and on a private session bus with a fresh GNOME keyring unlocked without a prompt.
# Exit 77 (skipped) where the tools are missing.
set -euo pipefail
binary=$1

for tool in dbus-run-session gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
keyring_pid=
cleanup() {
  if [ -n "$keyring_pid" ]; then kill "$keyring_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache" "$work/run"
chmod 700 "$work/run"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/run
unset DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL

echo "== no key store running"
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" CORVANTA_SECRET_SERVICE=none \
  "$binary" --gtest_filter='SecretService.WithoutAKeyStoreNothingIsSealed'

echo "== a fresh GNOME keyring on a private session bus"
# shellcheck disable=SC2016
dbus-run-session -- bash -c '
  set -euo pipefail
  printf pass | gnome-keyring-daemon --foreground --unlock --components=secrets >"$1/keyring.out" 2>&1 &
  echo $! >"$1/keyring.pid"
  until=$((SECONDS + 120))
  while ((SECONDS < until)); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
         org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; then
      break
    fi
    sleep 0.1
  done
  CORVANTA_SECRET_SERVICE=running "$2" --gtest_filter="SecretService.KeySealsAndOpensAcrossStoreInstances"
  status=$?
  kill "$(cat "$1/keyring.pid")" 2>/dev/null || true
  exit $status
' bash "$work" "$binary"
