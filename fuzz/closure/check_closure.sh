#!/usr/bin/env bash
# check_closure.sh <source root> <core build folder> <objects list> <cmake> <work folder> [fuzz binaries]
#
# Links every fuzz target on paper, as the fuzz build links it: the target's
# object first, then, like a static library, each object of the core sources
# the fuzz build lists (its source closure) that defines a symbol still
# undefined. A symbol that stays undefined while a core source outside the
# list defines it means the list misses that source: the fuzz build would not
# link. Exits 1 naming each such symbol, its target and the source.
#
# When core was compiled in unity batches (an object holds several sources),
# no object tells which source defines a symbol. The fuzz build, which links
# every target from the list alone, is then the check: each fuzz target must
# have its binary in the fuzz build's folder of binaries. Without that folder
# the check is skipped (exit 77).
set -euo pipefail
root=$1 corebuild=$2 objects=$3 cmake=$4 work=$5 fuzzbin=${6:-}
mkdir -p "$work"

if grep -q '/Unity/unity_' "$objects"; then
    [[ -n $fuzzbin ]] || { echo "Skipped: core is built in unity batches and no fuzz build is given"; exit 77; }
    status=0 count=0
    for src in "$root"/fuzz/fuzz_*.cpp; do
        name=$(basename "$src" .cpp)
        count=$((count + 1))
        if [[ ! -x $fuzzbin/$name ]]; then
            echo "$name: the fuzz build in $fuzzbin did not link it from its source list"
            status=1
        fi
    done
    (( status == 0 )) && echo "every fuzz target ($count) linked in the fuzz build from its source list"
    exit $status
fi

core_objs=()
fuzz_objs=()
while read -r obj; do
    [[ -z $obj ]] && continue
    obj=${obj//\/.\//\/}
    case $obj in
        */wyk_fuzz_objects.dir/*) fuzz_objs+=("$obj") ;;
        *) core_objs+=("$obj") ;;
    esac
done < "$objects"
if (( ${#core_objs[@]} == 0 || ${#fuzz_objs[@]} == 0 )); then
    echo "no objects listed in $objects" >&2
    exit 1
fi

# Every global symbol: "U sym object" when undefined, "<type> sym object" when defined.
symbols=$work/symbols.txt
for obj in "${core_objs[@]}" "${fuzz_objs[@]}"; do
    [[ -f $obj ]] || { echo "missing object $obj (build first)" >&2; exit 1; }
done
nm -A -P -g "${core_objs[@]}" "${fuzz_objs[@]}" |
    awk '{ o = $1; sub(/:$/, "", o) }
         $3 == "U" { print "U", $2, o; next }
         $3 ~ /^[TDBRVWu]$/ { print $3, $2, o }' > "$symbols"

# The fuzz build's list: the closure of every fuzz target's source, as one library.
entries=""
for obj in "${fuzz_objs[@]}"; do
    name=$(basename "$obj")
    entries+="${entries:+;}$root/fuzz/${name%%.*}.cpp"
done
"$cmake" -DROOT="$root/core" -DENTRIES="$entries" -DOUT="$work/closure.txt" \
    -P "$root/fuzz/closure/closure.cmake"
# The object of each listed source: <core build>/CMakeFiles/wyk_core.dir/<path below core>.o
listed=$work/listed.txt
sed -e "s|^$root/core/|$corebuild/CMakeFiles/wyk_core.dir/|" -e 's|$|.o|' "$work/closure.txt" | grep -v '^\.o$' > "$listed"
while read -r obj; do
    [[ -f $obj ]] || { echo "listed source without object: $obj" >&2; exit 1; }
done < "$listed"

status=0
for target in "${fuzz_objs[@]}"; do
    missing=$(awk -v target="$target" '
        NR == FNR { listed[$1] = 1; next }
        {
            t = $1; s = $2; o = $3
            if (t == "U") { nu[o]++; und[o, nu[o]] = s; next }
            if (o == target || o in listed) { if (!(s in definer)) definer[s] = o }
            else if (t ~ /^[TDBR]$/ && !(s in outside)) outside[s] = o
        }
        END {
            linked[target] = 1; queue[++qn] = target
            while (qi < qn) {
                o = queue[++qi]
                for (i = 1; i <= nu[o]; i++) {
                    s = und[o, i]
                    if (s in definer) {
                        d = definer[s]
                        if (!(d in linked)) { linked[d] = 1; queue[++qn] = d }
                    } else if (s in outside && !(s in told)) {
                        told[s] = 1
                        n = split(o, part, "/")
                        print s " " outside[s] " (needed by " part[n] ")"
                    }
                }
            }
        }' "$listed" "$symbols")
    if [[ -n $missing ]]; then
        status=1
        echo "$(basename "$target"): the fuzz build's source list misses"
        while read -r sym where rest; do
            name=$sym
            command -v c++filt > /dev/null && name=$(c++filt "$sym")
            echo "  $name, defined in ${where#"$corebuild"/CMakeFiles/wyk_core.dir/} $rest"
        done <<< "$missing"
    fi
done
if (( status == 0 )); then
    echo "every fuzz target links from the fuzz build's ${#fuzz_objs[@]}-target source list ($(wc -l < "$listed") sources)"
fi
exit $status
