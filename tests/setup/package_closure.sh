#!/usr/bin/env bash
# Checks that the package list alone, installed with --no-install-recommends on a
# bare Debian machine, brings every CMake package configuration this build loaded.
#
#   package_closure.sh CMAKE_CACHE PACKAGE_LIST [--without PACKAGE]
#
# For every *_DIR entry of the CMake cache that points into a system CMake folder,
# the Debian package owning its configuration file must be among what
#   apt-get -s -o Dir::State::status=EMPTY install --no-install-recommends LIST
# would install (an empty status file is what a machine with nothing installed
# looks like). --without drops one package from the list first, to show that the
# check names a package the build needs.
# Exit codes: 0 every configuration is covered, 1 a package is missing, 77 skipped.
set -uo pipefail

skip() { echo "Skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

[ $# -ge 2 ] || fail "usage: $0 CMAKE_CACHE PACKAGE_LIST [--without PACKAGE]"
cache=$1
list=$2
without=""
if [ $# -ge 4 ] && [ "$3" = "--without" ]; then
  without=$4
fi

[ -r "$cache" ] || fail "no CMake cache at $cache"
[ -r "$list" ] || fail "no package list at $list"
command -v dpkg >/dev/null && command -v apt-get >/dev/null || skip "dpkg and apt-get are needed (Debian only)"

mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list")
if [ -n "$without" ]; then
  kept=()
  for p in "${packages[@]}"; do [ "$p" = "$without" ] || kept+=("$p"); done
  [ ${#kept[@]} -lt ${#packages[@]} ] || fail "$without is not in $list"
  packages=("${kept[@]}")
fi
[ ${#packages[@]} -gt 0 ] || fail "the package list $list is empty"

# Without package lists apt knows nothing, and the simulation below says nothing
# about the list. They come with "apt-get update" (build.sh runs it before installing).
lists_dir=$(apt-config shell D Dir::State::lists/d | sed -e "s/^D='//" -e "s/'$//")
[ -n "$lists_dir" ] || lists_dir=/var/lib/apt/lists/
compgen -G "${lists_dir%/}/*_Packages*" >/dev/null || \
  skip "apt has no package lists in $lists_dir; run apt-get update to enable this check"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: > "$work/status"

# What a bare machine would install. No lock: this only reads, and may run as root
# beside a real apt.
if ! apt-get -s -q -o Dir::State::status="$work/status" -o Debug::NoLocking=1 \
    install --no-install-recommends "${packages[@]}" > "$work/sim" 2>&1; then
  grep -E '^E:' "$work/sim"
  fail "apt-get cannot install the list $list on a bare machine (see above)"
fi
awk '$1 == "Inst" { print $2 }' "$work/sim" | sort -u > "$work/installed"

# Folders CMake searches for package configurations on this system.
is_system_cmake_dir() {
  case "$1" in
    /usr/lib/cmake/* | /usr/lib/*/cmake/* | /usr/share/cmake/* | /usr/share/*/cmake/* | \
    /usr/lib/*/cmake | /lib/*/cmake/* | /usr/local/*) return 0 ;;
  esac
  return 1
}

owner_of() {
  local f=$1 out
  for candidate in "$f" "$(readlink -f "$f")"; do
    out=$(dpkg -S "$candidate" 2>/dev/null | head -n 1) && [ -n "$out" ] && {
      echo "${out%%: *}" | sed -e 's/,.*//' -e 's/:.*//'
      return 0
    }
  done
  return 1
}

checked=0
missing=0
while IFS= read -r line; do
  name=${line%%_DIR:PATH=*}
  dir=${line#*_DIR:PATH=}
  case "$dir" in *-NOTFOUND | "") continue ;; esac
  is_system_cmake_dir "$dir" || continue
  config=""
  for f in "$dir/${name}Config.cmake" "$dir/$(echo "$name" | tr '[:upper:]' '[:lower:]')-config.cmake"; do
    [ -e "$f" ] && { config=$f; break; }
  done
  [ -n "$config" ] || config=$dir
  checked=$((checked + 1))
  if ! pkg=$(owner_of "$config"); then
    echo "missing: no Debian package owns $config (${name}_DIR); a fresh machine does not have it"
    missing=$((missing + 1))
    continue
  fi
  if ! grep -qx "$pkg" "$work/installed"; then
    echo "missing: $pkg (owns $config, loaded as ${name}_DIR) is not installed by $list"
    missing=$((missing + 1))
  fi
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=' "$cache")

[ $checked -gt 0 ] || fail "the CMake cache $cache names no package configuration in a system folder"
[ $missing -eq 0 ] || fail "$missing of $checked package configurations would be missing on a fresh machine"
echo "All $checked package configurations the build loaded come with $list."
