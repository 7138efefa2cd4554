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
#   - installed so, without Recommends, it brings a font for every character
#     of its texts in its four languages: FONT_GLYPHS lays each out in the
#     fonts the tool sets, with no fonts but those of the packages that
#     install brings (where apt has no package lists, the Depends' closure
#     among the packages this machine has);
#   - desktop-file-validate passes the menu entry, which names and describes
#     the tool in English, Japanese, Korean and Chinese under the utilities
#     and the system tools, and appstreamcli validate --pedantic --no-net the
#     metainfo without a note; its release is the package's version, dated
#     by the commit, and it names the project's licence;
#   - the icon is there at 16, 32, 48 and 256 pixels and as SVG.
#
#   package_build.sh SOURCE_DIR BUILD_DIR LIBRARYDIR CMAKE CPACK FONT_GLYPHS
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 6 ] || fail "usage: $0 SOURCE_DIR BUILD_DIR LIBRARYDIR CMAKE CPACK FONT_GLYPHS"
source_dir=$1
build_dir=$2
librarydir=$3
cmake=$4
cpack=$5
font_glyphs=$6
need dpkg-deb dpkg dpkg-shlibdeps dpkg-dev file file readelf binutils lintian lintian \
  desktop-file-validate desktop-file-utils appstreamcli appstream apt-cache apt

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
    awk '$1 == "Inst" && $2 != "wykdesk" { print $2 }' "$scratch/apt" > "$scratch/brought"
  else
    grep -E '^E:' "$scratch/apt"
    echo "FAILED: apt cannot install the package on a bare machine"
    status=1
  fi
else
  echo "Not checked: apt has no package lists for the bare-machine install (apt-get update makes them)"
  tr ',|' '\n\n' <<< "$depends" | sed -e 's/^ *//' -e 's/[ (].*//' -e '/^$/d' > "$scratch/direct"
  apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $(cat "$scratch/direct") 2>/dev/null | grep -v '^ ' | sed 's/:.*//' | \
    sort -u > "$scratch/brought"
fi

# The fonts that install brings, and only they, draw every character of the
# tool's texts in its four languages, and of the fixed Japanese captions
# (the literals of the window's code that are no ASCII).
if [ -s "$scratch/brought" ]; then
  # A font configuration of those packages alone: their font files and
  # their settings (the user's own left out).
  mkdir -p "$scratch/fonts" "$scratch/fontconfig"
  xargs -a "$scratch/brought" dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' 2>/dev/null | \
    awk '$2 == "ii" { print $1 }' | sort > "$scratch/here"
  sort "$scratch/brought" | comm -23 - "$scratch/here" > "$scratch/lacking"
  xargs -a "$scratch/here" dpkg -L > "$scratch/files-of" 2>/dev/null
  n=0
  grep -E '^/usr/share/fonts/.*\.(ttf|ttc|otf|pfb|pcf\.gz)$' "$scratch/files-of" | sort -u | while read -r f; do
    n=$((n + 1))
    [ -f "$f" ] && ln -s "$f" "$scratch/fonts/$n.$(basename "$f")"
  done
  grep -E '^/etc/fonts/conf\.d/[0-9]+-.*\.conf$' "$scratch/files-of" | grep -Ev '/(50-user|51-local)\.conf$' | \
    sed 's|.*|  <include ignore_missing="yes">&</include>|' > "$scratch/includes"
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo "<fontconfig>"
    echo "  <dir>$scratch/fonts</dir>"
    echo "  <cachedir>$scratch/fontconfig</cachedir>"
    sort "$scratch/includes"
    echo "</fontconfig>"
  } > "$scratch/fonts.conf"
  grep -rhoP '"[^"\n]*[^\x00-\x7F][^"\n]*"' "$source_dir/app" --include=*.cpp > "$scratch/captions"
  if FONTCONFIG_FILE=$scratch/fonts.conf QT_QPA_PLATFORM=offscreen \
      "$font_glyphs" "$source_dir/resources/lang/messages.tsv" "$scratch/captions" > "$scratch/glyphs" 2>&1; then
    for lang in en ja ko zh; do
      echo "Drawn in $lang with: $(awk -F'\t' -v l=$lang '$1 == l { print $2 }' "$scratch/glyphs" | paste -sd, | \
        sed 's/,/, /g')"
    done
  else
    head -20 "$scratch/glyphs"
    echo "FAILED: installed without Recommends, no font of what it brings has a glyph of these characters" \
      "($(grep -c '^missing' "$scratch/glyphs") in all; fonts: $(ls "$scratch/fonts" | paste -sd' '))"
    [ -s "$scratch/lacking" ] && echo "  (this machine lacks packages the install brings: $(paste -sd' ' "$scratch/lacking"))"
    status=1
  fi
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
for category in Utility System; do
  grep -Eq "^Categories=(.*;)?$category;" "$entry" || { echo "FAILED: the entry is not under $category"; status=1; }
done
metainfo=$scratch/root/usr/share/metainfo/com.orvik.wykdesk.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" > "$scratch/appstream" 2>&1
appstream_status=$?
cat "$scratch/appstream"
if [ $appstream_status -ne 0 ] || grep -Eq '^[EWIP]: ' "$scratch/appstream"; then
  echo "FAILED: appstreamcli --pedantic rejects the metainfo or notes something"
  status=1
fi
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || date +%s)}
release_day=$(TZ=UTC date -d "@$epoch" +%F)
grep -qF "<release version=\"$version\" date=\"$release_day\"/>" "$metainfo" || \
  { echo "FAILED: the metainfo's release is not $version of $release_day: $(grep '<release ' "$metainfo")"; status=1; }
grep -q '<project_license>LicenseRef-proprietary</project_license>' "$metainfo" || \
  { echo "FAILED: the metainfo names no licence, or another than the copyright's"; status=1; }
for size in 16 32 48 256; do
  icon=$scratch/root/usr/share/icons/hicolor/${size}x${size}/apps/com.orvik.wykdesk.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || { echo "FAILED: $icon is $(file -b "$icon")"; status=1; }
done
file -b "$scratch/root/usr/share/icons/hicolor/scalable/apps/com.orvik.wykdesk.svg" | grep -q "SVG" || \
  { echo "FAILED: the scalable icon is no SVG"; status=1; }
grep -q "^Icon=com.orvik.wykdesk$" "$entry" || { echo "FAILED: the entry names another icon"; status=1; }

[ $status -eq 0 ] && echo "The package $expected_name passes."
exit $status
