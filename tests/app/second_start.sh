#!/usr/bin/env bash
# A second start of the program with a link hands the link to the running program and
# ends; the running program, logged in, sends it to the library (seen in the fake
# library's request log). Usage: second_start.sh <App> <fake library>
set -euo pipefail
app=$1
fake=$2
work=$(mktemp -d)
first=""
cleanup() {
  if [ -n "$first" ]; then kill "$first" 2>/dev/null || true; wait "$first" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin" "$work/config/Corvanta" "$work/data" "$work/run" "$work/tmp"
chmod 700 "$work/run"
cp "$app" "$work/bin/App"
cp "$fake" "$work/bin/libcorvanta_client.so"
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
export QT_QPA_PLATFORM=offscreen CORVANTA_FAKE_TO_LOG=$work/to.log
# The library logs the wallet in as soon as the client starts and loads it a little
# later: a link that came before the login waits for the loaded wallet.
cat >"$work/script.json" <<'JSON'
{"steps": [{"post": {"login": {"success": {"nativeSegwitDescriptor": "d", "nestedSegwitDescriptor": "d"}}}},
           {"waitMs": 500, "post": {"walletLoaded": {}}}]}
JSON
export CORVANTA_FAKE_SCRIPT=$work/script.json
printf '[General]\nenv=4\n' > "$work/config/Corvanta/Corvanta.conf"

"$work/bin/App" >"$work/first.out" 2>&1 &
first=$!
# It listens for later starts from its first moments: its local socket (under TMPDIR) is
# there before the second start.
listening=0
until=$((SECONDS + 300))
while ((SECONDS < until)); do
  for socket in "$work/tmp"/corvanta-*; do [ -S "$socket" ] && listening=1; done
  ((listening)) && break
  kill -0 "$first" 2>/dev/null || { echo "the first program ended"; cat "$work/first.out"; exit 1; }
  sleep 0.1
done
((listening)) || { echo "the first program never listened for later starts"; cat "$work/first.out"; exit 1; }

link='pendrel://login/?request_id=second-start'
timeout 300 "$work/bin/App" "$link" >"$work/second.out" 2>&1 || {
  echo "the second start did not end by itself"; cat "$work/second.out"; exit 1; }
until=$((SECONDS + 300))
while ((SECONDS < until)); do
  [ -f "$work/to.log" ] && grep -qF "\"appLink\":{\"url\":\"$link\"}" "$work/to.log" && { echo "handed over"; exit 0; }
  sleep 0.1
done
echo "the running program did not send the link"
cat "$work/to.log" "$work/first.out" 2>/dev/null || true
exit 1
