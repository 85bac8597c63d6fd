#!/usr/bin/env bash
# Builds the benchmarks (the bench preset: GCC, Release) and runs them, after
# installing the peers they measure against when the machine lacks them:
#   scripts/bench.sh                 every benchmark program
#   scripts/bench.sh NumberText      only those whose name contains NumberText
# Extra arguments go to each program (--benchmark_repetitions=5, ...).
set -euo pipefail
cd "$(dirname "$0")/.."

peers=(libfmt-dev libdouble-conversion-dev libfast-float-dev libicu-dev libabsl-dev libbenchmark-dev)
missing=()
for package in "${peers[@]}"; do
  [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" == installed ]] || missing+=("$package")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  if [[ $(id -u) -ne 0 ]]; then
    echo "bench: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=1800 update
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=1800 install "${missing[@]}"
fi

filter="${1:-}"
[[ $# -gt 0 ]] && shift
cmake --preset bench >/dev/null
cmake --build --preset bench -j4
for program in build/bench/bench/orbel-bench-*; do
  [[ -x "$program" ]] || continue
  [[ -z "$filter" || "$program" == *"$filter"* ]] || continue
  echo "== $program"
  "$program" "$@"
done
