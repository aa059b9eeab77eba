#!/usr/bin/env bash
# Runs qmllint over a QML file whose lines marked "misspelt: NAME" each read a member NAME
# that does not exist, and fails unless qmllint reports each of those names on its line
# and nothing else: the records views read are checked member by member.
#   misspelt_members.sh BUILD_DIR FIXTURE.qml
set -euo pipefail
build=$(cd "$1" && pwd)
fixture=$2
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
output=$("$qmllint" -I "$build/qml" "$fixture" 2>&1 || true)
status=0
expected=0
while IFS=: read -r line name; do
  name=${name## }
  expected=$((expected + 1))
  if ! printf '%s\n' "$output" | grep -E "^Warning: .*:$line:[0-9]+: " | grep -q -F "Property \"$name\" not found"; then
    echo "line $line: qmllint did not report \"$name\""
    status=1
  fi
done < <(grep -n -o 'misspelt: [A-Za-z0-9]*' "$fixture" | sed 's/misspelt: //')
reported=$(printf '%s\n' "$output" | grep -c '^Warning: ' || true)
if [ "$reported" -ne "$expected" ]; then
  echo "qmllint reported $reported diagnostics, $expected expected:"
  printf '%s\n' "$output"
  status=1
fi
[ $status -eq 0 ] && echo "qmllint reported all $expected misspelt members"
exit $status
