#!/usr/bin/env bash
# Two packages of one commit are alike byte for byte. What could make the
# packages of two folders, two users or two days differ is held here, and the
# package is made twice from this build:
#   - no program or library the package holds names the source folder or the
#     build folder (the compiler writes them mapped, -ffile-prefix-map), so that
#     a build in another folder makes the same files; checked before they are
#     stripped;
#   - made twice, into two folders, the second under another umask, time zone
#     and locale, and seconds later, the two packages are alike byte for byte;
#   - every file and folder of the package has the commit's time (CPack takes
#     SOURCE_DATE_EPOCH, which the package command sets from the commit), the
#     folders are rwxr-xr-x, and the changelog is dated by the commit.
#
#   reproducible.sh SOURCE_DIR BUILD_DIR CPACK
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 3 ] || fail "usage: $0 SOURCE_DIR BUILD_DIR CPACK"
source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
cpack=$3
need dpkg-deb dpkg git git tar tar
git -C "$source_dir" rev-parse HEAD >/dev/null 2>&1 || skip "$source_dir is no git checkout: its packages have no commit's time"
status=0

# The build's own paths in what the package holds.
for f in bin/wykdesk bin/printer-sim bin/libwykcharts.so bin/libwebpost.so; do
  [ -f "$build_dir/$f" ] || fail "no $f in the build"
  for folder in "$source_dir" "$build_dir"; do
    if grep -qaF -- "$folder" "$build_dir/$f"; then
      echo "FAILED: $f names the folder $folder"
      status=1
    fi
  done
done

# The package, twice; SOURCE_DATE_EPOCH is left to the package command.
unset SOURCE_DATE_EPOCH
pack() {
  if ! "$cpack" --config "$build_dir/CPackConfig.cmake" -B "$1" > "$1.log" 2>&1; then
    cat "$1.log"
    fail "cpack could not make the package in $1"
  fi
}
(umask 022; export TZ=UTC LC_ALL=C; pack "$scratch/first") || exit 1
(umask 077; export TZ=XYZ-14 LC_ALL=C.UTF-8; pack "$scratch/second folder") || exit 1
mapfile -t first < <(cd "$scratch/first" && ls -- *.deb)
mapfile -t second < <(cd "$scratch/second folder" && ls -- *.deb)
[ ${#first[@]} -eq 1 ] && [ "${first[*]}" = "${second[*]}" ] || fail "made '${first[*]}' and '${second[*]}'"
deb=$scratch/first/${first[0]}
if cmp "$deb" "$scratch/second folder/${second[0]}"; then
  echo "Made twice, ${first[0]} is alike byte for byte."
else
  echo "FAILED: the two packages differ"
  status=1
fi

# The commit's time on every entry, Debian's modes on the folders.
epoch=$(git -C "$source_dir" log -1 --format=%ct)
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time > "$scratch/entries" || fail "cannot list $deb"
awk -v stamp="$stamp" '$4 " " $5 != stamp { print "FAILED: not of the commit'"'"'s time " stamp ": " $0 }' \
  "$scratch/entries" | grep . && status=1
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print "FAILED: a folder not rwxr-xr-x: " $0 }' "$scratch/entries" | grep . && status=1
dpkg-deb -x "$deb" "$scratch/root" || fail "dpkg-deb cannot unpack $deb"
dated=$(zcat "$scratch/root/usr/share/doc/wykdesk/changelog.gz" | sed -n 's/^ -- .*>  //p')
commit_date=$(LC_ALL=C TZ=UTC date -d "@$epoch" -R)
[ "$dated" = "$commit_date" ] || { echo "FAILED: the changelog is dated '$dated', not the commit's $commit_date"; status=1; }

[ $status -eq 0 ] && echo "Its files have the commit's time, $stamp UTC, and its changelog the commit's date."
exit $status
