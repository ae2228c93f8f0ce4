#!/usr/bin/env bash
# Renders the main, About, user-information and help windows to PNG files
# and the registration request, as typed and with every box at the longest it
# takes, to PDFs (and their pages to PNGs when pdftoppm from poppler-utils is
# installed), into <build>/render/ or the folder given.
# BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
out="${1:-$build/render}"
# The renderers are built with the tests.
cmake -S . -B "$build" -G Ninja -DKESTROVA_TESTS=ON >/dev/null
cmake --build "$build" --target render_shell
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tests/shell/render_shell" "$out"
if command -v pdftoppm >/dev/null; then
  for page in registration registration_longest; do
    pdftoppm -png -r 80 -singlefile "$out/$page.pdf" "$out/$page"
    echo "wrote $out/$page.png"
  done
fi
