#!/bin/sh
# bench/startup_runner: starts the programs in turn, after one start each that
# warms the file cache, and sets the last one's medians beside each floor's.
# The stand-ins report a first frame a set time after they start, without
# waiting for it: 1 s for the bare floor and the program, 2 s for the second
# floor, so the program takes 1.00 × the first floor's time and about
# 0.5 × the second's.
#
#     startup_runner_test.sh PATH/TO/startup_runner
set -eu
runner=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stand_in() { # name seconds
    cat >"$scratch/$1" <<SCRIPT
#!/bin/sh
echo $1 >>"$scratch/starts"
exec /usr/bin/python3 -c 'import time; print("first-frame %.6f" % (time.monotonic() + $2))'
SCRIPT
    chmod +x "$scratch/$1"
}
stand_in bare 1
stand_in same 2
stand_in program 1

"$runner" 3 "$scratch/bare" "$scratch/same" "$scratch/program" >"$scratch/report" ||
    fail "the runner failed"
cat "$scratch/report"
[ "$(tr '\n' ' ' <"$scratch/starts")" = "bare same program bare same program bare same program bare same program " ] ||
    fail "not started in turn: $(tr '\n' ' ' <"$scratch/starts")"
for name in bare same program; do
    grep -q "^$name  *[0-9.]* ms  *[0-9.]* MB$" "$scratch/report" || fail "no medians for $name"
done
ratio() { # floor
    sed -n "s/^program against $1: first frame \([0-9.]*\)x, peak memory [-+][0-9.]* MB$/\1/p" \
        "$scratch/report"
}
same=$(ratio same)
bare=$(ratio bare)
[ -n "$same" ] && [ -n "$bare" ] || fail "the program is not set beside each floor"
awk -v r="$same" 'BEGIN { exit !(r >= 0.45 && r <= 0.6) }' ||
    fail "against the second floor: $same instead of about 0.5"
awk -v r="$bare" 'BEGIN { exit !(r >= 0.9 && r <= 1.1) }' ||
    fail "against the first floor: $bare instead of about 1"
[ "$(grep -c ' against ' "$scratch/report")" -eq 2 ] || fail "a floor set beside another floor"
echo "startup_runner: all checks passed"
