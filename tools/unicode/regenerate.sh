#!/bin/sh
# Regenerates src/system/globalization/UnicodeTable.inc and the pinned category
# runs that the tests check it against, tests/data/unicode/categories-7.0.0.txt
# (see README.md).
# Needs node with npm, a C++20 compiler and ICU 72.1 (libicu-dev, pkg-config icu-uc).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
package_version=0.7.5
work=$(mktemp -d "${TMPDIR:-/tmp}/orbel-unicode.XXXXXX")
trap 'rm -rf "$work"' EXIT

npm install --silent --no-save --no-package-lock --prefix "$work" "unicode-7.0.0@$package_version"
node "$here/dump-categories.js" "$work/node_modules" "$work/categories.txt"
mkdir -p "$repo/tests/data/unicode"
cp "$work/categories.txt" "$repo/tests/data/unicode/categories-7.0.0.txt"
c++ -std=c++20 -O2 -o "$work/make-unicode-table" "$here/MakeUnicodeTable.cpp" \
  $(pkg-config --cflags --libs icu-uc)
"$work/make-unicode-table" "$work/categories.txt" "$package_version" \
  "$repo/src/system/globalization/UnicodeTable.inc"
