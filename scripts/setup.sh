#!/usr/bin/env bash
# Installs, on Debian 12, whatever building and testing Orbel needs and the machine
# lacks: the native and Clang toolchains, the mingw-w64 cross compiler, Wine, ICU,
# GoogleTest, Google Benchmark and pkg-config. Needs root (no sudo) only when something
# is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ python3
  pkgconf                            # the pkg-config test of the installed package
  clang-14 libclang-rt-14-dev        # the sanitizer build
  libicu-dev                         # the Linux platform layer
  libfast-float-dev                  # the numeric parsers' rounding (header-only)
  googletest libgtest-dev            # sources that every target compiles itself
  libbenchmark-dev
  g++-mingw-w64-i686                 # brings the -posix compilers the cross build uses
  wine wine32:i386
)

installed() {
  [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == installed ]]
}

missing=()
for package in "${packages[@]}"; do
  installed "$package" || missing+=("$package")
done
need_i386=false
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  need_i386=true
fi

if [[ ${#missing[@]} -eq 0 ]] && ! $need_i386; then
  echo "setup: every build and test tool is installed"
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "setup: missing packages: ${missing[*]}" >&2
  $need_i386 && echo "setup: the i386 architecture is not enabled (needed by wine32:i386)" >&2
  echo "setup: run this script as root to install them, or as root run:" >&2
  $need_i386 && echo "  dpkg --add-architecture i386" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Never ask (CI has no standard input), and wait for another apt or dpkg run to finish
# instead of failing on its lock.
apt_options=(-y -q -o DPkg::Lock::Timeout=1800
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold)
if $need_i386; then
  echo "setup: enabling the i386 architecture"
  dpkg --add-architecture i386
fi
echo "setup: installing ${missing[*]}"
apt-get "${apt_options[@]}" update
apt-get "${apt_options[@]}" install "${missing[@]}"

for package in "${missing[@]}"; do
  if ! installed "$package"; then
    echo "setup: $package did not install" >&2
    exit 1
  fi
done
echo "setup: done"
