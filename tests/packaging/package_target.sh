#!/usr/bin/env bash
# The package command builds what the package holds and nothing else: the
# target wyk_package_files, which ./build.sh package builds before it packs,
# leads to every file that the install rules take from the build tree, and to
# no test program, test library or benchmark. Read from the build's own rules
# (Ninja's), without building.
#
#   package_target.sh BUILD_DIR MAKE_PROGRAM GENERATOR
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 3 ] || fail "usage: $0 BUILD_DIR MAKE_PROGRAM GENERATOR"
build_dir=$(realpath "$1")
ninja=$2
[ "$3" = "Ninja" ] || skip "the build is made by $3, whose rules this test cannot read; it reads Ninja's"

# What the install rules take from the build tree, as paths in it.
find "$build_dir" -name cmake_install.cmake -print0 | xargs -0 grep -oh -- "\"$build_dir/[^\"]*\"" | \
  sed -e 's/^"//' -e 's/"$//' -e "s|^$build_dir/||" | grep -v -e 'cmake_install\.cmake$' -e '{' | sort -u \
  > "$scratch/installed"
[ -s "$scratch/installed" ] || fail "the install rules take nothing from the build tree"
# Everything the target leads to, level by level through Ninja's edges (the
# inputs of each, the implicit and order-only ones too).
echo wyk_package_files > "$scratch/level"
: > "$scratch/inputs"
while [ -s "$scratch/level" ]; do
  xargs -a "$scratch/level" -d '\n' "$ninja" -C "$build_dir" -t query > "$scratch/query" 2> "$scratch/err" || \
    { cat "$scratch/err"; fail "ninja cannot tell what wyk_package_files needs"; }
  awk '/^  input:/ { inputs = 1; next } /^  outputs:/ { inputs = 0; next } /^[^ ]/ { inputs = 0; next }
       inputs { sub(/^ +(\|\|? )?/, ""); print }' "$scratch/query" | sort -u > "$scratch/found"
  comm -23 "$scratch/found" <(sort -u "$scratch/inputs") > "$scratch/level"
  sort -u "$scratch/inputs" "$scratch/level" -o "$scratch/inputs"
done
status=0
while read -r f; do
  grep -qxF -- "$f" "$scratch/inputs" || { echo "FAILED: wyk_package_files does not build $f, which the package holds"; status=1; }
done < "$scratch/installed"
grep -E '^(bin/(wyk_[a-z_]*tests|bench_[a-z_]*|stable_names_fixture)|tests/|bench/)' "$scratch/inputs" | \
  sed 's/^/FAILED: wyk_package_files builds /' | sort -u | head -20 | grep . && status=1
[ $status -eq 0 ] && echo "wyk_package_files builds the $(wc -l < "$scratch/installed") files the package takes" \
  "from the build tree, and no test."
exit $status
