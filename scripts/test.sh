#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build and once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer; then runs each fuzz harness briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# Every test removes what it makes: the runs below get a temporary folder of
# their own, which must be empty when they are done.
run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/kestrova_test_run-XXXXXX")
trap 'rm -rf "$run_tmp"' EXIT

# The tests are switched on explicitly: scripts/run.sh configures the same
# build folder, of the same build type, without them. A Release build: the
# debug information of the sanitizer build below is the one a failure needs,
# and without it here the two builds fit the time CI allows on two cores.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTROVA_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
TMPDIR=$run_tmp ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

# The sanitizer build is clang's, instrumented for libFuzzer as well: its
# libraries serve both the test programs and the fuzz harnesses, so they are
# compiled once. Only what the tests run is built here (the tools that render
# for a look are built in the normal build above).
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DKESTROVA_SANITIZE=ON \
  -DKESTROVA_FUZZ=ON -DKESTROVA_BENCH=OFF -DKESTROVA_TESTS=ON >/dev/null
cmake --build build-asan -j "$jobs" --target test_programs fuzz_harnesses
TMPDIR=$run_tmp ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs"

# Each file reader's fuzz harness for 15 s, as many at a time as there are
# processors (scripts/fuzz.sh 600 is the long run, in a build of its own).
TMPDIR=$run_tmp FUZZ_BUILD_DIR=build-asan scripts/fuzz.sh 15

if [ -n "$(ls -A "$run_tmp")" ]; then
  echo "The tests left these in the temporary folder $run_tmp:" >&2
  ls -A "$run_tmp" >&2
  exit 1
fi
