#!/usr/bin/env bash
# Making the package with tools missing from PATH stops before it installs
# anything, naming the tools and their Debian packages, which packages.txt
# lists: here dpkg-shlibdeps and dpkg-architecture (dpkg-dev) and file.
#
#   missing_tools.sh SOURCE_DIR BUILD_DIR CPACK
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 3 ] || fail "usage: $0 SOURCE_DIR BUILD_DIR CPACK"
source_dir=$1
build_dir=$2
cpack=$3

# A PATH with the package's other tools alone.
mkdir -p "$scratch/bin"
for tool in readelf objdump strip gzip git; do
  found=$(command -v "$tool") && ln -s "$found" "$scratch/bin/$tool"
done
PATH=$scratch/bin "$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" > "$scratch/log" 2>&1
code=$?
cat "$scratch/log"
[ $code -ne 0 ] || fail "cpack made a package without dpkg-shlibdeps and file"
compgen -G "$scratch/out/*.deb" >/dev/null && fail "a package was made"
said=$(tr -s ' \n' '  ' < "$scratch/log")
grep -qF "dpkg-shlibdeps, dpkg-architecture, file not found" <<< "$said" || fail "the missing tools are not named"
grep -qF "Install the Debian packages dpkg-dev file " <<< "$said" || fail "their packages are not named"
listed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$source_dir/packages.txt")
for p in dpkg-dev file; do
  grep -qx "$p" <<< "$listed" || fail "packages.txt does not list $p"
done
[ -e "$scratch/out/_CPack_Packages" ] && find "$scratch/out/_CPack_Packages" -type f | grep -q . && \
  fail "cpack installed files before it stopped"
echo "The missing tools and their packages are named."
