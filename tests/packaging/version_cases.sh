#!/usr/bin/env bash
# The package's version (cmake/WykPackageVersion.cmake) on a planted tree, one
# case a row: a tree that is no checkout has the base version; a clean
# checkout adds its commit count and commit; a file git ignores leaves it
# clean; a changed tracked file, a staged one or a new untracked file is said
# in the version.
#
#   version_cases.sh SOURCE_DIR CMAKE
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 2 ] || fail "usage: $0 SOURCE_DIR CMAKE"
script=$1/cmake/WykPackageVersion.cmake
cmake=$2
need git git

tree=$scratch/tree
mkdir -p "$tree"
version() { "$cmake" -DWYK_SOURCE_DIR="$tree" -DWYK_BASE_VERSION=2.3.4 -P "$script" 2>&1; }
status=0
check() {
  local name=$1 expected=$2 got
  got=$(version)
  if [ "$got" = "$expected" ]; then
    echo "ok: $name: $got"
  else
    echo "FAILED: $name: $got, not $expected"
    status=1
  fi
}

printf 'one\n' > "$tree/a.txt"
printf 'build/\n' > "$tree/.gitignore"
check "no checkout" "2.3.4"
g() { git -C "$tree" -c user.name=test -c user.email=test@example.org "$@" >/dev/null; }
g init -q
g add a.txt .gitignore
g commit -q -m first
printf 'two\n' >> "$tree/a.txt"
g commit -q -am second
commit=$(git -C "$tree" rev-parse --short=7 HEAD)
clean="2.3.4+git2.$commit"
# Each row: what is done to the tree, the version it gives, what undoes it.
while IFS='|' read -r name change expected undo; do
  (cd "$tree" && eval "$change")
  check "$name" "${expected/@CLEAN@/$clean}"
  (cd "$tree" && eval "$undo")
done <<'CASES'
clean checkout|:|@CLEAN@|:
an ignored file|mkdir -p build && touch build/x.o|@CLEAN@|rm -rf build
a changed tracked file|printf 'three\n' >> a.txt|@CLEAN@.modified|git checkout -q a.txt
a staged change|printf 'three\n' >> a.txt && git add a.txt|@CLEAN@.modified|git reset -q --hard
a new untracked file|touch b.txt|@CLEAN@.modified|rm b.txt
a removed tracked file|rm a.txt|@CLEAN@.modified|git checkout -q a.txt
CASES
exit $status
