#!/usr/bin/env bash
# Builds and runs every test on every target: natively with GCC ("native"), under
# AddressSanitizer and UndefinedBehaviorSanitizer with Clang ("asan"), the tests of
# state shared between threads under ThreadSanitizer ("tsan"), the public-API tests
# against orbel built as a shared library ("shared"), and for 32-bit Windows under
# Wine ("windows"). Every target runs even when an earlier one fails; the exit status
# is non-zero when any failed.
#
#   scripts/test-all.sh [PRESET...]    default: native asan tsan shared windows
#   ORBEL_JOBS=N                       parallel jobs (default: the number of processors)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root" || exit 1

presets=("$@")
[[ ${#presets[@]} -eq 0 ]] && presets=(native asan tsan shared windows)
jobs=${ORBEL_JOBS:-$(nproc)}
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

# Compares the platform layer's answers natively with the Windows build's answers
# under Wine; fails when a section agrees less than its gate in
# tools/conformance/gates.txt. Needs both builds.
run_conformance() {
  local native=build/native/tools/conformance/orbel-conformance
  local windows=build/windows/tools/conformance/orbel-conformance.exe
  local out=build/conformance
  echo
  echo "==== conformance: native against Windows under Wine"
  if [[ ! -x $native || ! -f $windows ]]; then result="the native and windows builds are missing"; return 1; fi
  mkdir -p "$out"
  if ! "$native" "$out/native.txt"; then result="the native program failed"; return 1; fi
  wine_run="build/windows/wine-run"
  if ! "$wine_run" --start; then result="Wine could not start"; return 1; fi
  "$wine_run" "$windows" "$out/wine.txt"
  local ran=$?
  stop_wine
  if [[ $ran -ne 0 ]]; then result="the Windows program failed"; return 1; fi
  if python3 tools/conformance/compare.py "$out/native.txt" "$out/wine.txt" \
      --deviations tools/conformance/wine-deviations.txt \
      --data-differences tools/conformance/data-differences.txt \
      --gates tools/conformance/gates.txt --report "$out/report.txt"; then
    passed_total=$((passed_total + 1))
    result="report in $out/report.txt"
    return 0
  fi
  result="a section below its gate, report in $out/report.txt"
  return 1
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

if [[ " ${presets[*]} " == *" native "* && " ${presets[*]} " == *" windows "* ]]; then
  result=""
  if run_conformance; then
    summary+=("  conformance: ok, $result")
  else
    status=1
    failed_total=$((failed_total + 1))
    summary+=("  conformance: FAILED, $result")
  fi
fi

echo
echo "==== summary ($(elapsed $SECONDS) in all)"
printf '%s\n' "${summary[@]}"
echo "tests: $passed_total passed, $failed_total failed"
exit "$status"
