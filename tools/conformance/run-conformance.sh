#!/bin/sh
# Builds the conformance program for both targets, runs it natively and under Wine,
# and writes the comparison report.
#   tools/conformance/run-conformance.sh [build-root]   (default: build-conformance)
# Output: <build-root>/native.txt, <build-root>/wine.txt, <build-root>/report.txt.
# Exits non-zero when a section agrees less than its gate in gates.txt.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
root=${1:-"$source_dir/build-conformance"}
mkdir -p "$root"
root=$(cd "$root" && pwd)

cmake -S "$here" -B "$root/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/native" --target orbel-conformance >/dev/null
cmake -S "$here" -B "$root/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchains/i686-w64-mingw32.cmake" >/dev/null
cmake --build "$root/win" --target orbel-conformance >/dev/null

"$root/native/orbel-conformance" "$root/native.txt"

export WINEPREFIX="$root/wineprefix" WINEDEBUG=-all
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1
wine "$root/win/orbel-conformance.exe" "$root/wine.txt"

python3 "$here/compare.py" "$root/native.txt" "$root/wine.txt" \
  --deviations "$here/wine-deviations.txt" --data-differences "$here/data-differences.txt" \
  --gates "$here/gates.txt" --report "$root/report.txt"
