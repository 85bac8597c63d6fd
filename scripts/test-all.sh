#!/usr/bin/env bash
# Builds and runs every test on every target: natively with GCC ("native"), under
# AddressSanitizer and UndefinedBehaviorSanitizer with Clang ("asan"), and for 32-bit
# Windows under Wine ("windows"). Every target runs even when an earlier one fails;
# the exit status is non-zero when any failed.
#
#   scripts/test-all.sh [PRESET...]    default: native asan windows
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

presets=("$@")
[[ ${#presets[@]} -eq 0 ]] && presets=(native asan windows)
jobs=$(nproc)
export GTEST_COLOR=no
export CTEST_OUTPUT_ON_FAILURE=1

if ! scripts/setup.sh; then
  echo "test-all: setup failed" >&2
  exit 1
fi

# The Windows tests run under a persistent wineserver, which must not outlive the run.
wine_run=""
stop_wine() {
  if [[ -n $wine_run ]]; then
    "$wine_run" --stop || true
    wine_run=""
  fi
}
trap stop_wine EXIT
trap 'stop_wine; exit 130' INT TERM

passed_total=0
failed_total=0
summary=()

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# Runs configure, build and ctest for one preset; sets `result` to a short text.
run_preset() {
  local preset=$1 start=$SECONDS
  local log="build/$preset/ctest.log"
  echo
  echo "==== $preset: configure"
  if ! cmake --preset "$preset"; then result="configure failed"; return 1; fi
  echo "==== $preset: build"
  if ! cmake --build --preset "$preset" -j "$jobs"; then result="build failed"; return 1; fi
  local built=$SECONDS
  if [[ $preset == windows ]]; then
    wine_run="build/$preset/wine-run"
    echo "==== $preset: preparing Wine"
    if ! "$wine_run" --start; then result="Wine could not start"; return 1; fi
  fi
  echo "==== $preset: test"
  ctest --preset "$preset" -j "$jobs" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  stop_wine
  # CTest closes with "NN% tests passed, F tests failed out of T".
  local line total failed
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [[ -n $line ]]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    passed_total=$((passed_total + total - failed))
    failed_total=$((failed_total + failed))
    result="$((total - failed)) of $total tests passed"
  else
    result="no test result"
  fi
  result+=" (build $(elapsed $((built - start))), tests $(elapsed $((SECONDS - built))))"
  [[ $status -eq 0 && -n $line ]]
}

status=0
for preset in "${presets[@]}"; do
  result=""
  if run_preset "$preset"; then
    summary+=("  $preset: ok, $result")
  else
    status=1
    summary+=("  $preset: FAILED, $result")
    # A target that failed before its tests ran counts as one failure.
    [[ $result == *"tests passed"* ]] || failed_total=$((failed_total + 1))
  fi
done

echo
echo "==== summary ($(elapsed $SECONDS) in all)"
printf '%s\n' "${summary[@]}"
echo "tests: $passed_total passed, $failed_total failed"
exit "$status"
