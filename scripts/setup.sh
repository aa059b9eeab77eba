#!/usr/bin/env bash
# Installs everything the project needs to build, run and test, from Debian's
# packages and the npm registry only. Safe to run again: apt and npm ci are
# idempotent, and the apt step is skipped when every package is already there.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang-16 libclang-rt-16-dev clang-format-16
  # library dependencies
  libsecp256k1-dev libssl-dev libboost1.81-dev nlohmann-json3-dev libfmt-dev
  libspdlog-dev libsqlite3-dev libcurl4-openssl-dev protobuf-compiler
  libprotobuf-dev librust-blake3-dev libcbor-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev python3 python3-protobuf python3-mnemonic python3-msgpack
  microsocks openssl xvfb xauth x11-utils valgrind zbar-tools
  # the demo smoke test reads the window's texts from the accessibility bus
  at-spi2-core python3-gi
  # a Secret Service for the key-store test
  dbus gnome-keyring
  # the UI program
  qt6-base-dev qt6-declarative-dev qt6-charts-dev qt6-svg-dev qt6-websockets-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtqml-workerscript qml6-module-qtquick-templates
  qml6-module-qtcharts qml6-module-qtquick-shapes qml6-module-qtqml qml6-module-qtqml-models qml6-module-qt5compat-graphicaleffects libqrencode-dev libgl-dev
  # qmllint, and lrelease/lupdate with their CMake functions for the translations
  qt6-declarative-dev-tools qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  # Latin, Cyrillic and Arabic come with DejaVu; Chinese needs a CJK font and Urdu the
  # letters DejaVu lacks, or the pictures of those screens show empty boxes
  fonts-dejavu-core fonts-wqy-microhei fonts-noto-ui-core
  # the mnemonic key in the OS key store (QtKeychain loads libsecret at run time)
  qtkeychain-qt6-dev libsecret-1-0
  # screen tests (Qt Quick Test)
  qml6-module-qttest libqt6quicktest6
  # the country table and the language flags, made at build time (ISO 3166 and 4217
  # with their translations, CLDR's territory languages and currencies, E.164 codes)
  iso-codes python3-babel python3-phonenumbers iso-flags-svg
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The machine image ships Node.js with its own npm; Debian's packages conflict
# with it, so they are only a fallback for a machine that has neither.
command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Pinned Node test tools (oracle and test doubles).
if [ -f "$here/tests/package-lock.json" ]; then
  (cd "$here/tests" && npm ci --no-audit --no-fund --loglevel=error)
fi
