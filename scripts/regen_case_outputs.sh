#!/usr/bin/env bash
# Rewrites the checked-in whole-design outputs of the reference cases
# (tests/cases/<CASE>.out) from design_dump. Run it only when a change is
# meant to move design results, then review every moved number in the diff.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DKESTROVA_TESTS=ON >/dev/null
fi
cmake --build "$build" --target design_dump
dump=$(find "$build" -type f -name design_dump -perm -u+x | head -n 1)
for jet in tests/cases/*.JET; do
  out="${jet%.JET}.out"
  status=0
  "$dump" "$jet" >"$out" || status=$?
  echo "$(basename "$out"): exit status $status"
done
git --no-pager diff --stat -- tests/cases || true
