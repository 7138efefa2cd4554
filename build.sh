#!/usr/bin/env bash
# Set-up, build and run of wykdesk on Debian 12.
#   ./build.sh run    install what is missing, build, start the tool
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh package  install what is missing, build, make the Debian package in build/
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

# The package list lives in packages.txt (one name a line, '#' starts a comment);
# the package-closure test reads the same file.
mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' packages.txt)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc)

build_fuzz() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWYK_DEBUG_INFO=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DWYK_FUZZ=ON -DWYK_GUI=OFF -DWYK_TESTS=OFF -DWYK_LINKER=lld >/dev/null
  cmake --build build-fuzz -j "$jobs"
}

# Configures build/ with the given options and builds its target (every
# program, library and test without one).
build_main() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build build -j "$jobs" --target "${target:-all}"
}

install_missing
case "$mode" in
  run)
    build_main
    exec build/bin/wykdesk
    ;;
  test)
    start=$SECONDS
    build_fuzz
    # The test build carries no debug information (a failing test names its file
    # and line without it) and links with lld.
    build_main -DWYK_DEBUG_INFO=OFF -DWYK_LINKER=lld -DWYK_FUZZ_BIN_DIR="$PWD/build-fuzz/bin"
    minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
    # The tests' own time is the last line CTest prints.
    echo "Build time on $jobs cores: $(minutes $((SECONDS - start)))"
    # Most tests spend their time waiting on the simulators, serial peers and
    # timers rather than computing, so three times as many run as there are
    # cores (on two cores the suite then takes about four fifths of its time
    # at twice as many).
    cd build && exec ctest --output-on-failure -j $((3 * jobs)) --timeout 600
    ;;
  package)
    # The programs, libraries and files the package holds, not the tests.
    target=wyk_package_files build_main
    # CPack lays the package out by the install rules and names it
    # build/wykdesk_VERSION_ARCH.deb, the one package of that name there;
    # SOURCE_DATE_EPOCH, where it is not set, is the commit's time.
    rm -f build/wykdesk_*.deb
    cd build && exec cpack
    ;;
  *)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
