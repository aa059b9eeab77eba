#!/usr/bin/env bash
# Every view file of the program's QML modules is used: its name appears in another
# file of the program (a QML type, a route table's view name, a URL), or, for the kit's
# shared controls, in the kit's gallery and screen tests. A view that is registered
# and never shown is code nobody reads against what the user sees.
#   tests/app/views_used.sh [source directory]
set -euo pipefail
here=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}
cd "$here"
unused=()
while IFS= read -r file; do
  name=$(basename "$file" .qml)
  # The module's CMakeLists lists every file, so it names none as used.
  if ! grep -rlw --include='*.qml' --include='*.cpp' --include='*.h' --include='*.js' \
       -e "$name" app tests/app | grep -v -x -e "$file" | grep -q .; then
    unused+=("$file")
  fi
done < <(find app/qml app/kit/qml app/desktop/qml app/mobile/qml -name '*.qml' | sort)
if [ ${#unused[@]} -gt 0 ]; then
  printf 'view used by nothing: %s\n' "${unused[@]}"
  exit 1
fi
echo "views used: every view file is named by another file"
