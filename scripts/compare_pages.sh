#!/usr/bin/env bash
# Prints the same ordinary work with two builds and lists what moved between
# them, document kind by document kind:
#
#   scripts/compare_pages.sh OLD_BUILD_DIR NEW_BUILD_DIR [N] [OUT]
#
# The census of the new build writes N random designs and N
# thermo-compressor cases in each unit system (design_census --write; a case
# that does not design is left out, so somewhat fewer designs are written).
# Each build's page_dump then prints every case with ordinary heading texts
# (--texts, the same texts in both builds) and the pricing documents of the
# designs (--pricing), and the reference designs of tests/cases and
# TC_TRACED.QTC once with ordinary texts and once with the longest (--longest).
# Both builds need page_dump built with these options, the new one
# design_census too (cmake --build DIR --target page_dump design_census).
#
# The table gives, per kind of document and set of cases, moved/printed; a
# case printed by one build only counts as moved. The first few moved cases
# of each kind show their first differing lines. The page texts stay in
# OUT/old and OUT/new (OUT/cases holds the census cases) for a closer look;
# OUT defaults to a new folder under /tmp, named at the end.
# N defaults to 200; SEED (default 1) draws the cases and texts, JOBS (4) is
# how many page_dump run at once, BATCH (20) how many cases each prints,
# SHOW (3) how many moved cases of a kind show their diff.
# Exit status: 0 nothing moved, 1 something moved, 2 the run failed.
set -euo pipefail
trap 'exit 2' ERR

if [ $# -lt 2 ] || [ $# -gt 4 ]; then
  echo "usage: $0 OLD_BUILD_DIR NEW_BUILD_DIR [N] [OUT]" >&2
  exit 2
fi
old_build=$(cd "$1" && pwd)
new_build=$(cd "$2" && pwd)
n=${3:-200}
out=${4:-$(mktemp -d "${TMPDIR:-/tmp}/compare_pages.XXXXXX")}
seed=${SEED:-1}
jobs=${JOBS:-4}
batch=${BATCH:-20}
show=${SHOW:-3}
case $n in '' | *[!0-9]*) echo "N must be a whole number: $n" >&2; exit 2 ;; esac

tool() {
  local found
  found=$(find "$1" -type f -name "$2" -perm -u+x -print -quit)
  if [ -z "$found" ]; then
    echo "no $2 in $1: cmake --build $1 --target page_dump design_census" >&2
    exit 2
  fi
  echo "$found"
}
old_dump=$(tool "$old_build" page_dump)
new_dump=$(tool "$new_build" page_dump)
census=$(tool "$new_build" design_census)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$new_build/CMakeCache.txt")
reference=$source_dir/tests/cases

mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/cases" "$out/old" "$out/new" "$out/tasks.txt"
mkdir -p "$out/cases/standard" "$out/cases/metric"
start=$SECONDS

# The census: exit status 2 says a written case reads back designing
# otherwise; it is still printed (both builds print the same file).
run_census() {  # units seed
  local status=0
  "$census" --cases "$n" --seed "$2" --units "$1" --write "$out/cases/$1" >"$out/cases/census_$1.txt" || status=$?
  case $status in
    0) ;;
    2) echo "note: design_census ($1): a written case does not design the same (see $out/cases/census_$1.txt)" >&2 ;;
    *) echo "design_census ($1) failed with exit status $status" >&2; return 1 ;;
  esac
}
run_census standard "$seed" & standard_census=$!
run_census metric "$((seed + 1))" & metric_census=$!
wait "$standard_census" && wait "$metric_census" || exit 2
census_time=$((SECONDS - start))

# The sets of cases: folder, page_dump options, cases.
set_dir() {
  case $1 in standard | metric) echo "$out/cases/$1" ;; *) echo "$reference" ;; esac
}
set_options() {
  case $1 in
    standard) echo "--texts $seed --pricing" ;;
    metric) echo "--texts $((seed + 1)) --pricing" ;;
    reference) echo "--texts $seed --pricing" ;;
    reference_longest) echo "--longest --pricing" ;;
  esac
}
set_cases() {
  case $1 in
    standard | metric) (cd "$out/cases/$1" && ls -- *.JET *.QTC 2>/dev/null | sort -V) || true ;;
    *) (cd "$reference" && ls -- *.JET TC_TRACED.QTC) || true ;;
  esac
}
sets="standard metric reference reference_longest"

# One task a line: side, set, then the cases it prints in one call.
for side in old new; do
  for set in $sets; do
    mkdir -p "$out/$side/$set"
    set_cases "$set" | xargs -n "$batch" echo "$side $set" >>"$out/tasks.txt"
  done
done
dump_batch() {  # side set case...
  local side=$1 set=$2 dir dump
  shift 2
  dir=$(set_dir "$set")
  if [ "$side" = old ]; then dump=$old_dump; else dump=$new_dump; fi
  # shellcheck disable=SC2046
  "$dump" $(set_options "$set") --out "$out/$side/$set" "${@/#/$dir/}" >/dev/null 2>>"$out/$side/$set.errors" || true
}
export -f dump_batch set_dir set_options
export out reference seed old_dump new_dump
start=$SECONDS
xargs -P "$jobs" -L 1 bash -c 'dump_batch "$@"' _ <"$out/tasks.txt"
dump_time=$((SECONDS - start))

# Compare, document by document: a checksum of every page text, then one
# line per document printed by either build: set, kind, file, moved (1/0).
# The kind is the case's (design or thermo-compressor) and the document's.
start=$SECONDS
for set in $sets; do
  for side in old new; do
    (cd "$out/$side/$set" && find . -maxdepth 1 -type f -name '*.txt' -printf '%f\n' | sort | xargs -r md5sum) \
      >"$out/$side/$set.sums"
  done
done
for set in $sets; do
  awk -v set="$set" '
    FNR == 1 { side++ }
    { sum[$2, side] = $1; names[$2] = 1 }
    END {
      for (f in names) {
        doc = f; sub(/^[^.]*[.]/, "", doc); sub(/[.]txt$/, "", doc)
        kind = (f ~ /^(CENSUS_)?TC_/ ? "thermo-compressor " : "design ") doc
        moved = !((f, 1) in sum) || !((f, 2) in sum) || sum[f, 1] != sum[f, 2]
        print set "\t" kind "\t" f "\t" moved
      }
    }' "$out/old/$set.sums" "$out/new/$set.sums"
done | sort -t "$(printf '\t')" -k2,2 -k1,1 -k3,3V >"$out/documents.tsv"
compare_time=$((SECONDS - start))

cases_in() { set_cases "$1" | grep -c "$2" || true; }
echo "old: $old_build"
echo "new: $new_build"
echo "cases (seed $seed, N=$n): standard $(cases_in standard '[.]JET$') designs and $(cases_in standard '[.]QTC$')" \
  "thermo-compressor cases, metric $(cases_in metric '[.]JET$') and $(cases_in metric '[.]QTC$');" \
  "reference $(cases_in reference '[.]JET$') designs and TC_TRACED, with ordinary texts and with the longest"
for side in old new; do
  for set in $sets; do
    if [ -s "$out/$side/$set.errors" ]; then
      echo "$side build, $set: $(wc -l <"$out/$side/$set.errors") lines of errors in $out/$side/$set.errors"
    fi
  done
done
echo
awk -F '\t' -v sets="$sets" '
  BEGIN { n = split(sets, set, " ") }
  { printed[$2, $1]++; moved[$2, $1] += $4; total += $4; if (!($2 in seen)) { seen[$2] = 1; kinds[++k] = $2 } }
  END {
    printf "%-34s", "moved/printed"
    for (i = 1; i <= n; i++) printf "%18s", set[i]
    printf "\n"
    for (j = 1; j <= k; j++) {
      printf "%-34s", kinds[j]
      for (i = 1; i <= n; i++)
        printf "%18s", ((kinds[j], set[i]) in printed) ? moved[kinds[j], set[i]] + 0 "/" printed[kinds[j], set[i]] : "-"
      printf "\n"
    }
    printf "\nmoved documents: %d\n", total
  }' "$out/documents.tsv"

# The first moved cases of each kind.
awk -F '\t' -v show="$show" '$4 == 1 && shown[$2]++ < show { print $2 "\t" $1 "/" $3 }' "$out/documents.tsv" |
  while IFS=$'\t' read -r kind f; do
    if [ "$kind" != "${last_kind:-}" ]; then
      printf '\n== %s: first moved cases\n' "$kind"
      last_kind=$kind
    fi
    diff -U 1 --label "old/$f" --label "new/$f" "$out/old/$f" "$out/new/$f" 2>&1 | head -n 16 || true
  done
echo
echo "census ${census_time} s, page_dump ${dump_time} s (JOBS=$jobs, BATCH=$batch), comparison ${compare_time} s;" \
  "page texts in $out/old and $out/new, one line per document in $out/documents.tsv"
! grep -q $'\t1$' "$out/documents.tsv"
