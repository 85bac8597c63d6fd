#!/bin/sh
# Prints the culture table of the native build beside the Windows build's under Wine,
# as Markdown (one row per culture, "linux | wine" where the two differ).
#   tools/culturetable/culture-table.sh [native-build] [windows-build]
# (defaults build/native and build/windows; both must have been built with tests).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
native=${1:-"$source_dir/build/native"}
windows=${2:-"$source_dir/build/windows"}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$native/tools/culturetable/orbel-culture-table" "$out/native.txt"
"$windows/wine-run" "$windows/tools/culturetable/orbel-culture-table.exe" "Z:$out/wine.txt"
python3 "$here/culture-table.py" "$out/native.txt" "$out/wine.txt"
