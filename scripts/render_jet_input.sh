#!/usr/bin/env bash
# Renders the four pages of the system design input window to PNG files,
# into <build>/render/ or the folder given. BUILD_DIR chooses the build
# folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
out="${1:-$build/render}"
# The renderers are built with the tests.
cmake -S . -B "$build" -G Ninja -DKESTROVA_TESTS=ON >/dev/null
cmake --build "$build" --target render_jet_input
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tests/jetwin/render_jet_input" "$out"
