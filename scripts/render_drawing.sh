#!/usr/bin/env bash
# Renders the drawing engine's look: a sheet of every glyph of the stroke
# font and the test template, each to a PNG (the screen's black picture) and
# a PDF page (the printer's black-on-white), into <build>/render/ or the
# folder given; with a .CAD file as second argument, that drawing instead.
# BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
out="${1:-$build/render}"
mkdir -p "$out"
cmake -S . -B "$build" -G Ninja -DKESTROVA_TESTS=ON >/dev/null
cmake --build "$build" --target render_drawing
tool="$build/tests/drawing/render_drawing"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ $# -ge 2 ]; then
  name="$(basename "$2" | sed 's/\.[^.]*$//')"
  "$tool" "$2" "$out/$name.png" "$out/$name.pdf"
else
  "$tool" --glyphs "$out/glyphs.png" "$out/glyphs.pdf"
  "$tool" tests/drawing/fixtures/FIXTURE.CAD "$out/fixture.png" "$out/fixture.pdf"
fi
if command -v pdftoppm >/dev/null; then
  for pdf in "$out"/*.pdf; do pdftoppm -png -r 80 -singlefile "$pdf" "${pdf%.pdf}-page"; done
fi
echo "wrote $out"
