#!/usr/bin/env bash
# Makes the Debian package from this build into a scratch folder, without root
# and without building anew (CPack runs the install rules of the build), and
# checks what it made:
#   - its name is wykdesk_VERSION_ARCH.deb, VERSION the source tree's;
#   - its files are those of package_files.txt, the programs and the libraries
#     executable, everything owned by root;
#   - its Depends come from dpkg-shlibdeps, with no build tool or -dev package;
#   - lintian reports no error and no warning (an override the package
#     holds gives its reason; it holds none now), and none of its hardening
#     tags: the programs and libraries are built with Debian's flags;
#   - a bare Debian 12 machine can install it with what it depends on, where
#     apt has package lists (the simulation of tests/setup/package_closure.sh);
#   - desktop-file-validate passes the menu entry, which names and describes
#     the tool in English, Japanese, Korean and Chinese under the system tools
#     or utilities, and appstreamcli validate --no-net the metainfo;
#   - the icon is there at 16, 32, 48 and 256 pixels and as SVG.
#
#   package_build.sh SOURCE_DIR BUILD_DIR LIBRARYDIR CMAKE CPACK
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 5 ] || fail "usage: $0 SOURCE_DIR BUILD_DIR LIBRARYDIR CMAKE CPACK"
source_dir=$1
build_dir=$2
librarydir=$3
cmake=$4
cpack=$5
need dpkg-deb dpkg dpkg-shlibdeps dpkg-dev file file readelf binutils lintian lintian \
  desktop-file-validate desktop-file-utils appstreamcli appstream

# The package.
if ! "$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  fail "cpack could not make the package"
fi
version=$("$cmake" -DWYK_SOURCE_DIR="$source_dir" \
  -DWYK_BASE_VERSION="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")" \
  -P "$source_dir/cmake/WykPackageVersion.cmake") || fail "no version for the tree"
expected_name="wykdesk_${version}_$(dpkg --print-architecture).deb"
mapfile -t debs < <(cd "$scratch/out" && ls -- *.deb 2>/dev/null)
[ "${debs[*]}" = "$expected_name" ] || fail "made '${debs[*]}', not $expected_name"
deb=$scratch/out/$expected_name
echo "Made $expected_name"
status=0

# Its files against the install rules.
dpkg-deb -c "$deb" > "$scratch/contents" || fail "dpkg-deb cannot list $deb"
awk '$1 !~ /^d/ { print $6 }' "$scratch/contents" | sort > "$scratch/files"
sed -e '/^#/d' -e "s|@LIBRARYDIR@|$librarydir|" "$(dirname "$0")/package_files.txt" | sort > "$scratch/expected"
if ! diff -u "$scratch/expected" "$scratch/files"; then
  echo "FAILED: the package's files (+) are not those of package_files.txt (-)"
  status=1
fi
awk '$2 != "root/root" { print "FAILED: not owned by root: " $0 }' "$scratch/contents" | grep . && status=1
# The programs executable, the libraries not (as Debian installs shared libraries).
for f in ./usr/bin/wykdesk=-rwxr-xr-x ./usr/bin/wykdesk-printer-sim=-rwxr-xr-x \
         "./usr/$librarydir/libwykcharts.so=-rw-r--r--" "./usr/$librarydir/libwebpost.so=-rw-r--r--"; do
  awk -v f="${f%=*}" -v m="${f#*=}" '$6 == f && $1 != m { print "FAILED: " f " is " $1 ", not " m }' \
    "$scratch/contents" | grep . && status=1
done

# Its Depends.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libc6 libqt6widgets6 libqt6charts6 libcurl4 qt6-qpa-plugins; do
  grep -Eq "(^|, )$p( |,|$)" <<< "$depends" || { echo "FAILED: Depends lacks $p"; status=1; }
done
tr ',|' '\n\n' <<< "$depends" | sed -e 's/^ *//' -e 's/ .*//' | while read -r p; do
  case "$p" in
    *-dev | build-essential | gcc* | g++* | cpp* | clang* | cmake* | ninja-build | make | pkg-config | dpkg-dev)
      echo "FAILED: Depends names the build's $p"; exit 1 ;;
  esac
done || status=1

# lintian, on the package as made.
lintian --fail-on error,warning --display-info "$deb" > "$scratch/lintian" 2>&1
lintian_status=$?
echo "lintian:"
sed 's/^/  /' "$scratch/lintian"
[ $lintian_status -eq 0 ] || { echo "FAILED: lintian reports an error or a warning"; status=1; }
grep -E '^.: wykdesk: hardening-' "$scratch/lintian" | sed 's/^/FAILED: built without Debian'"'"'s hardening: /' | \
  grep . && status=1

# apt on a bare machine (an empty status file) installs it with its dependencies.
lists_dir=$(apt-config shell D Dir::State::lists/d | sed -e "s/^D='//" -e "s/'$//")
if compgen -G "${lists_dir:-/var/lib/apt/lists/}*_Packages*" >/dev/null; then
  : > "$scratch/status"
  if apt-get -s -q -o Dir::State::status="$scratch/status" -o Debug::NoLocking=1 \
      install --no-install-recommends "$deb" > "$scratch/apt" 2>&1; then
    echo "apt on a bare machine installs it with $(grep -c '^Inst ' "$scratch/apt") packages."
  else
    grep -E '^E:' "$scratch/apt"
    echo "FAILED: apt cannot install the package on a bare machine"
    status=1
  fi
else
  echo "Not checked: apt has no package lists for the bare-machine install (apt-get update makes them)"
fi

# The desktop's files, as they are in the package.
dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb cannot unpack $deb"
entry=$scratch/root/usr/share/applications/com.orvik.wykdesk.desktop
if ! desktop-file-validate "$entry"; then
  echo "FAILED: desktop-file-validate rejects the menu entry"
  status=1
fi
for key in Name Comment; do
  for lang in "" "[ja]" "[ko]" "[zh_CN]"; do
    grep -qF "$key$lang=" <(cut -c1-$((${#key} + ${#lang} + 1)) "$entry") || \
      { echo "FAILED: the menu entry has no $key$lang"; status=1; }
  done
done
grep -Eq '^Categories=(.*;)?(System|Utility);' "$entry" || { echo "FAILED: the entry is under neither System nor Utility"; status=1; }
if ! appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/com.orvik.wykdesk.metainfo.xml"; then
  echo "FAILED: appstreamcli rejects the metainfo"
  status=1
fi
for size in 16 32 48 256; do
  icon=$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/com.orvik.wykdesk.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || { echo "FAILED: $icon is $(file -b "$icon")"; status=1; }
done
file -b "$scratch/root/usr/share/icons/hicolor/scalable/apps/com.orvik.wykdesk.svg" | grep -q "SVG" || \
  { echo "FAILED: the scalable icon is no SVG"; status=1; }
grep -q "^Icon=com.orvik.wykdesk$" "$entry" || { echo "FAILED: the entry names another icon"; status=1; }

[ $status -eq 0 ] && echo "The package $expected_name passes."
exit $status
