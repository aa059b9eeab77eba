#!/usr/bin/env bash
# Checks every view of the UI program with qmllint against the type descriptions the
# build generates for its QML modules (Corvanta.State, Corvanta.Core, Corvanta.Kit,
# Corvanta.Desktop, Corvanta.Mobile): the program's views (app/qml), the kit's (app/kit/qml),
# the desktop shell's (app/desktop/qml) and the phone's (app/mobile/qml). Any diagnostic, warning or not, fails the check:
# a view must name only what exists.
#   scripts/qmllint.sh [build directory]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
qmllint=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
if [ ! -d "$build/qml/Corvanta/State" ] || [ ! -d "$build/qml/Corvanta/Core" ] || [ ! -d "$build/qml/Corvanta/Kit" ] || [ ! -d "$build/qml/Corvanta/Desktop" ] || [ ! -d "$build/qml/Corvanta/Mobile" ]; then
  echo "qmllint: $build/qml has no module descriptions; build the App first" >&2
  exit 1
fi
mapfile -t files < <(find "$here/app/qml" "$here/app/kit/qml" "$here/app/desktop/qml" "$here/app/mobile/qml" -name '*.qml' | sort)
set +e
output=$("$qmllint" -I "$build/qml" "${files[@]}" 2>&1)
status=$?
# Debian's Qt5Compat.GraphicalEffects ships its private plugin without a type
# description; that one notice (between "---" rules, and the failing status it gives)
# says nothing about our views.
known='^Warning: QML types file does not exist: .*/Qt5Compat/GraphicalEffects/private/plugins.qmltypes$'
if printf '%s\n' "$output" | grep -q -e "$known"; then
  output=$(printf '%s\n' "$output" | grep -v -e "$known" -e '^---$' || true)
  [ -n "$output" ] || status=0
fi
set -e
if [ $status -ne 0 ] || [ -n "$output" ]; then
  printf '%s\n' "$output"
  echo "qmllint: ${#files[@]} files checked, diagnostics above" >&2
  exit 1
fi
echo "qmllint: ${#files[@]} files clean"
