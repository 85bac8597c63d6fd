#!/bin/sh
# Regenerates src/internals/datetime/WindowsZoneTable.inc from ICU's windowsZones table.
# Needs a C++20 compiler and the ICU development files (libicu-dev, pkg-config icu-i18n).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orbel-tzids.XXXXXX")
trap 'rm -rf "$work"' EXIT

c++ -std=c++20 -O2 -o "$work/make-windows-zones" "$here/MakeWindowsZones.cpp" \
  $(pkg-config --cflags --libs icu-i18n icu-uc)
"$work/make-windows-zones" "$repo/src/internals/datetime/WindowsZoneTable.inc"
