#!/usr/bin/env bash
# Every test's name is the same in every build and every run, so that CTest's
# cost data and `ctest -R` find it again. The test listing carries a
# value-parameterised test's parameter into the test's CTest name, so:
#   - no name may carry an address: a parameter printed as raw bytes ("88-byte
#     object <B8-46 6C-00 ...>", heap addresses among them) or a parameter
#     that is a pointer, whose whole value gtest prints as the address
#     ("# GetParam() = 0x55d0a1b2c3d0": 0x and lower-case hexadecimal digits,
#     the first not 0, more of them than the eight of a 32-bit word, as a
#     pointer of a 64-bit build has; a text's pointer with " pointing to" and
#     the text after it). A case that prints a number of its own in
#     hexadecimal, a word of up to eight digits in either case ("# GetParam()
#     = 0xDEADBEEF", "0xdeadbeef", "0x1f2e3d"), is named by what stays, and
#     the comparison of the two listings holds it;
#   - each program's tests are listed twice, in two runs, whose address spaces
#     differ, and a name found in one listing and not in the other is refused
#     (a name refused for its address is named once, for the address).
# Usage: stable_test_names.sh TEST_PROGRAM...
set -u

# A listing's tests one a line, as CTest names them: the suite and the test,
# then the suite's type parameter and the test's value parameter.
full_names() {
  awk '/^[^ ]/ { suite = $1; typed = $0; sub(/^[^ ]+ */, "", typed); next }
       { line = $0; sub(/^ +/, "", line); test = line; sub(/ .*/, "", test); param = line; sub(/^[^ ]+ */, "", param)
         print suite test (typed != "" ? "  " typed : "") (param != "" ? "  " param : "") }' | sort
}

status=0
for program in "$@"; do
  name=$(basename "$program")
  if ! first=$(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests) ||
     ! second=$(QT_QPA_PLATFORM=offscreen "$program" --gtest_list_tests); then
    echo "cannot list the tests of $program" >&2
    status=1
    continue
  fi
  first=$(printf '%s\n' "$first" | full_names)
  second=$(printf '%s\n' "$second" | full_names)
  addressed=$(printf '%s\n%s\n' "$first" "$second" |
              grep -E -e '-byte object <' -e '# GetParam\(\) = 0x[1-9a-f][0-9a-f]{8,}( pointing to .*)?$' | sort -u)
  if [ -n "$addressed" ]; then
    echo "$name: tests named by an address, their parameter's bytes or a pointer (give the parameter a PrintTo that prints its case's name):"
    printf '%s\n' "$addressed" | sed 's/^/  /'
    status=1
  fi
  moved=$(comm -3 <(printf '%s\n' "$first") <(printf '%s\n' "$second") | sed 's/^\t//' |
          grep -v -x -F -e "$addressed" | sort -u)
  if [ -n "$moved" ]; then
    echo "$name: tests not named the same in two listings (name them by what stays the same from run to run):"
    printf '%s\n' "$moved" | sed 's/^/  /'
    status=1
  fi
done
exit $status
