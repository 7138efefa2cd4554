#!/usr/bin/env bash
# Every test's name is the same in every build, so that CTest's cost data and
# `ctest -R` find it again: no value-parameterised test may print its
# parameter as raw bytes ("88-byte object <B8-46 6C-00 ...>", heap addresses
# among them), which the test listing carries into the test's CTest name.
# Usage: stable_test_names.sh TEST_PROGRAM...
set -u
status=0
for program in "$@"; do
  if ! listing=$(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests); then
    echo "cannot list the tests of $program" >&2
    status=1
    continue
  fi
  named=$(printf '%s\n' "$listing" | awk '/^[^ ]/ { suite = $1 } /-byte object </ { print suite $1 }')
  if [ -n "$named" ]; then
    echo "$(basename "$program"): tests named by their parameter's bytes (give the parameter a PrintTo that prints its case's name):"
    printf '  %s\n' $named
    status=1
  fi
done
exit $status
