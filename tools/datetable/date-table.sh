#!/bin/sh
# Runs the date table of the native build and of the Windows build under Wine and
# prints the comparison: how many cultures agree on each value, then every value
# where the two differ.
#   tools/datetable/date-table.sh [native-build] [windows-build]
# (defaults build/native and build/windows; both must have been built with tests).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
native=${1:-"$source_dir/build/native"}
windows=${2:-"$source_dir/build/windows"}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$native/tools/datetable/orbel-date-table" "$out/native.txt"
"$windows/wine-run" "$windows/tools/datetable/orbel-date-table.exe" "Z:$out/wine.txt"
python3 "$here/date-table.py" "$out/native.txt" "$out/wine.txt"
