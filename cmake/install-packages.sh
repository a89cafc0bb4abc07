#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, skipping those already there.
# Usage: cmake/install-packages.sh [build|run]
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
          libsdl2-dev libstb-dev libcli11-dev libboost-dev libgif-dev zlib1g-dev)
if [[ "${1:-build}" == build ]]; then
    packages+=(mingw-w64 g++-mingw-w64-i686-posix wine wine32:i386 xvfb xauth libgeographiclib-dev
               clang libclang-rt-14-dev clang-format dpkg-dev file libz-mingw-w64-dev
               chromium chromium-driver python3-selenium)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
# Matched in the shell, not by `| grep -q`: under pipefail a reader that stops early can fail
# the writer with SIGPIPE and so the whole test.
needs_i386=false
for package in "${missing[@]}"; do
    if [[ "$package" == *:i386 ]]; then needs_i386=true; fi
done
foreign=$'\n'"$(dpkg --print-foreign-architectures)"$'\n'
if $needs_i386 && [[ "$foreign" != *$'\n'i386$'\n'* ]]; then
    $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
