#!/usr/bin/env bash
# Builds the fuzz preset (Clang, libFuzzer, AddressSanitizer and UndefinedBehavior-
# Sanitizer) and runs each fuzz target of tests/fuzz for a while.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]    default: 30 seconds, every target
#
# TARGET is a target's name (reg-file, utf, ...). Environment:
#   FUZZ_JOBS     targets run at the same time (default 1; the machine is shared)
#   FUZZ_TIMEOUT  seconds one input may take before it counts as a hang (default 10)
#   FUZZ_FLAGS    more libFuzzer flags, e.g. "-runs=10000000" or "-fork=2 -ignore_crashes=1"
#
# The committed seeds (tests/fuzz/corpus/<target>/) are only read: what libFuzzer
# finds goes to build/fuzz/corpus/<target>/, so the next run starts from there.
# Crashes, hangs and out-of-memory inputs are written to build/fuzz/crashes/<target>/
# and the output of each run to build/fuzz/logs/<target>.log. To look at one:
#   build/fuzz/tests/fuzz/orbel-fuzz-<target> build/fuzz/crashes/<target>/crash-...
# (or the replay program of any other build, e.g. under gdb). Exits 1 when a target
# found a crash or did not run.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

seconds=30
if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
jobs=${FUZZ_JOBS:-1}
timeout=${FUZZ_TIMEOUT:-10}
read -r -a extra <<<"${FUZZ_FLAGS:-}"

echo "==== fuzz: configure and build"
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j 4 || exit 1

bin=build/fuzz/tests/fuzz
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for program in "$bin"/orbel-fuzz-*; do
    [[ -x $program ]] && targets+=("${program##*/orbel-fuzz-}")
  done
fi

# Runs one target; its summary line goes to build/fuzz/logs/<target>.summary.
run_target() {
  local name=$1
  local program="$bin/orbel-fuzz-$name" seeds="tests/fuzz/corpus/$name"
  local work="build/fuzz/corpus/$name" crashes="build/fuzz/crashes/$name"
  local log="build/fuzz/logs/$name.log" summary="build/fuzz/logs/$name.summary"
  mkdir -p "$work" "$crashes" build/fuzz/logs
  if [[ ! -x $program || ! -d $seeds ]]; then
    echo "$name: no such target" >"$summary"
    return
  fi
  local dict=()
  [[ -f tests/fuzz/dict/$name.dict ]] && dict=("-dict=tests/fuzz/dict/$name.dict")
  local before started
  before=$(find "$crashes" -type f | wc -l)
  started=$(date +%s)
  "$program" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$crashes/" "${dict[@]}" "${extra[@]}" \
    "$work" "$seeds" >"$log" 2>&1
  local status=$?
  local found runs took coverage
  found=$(($(find "$crashes" -type f | wc -l) - before))
  runs=$(grep -E '^stat::number_of_executed_units:' "$log" | awk '{s += $2} END {print s + 0}')
  took=$(($(date +%s) - started))
  coverage=$(grep -E '^#[0-9]+.*cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 |
    sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/cov \1, ft \2/')
  printf '%s: exit %d, %s runs in %d s, %s, %d new crash input(s)\n' \
    "$name" "$status" "$runs" "$took" "${coverage:-no coverage line}" "$found" >"$summary"
}

echo "==== fuzz: ${#targets[@]} target(s), $seconds s each, $jobs at a time"
running=0
for name in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n
    running=$((running - 1))
  fi
  echo "  $name"
  run_target "$name" &
  running=$((running + 1))
done
wait

echo "==== fuzz: summary"
status=0
for name in "${targets[@]}"; do
  line=$(cat "build/fuzz/logs/$name.summary")
  echo "  $line"
  [[ $line == *"exit 0,"* && $line == *" 0 new crash"* ]] || status=1
done
[[ $status -eq 0 ]] || echo "crash inputs are in build/fuzz/crashes/, logs in build/fuzz/logs/"
exit "$status"
