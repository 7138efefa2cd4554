# Shared by the package tests: skipping, failing and a scratch folder.
# Exit codes: 0 passed, 1 failed, 77 skipped (the test's SKIP_RETURN_CODE).

skip() { echo "Skipped: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

# need TOOL PACKAGE...: skips naming the tools missing from PATH and their packages.
need() {
  local missing="" packages=""
  while [ $# -ge 2 ]; do
    command -v "$1" >/dev/null 2>&1 || { missing+=" $1"; packages+=" $2"; }
    shift 2
  done
  [ -z "$missing" ] || skip "missing${missing} (Debian packages:${packages})"
}

# A scratch folder removed at exit.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wyk-package.XXXXXX")
trap '[ -n "${WYK_KEEP_SCRATCH:-}" ] || rm -rf "$scratch"' EXIT
