#!/usr/bin/env bash
# The heater monitor by ear at a user's pace, with Orca itself. The walk tool (orca-hears-it: an X display of
# its own, Orca at its defaults speaking into a text log, KX-7515K's sample printer and this build's tool, in a
# network namespace of their own) opens Diagnosis mode and its heater monitor, presses Tab ten times at four
# keys a second and then Orca's "where am I" (keypad Enter), and one Tab more. Orca reads the stop the tenth
# Tab reached, "Pla, Print temp., [C]", and the eleventh, and the monitor stays open: the keypad's Enter is
# Orca's own and does not press the monitor's Close. The walk ends with how many keys Qt's bridge asked Orca
# about and got no answer for in time.
# Skips, naming what is missing, where the machine cannot run the walk: the walk tool, root (the network
# namespace and port 69), a network namespace, and the programs the walk runs.
# Usage: orca_walk.sh BUILD_DIR WALK_TOOL
set -u
build=$1
tool=${ORCA_HEARS_IT:-${2:-}}
skip() { echo "Skipped: $*"; exit 77; }
[ -n "$tool" ] && [ -x "$tool" ] || skip "no walk tool (orca-hears-it; configure with -DWYK_ORCA_HEARS_IT=PATH or set ORCA_HEARS_IT)"
[ "$(id -u)" -eq 0 ] || skip "the walk needs root (a network namespace of its own, port 69)"
missing=()
for c in Xvfb openbox xdotool dbus-launch orca speech-dispatcher ip; do
  command -v "$c" >/dev/null || missing+=("$c")
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi-bus-launcher)
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || missing+=(python3-pyatspi)
[ ${#missing[@]} -eq 0 ] || skip "missing: ${missing[*]}"
probe=wykwalk$$
ip netns add "$probe" 2>/dev/null && ip netns del "$probe" || skip "no network namespace here"

tabs=(); for _ in 1 2 3 4 5 6 7 8 9 10; do tabs+=(Tab); done
# The tool runs on the walk's display, whatever platform the tests are given (offscreen).
out=$(env -u QT_QPA_PLATFORM WAIT=0.25 "$tool" "$build" KX-7515K English "focus:Diagnosis mode" Return sleep:5 "focus:Heater monitor" \
  Return sleep:5 "${tabs[@]}" KP_Enter sleep:3 Tab sleep:2 2>&1)
# Orca runs once a user: where another runs for this user, the walk's own says nothing.
if grep -q "Orca said nothing at the start" <<<"$out"; then
  echo "Skipped: Orca did not start for the walk (another Orca runs for this user?)"
  echo "$out"
  exit 77
fi
echo "$out"
fail=0
fault() { echo "Fault: $*"; fail=1; }
# What was heard from a key on, up to the next key (a sleep is no key).
heard_after() {
  awk -v from="== $1" -v nth="${2:-1}" '
    $0 == from { n++; if (n == nth) { on = 1; next } }
    on && /^== / && $0 !~ /^== sleep:/ { exit }
    on && /heard:/ { print }' <<<"$out"
}
grep -q "heard: \[en\] Heater monitor dialog\." <<<"$out" || fault "the heater monitor did not open"
where=$(heard_after KP_Enter)
stop='Pla, Print temp dot ,  left bracket C right bracket'
grep -q "$stop" <<<"$where" || fault "keypad Enter did not read the focused stop ($stop): $(tr '\n' ' ' <<<"$where")"
if other=$(grep "read only text" <<<"$where" | grep -v "$stop"); then
  fault "keypad Enter read another stop than the focused one: $other"
fi
next=$(heard_after Tab 11)
grep -q 'Pla, Print temp dot ,  left bracket F right bracket' <<<"$next" ||
  fault "the Tab after keypad Enter did not reach the monitor's next stop: $(tr '\n' ' ' <<<"$next")"
if back=$(awk '/^== KP_Enter$/ { on = 1 } on' <<<"$out" | grep -E "Diagnosis mode dialog|Heater monitor push button"); then
  fault "the monitor closed after keypad Enter (the launcher came back): $back"
fi
grep -q "keys left unanswered" <<<"$out" || fault "the walk did not end"
exit $fail
