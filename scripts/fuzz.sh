#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz with clang in build-fuzz/ and
# runs each for SECONDS (default 600) from its seed corpus. Inputs found along
# the way go to build-fuzz/fuzz/work/<name>/ (the checked-in seeds stay as
# they are); a crash, leak, undefined behaviour, hang or broken property
# leaves its input in build-fuzz/fuzz/findings/<name>/ and makes the script
# fail after all harnesses have run.
#
#   scripts/fuzz.sh [SECONDS] [NAME...]     NAME: run only these harnesses
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
build=build-fuzz
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKESTROVA_FUZZ=ON -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF "${launcher[@]}" >/dev/null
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

failed=()
summary=()
for name in "${names[@]}"; do
  work=$out/work/$name
  findings=$out/findings/$name
  mkdir -p "$work" "$findings"
  cp -n tests/fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  log=$out/$name.log
  echo "== fuzz_$name: ${seconds} s"
  set +e
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$out/fuzz_$name" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" >"$log" 2>&1
  rc=$?
  set -e
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("fuzz_$name: ${runs:-?} runs in ${seconds} s, exit $rc")
  if [ $rc -ne 0 ]; then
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
