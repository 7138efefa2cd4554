#!/usr/bin/env bash
# Installs this build into a scratch DESTDIR under the prefix /usr, stripped
# as the package is (a build with debug information names its folders in it),
# and starts the installed wykdesk offscreen from there alone:
#   - no installed program or library has a run path, and no installed file
#     holds a path of the build tree;
#   - the program runs with an environment that names nothing of the build
#     tree, from a folder outside it, and shows its main window (it ends then,
#     asked to by WYKDESK_QUIT_WHEN_SHOWN), having read the installed language
#     file and opened no file of the build tree (the preload library open_log
#     writes down each file it opens);
#   - it wrote nothing below its install folder;
#   - on a terminal without a display, the installed wykdesk answers --help
#     and --version (exit 0) and a start says in one line that there is no
#     display (exit 1); wykdesk-printer-sim names itself so in its usage.
#
#   installed_start.sh BUILD_DIR CMAKE OPEN_LOG_LIBRARY
set -uo pipefail
. "$(dirname "$0")/common.sh"

[ $# -eq 3 ] || fail "usage: $0 BUILD_DIR CMAKE OPEN_LOG_LIBRARY"
build_dir=$(realpath "$1")
cmake=$2
need readelf binutils timeout coreutils
[ -r "$3" ] || fail "no preload library $3"

root=$scratch/root
if ! DESTDIR=$root "$cmake" --install "$build_dir" --prefix /usr --strip > "$scratch/install.log" 2>&1; then
  cat "$scratch/install.log"
  fail "cmake --install failed"
fi
program=$root/usr/bin/wykdesk
[ -x "$program" ] || fail "no program at $program"
status=0

# Run paths and the build tree's paths in the installed files.
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = "177ELF" ] || continue
  paths=$(readelf -d "$f" 2>/dev/null | grep -E '\((RPATH|RUNPATH)\)')
  [ -z "$paths" ] || { echo "FAILED: ${f#"$root"} has a run path: $paths"; status=1; }
done < <(find "$root" -type f -print0)
if grep -rlF -- "$build_dir" "$root" > "$scratch/naming"; then
  sed "s|^|FAILED: names the build tree $build_dir: |" "$scratch/naming"
  status=1
fi

# The start, from a copy of the preload library outside the build tree.
cp "$3" "$scratch/open_log.so"
home=$scratch/home
mkdir -p "$home" "$scratch/run"
chmod 700 "$scratch/run"
find "$root" -printf '%p %s %T@\n' | sort > "$scratch/before"
(cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$scratch/run" \
  XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" QT_QPA_PLATFORM=offscreen \
  WYKDESK_QUIT_WHEN_SHOWN=1 WYK_OPEN_LOG="$scratch/opened" LD_PRELOAD="$scratch/open_log.so" \
  timeout 120 "$program" > "$scratch/out" 2> "$scratch/err")
code=$?
find "$root" -printf '%p %s %T@\n' | sort > "$scratch/after"
cat "$scratch/out"
if [ $code -ne 0 ] || ! grep -qx "wykdesk: main window shown" "$scratch/out"; then
  sed 's/^/  stderr: /' "$scratch/err"
  fail "the installed program showed no main window (exit code $code)"
fi
grep -qx "$root/usr/share/wykdesk/resource.rcm" "$scratch/opened" || \
  { echo "FAILED: the installed language file was not read"; status=1; }
grep -F -- "$build_dir" "$scratch/opened" | sed 's/^/FAILED: opened from the build tree: /' | grep . && status=1
diff -u "$scratch/before" "$scratch/after" || { echo "FAILED: the program wrote below its install folder"; status=1; }

# The installed commands on a terminal without a display: each case the
# arguments, the exit code and the start of what it prints.
terminal() {
  (cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 XDG_RUNTIME_DIR="$scratch/run" "$@" 2>&1)
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
while IFS='|' read -r command args code begins; do
  begins=${begins/@VERSION@/$version}
  # shellcheck disable=SC2086
  said=$(terminal "$root/usr/bin/$command" $args)
  got=$?
  if [ $got -ne "$code" ] || [ "${said#"$begins"}" = "$said" ]; then
    echo "FAILED: $command $args: exit code $got, not $code; it says: $said"
    status=1
  fi
done <<'CASES'
wykdesk|--help|0|usage: wykdesk [--help | --version]
wykdesk|--version|0|wykdesk @VERSION@
wykdesk||1|wykdesk: no display (DISPLAY is not set): start wykdesk in a desktop session
wykdesk-printer-sim|--help|0|usage: wykdesk-printer-sim --root DIR --port N
CASES

[ $status -eq 0 ] && echo "The installed program shows its main window from $root alone."
exit $status
