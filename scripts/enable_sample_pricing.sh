#!/usr/bin/env bash
# Turns on the sample pricing in a build: writes RARorore.DTA beside the
# built program (level 2, the sample price files in pgmfiles/prices/). The
# prices are representative synthetic figures (datagen/prices/README.md).
# It also writes AgentPath.dta, naming the sample list of invented agents.
# BUILD_DIR chooses the build folder (default: build); LEVEL the price level.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
level="${LEVEL:-2}"
mkdir -p "$build/bin"
printf '%s,"pgmfiles/prices/"\r\n' "$level" > "$build/bin/RARorore.DTA"
printf '"pgmfiles/prices/AGENTS.DTA"\r\n' > "$build/bin/AgentPath.dta"
echo "wrote $build/bin/RARorore.DTA (level $level) and $build/bin/AgentPath.dta"
