#!/usr/bin/env bash
# Rewrites the checked-in printed pages of the reference cases
# (tests/cases/<CASE>.sheet.txt, .request.txt, .request_copy.txt,
# .drawings.txt and .pfd.txt; the thermo-compressor case's first three) from
# page_dump. Run it only when a change is meant to move a printout, then
# review every moved text, label and stroke in the diff.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DKESTROVA_TESTS=ON >/dev/null
fi
cmake --build "$build" --target page_dump
dump=$(find "$build" -type f -name page_dump -perm -u+x | head -n 1)
for case_file in tests/cases/*.JET tests/cases/*.QTC; do
  status=0
  "$dump" "$case_file" >/dev/null || status=$?
  echo "$(basename "$case_file"): exit status $status"
done
git --no-pager diff --stat -- tests/cases || true
