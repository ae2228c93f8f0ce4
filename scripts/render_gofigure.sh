#!/usr/bin/env bash
# Renders the expression evaluator window with a coloured result log to a PNG
# file and its printout to a PDF (with PNG pages when pdftoppm is installed),
# into <build>/render/ or the folder given. BUILD_DIR chooses the build
# folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
out="${1:-$build/render}"
# The renderer is built with the tests.
cmake -S . -B "$build" -G Ninja -DKESTROVA_TESTS=ON >/dev/null
cmake --build "$build" --target render_gofigure
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tests/calculators/render_gofigure" "$out"
if command -v pdftoppm >/dev/null; then
  pdftoppm -r 80 -png "$out/gofigure_printout.pdf" "$out/gofigure_printout"
fi
