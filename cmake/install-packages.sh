#!/usr/bin/env bash
# Installs the Debian packages that running or testing needs, skipping those already there.
# Usage: cmake/install-packages.sh [build|run]   install what ./test.sh (build) or ./run.sh needs
#        cmake/install-packages.sh flightgear    what the FlightGear demo and real test need
#        cmake/install-packages.sh --test-only    list the packages that only build needs
set -euo pipefail

# ./run.sh: the native gauges, the bench and the tools (the run preset, tests off).
run_packages=(cmake ninja-build g++ libsdl2-dev libstb-dev libcli11-dev libboost-dev libgif-dev
              zlib1g-dev)
# Only ./test.sh besides: tests, benchmarks and fuzz targets, the windows preset and wine, the
# sanitizers' clang, the Debian package's tools, and the format and tidy checks.
test_packages=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth
               libgeographiclib-dev mingw-w64 g++-mingw-w64-i686-posix wine wine32:i386
               libz-mingw-w64-dev clang libclang-rt-14-dev clang-format clang-tidy dpkg-dev file
               chromium chromium-driver python3-selenium)
# tools/flightgear-demo.sh and tools/flightgear/flightgear_real_test.sh: FlightGear (about
# 1.4 GB with its data), run without a GPU under Xvfb and its own D-Bus session.
flightgear_packages=(flightgear xvfb xauth dbus-daemon)

case "${1:-build}" in
    run) packages=("${run_packages[@]}") ;;
    flightgear) packages=("${flightgear_packages[@]}") ;;
    build) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
    --test-only)
        printf '%s\n' "${test_packages[@]}"
        exit 0
        ;;
    *)
        echo "usage: cmake/install-packages.sh [build|run|flightgear|--test-only]" >&2
        exit 2
        ;;
esac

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
