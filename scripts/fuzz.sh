#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang in build-fuzz/ and
# runs each for SECONDS (default 600) from its seed corpus, as many at a time
# as there are processors (FUZZ_JOBS). Inputs found along the way go to
# <build>/fuzz/work/<name>/ (the checked-in seeds stay as they are); a crash,
# leak, undefined behaviour, hang or broken property leaves its input in
# <build>/fuzz/findings/<name>/ and makes the script fail after all harnesses
# have run.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]     NAME: run only these harnesses
#
# FUZZ_BUILD_DIR=<folder> takes the harnesses from a build folder already
# configured with clang and -DKESTROVA_FUZZ=ON (scripts/test.sh passes its
# sanitizer build) instead of configuring build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
run_jobs=${FUZZ_JOBS:-$(nproc)}

if [ -z "${FUZZ_BUILD_DIR:-}" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKESTROVA_FUZZ=ON -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j "$jobs" --target fuzz_harnesses

out=$build/fuzz
mapfile -t listed < "$out/harnesses.txt"
# A harness source that is not in the list would silently never run.
for src in tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp); name=${name#fuzz_}
  if [[ ! " ${listed[*]} " == *" $name "* ]]; then
    echo "tests/fuzz/fuzz_$name.cpp is not listed in tests/fuzz/CMakeLists.txt" >&2
    exit 1
  fi
done
names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${listed[@]}")

# One harness for SECONDS; its exit code goes to <name>.rc beside its log.
run_one() {
  local name=$1
  local work=$out/work/$name findings=$out/findings/$name log=$out/$name.log
  mkdir -p "$work" "$findings"
  cp -n tests/fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  echo "== fuzz_$name: ${seconds} s"
  set +e
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$out/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" >"$log" 2>&1
  echo $? >"$out/$name.rc"
  set -e
}

# Each harness is one process on one processor: run them side by side, each
# still for its whole SECONDS.
rm -f "$out"/*.rc
running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$run_jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
  run_one "$name" &
  running=$((running + 1))
done
wait

failed=()
summary=()
for name in "${names[@]}"; do
  log=$out/$name.log
  findings=$out/findings/$name
  rc=$(cat "$out/$name.rc" 2>/dev/null || echo "?")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("fuzz_$name: ${runs:-?} runs in ${seconds} s, exit $rc")
  if [ "$rc" != 0 ]; then
    failed+=("$name")
    echo "-- fuzz_$name FAILED (log $log, inputs in $findings/):"
    grep -E "ERROR|FUZZ PROPERTY|runtime error|SUMMARY|Test unit written" "$log" | head -20 || true
  fi
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no findings"
