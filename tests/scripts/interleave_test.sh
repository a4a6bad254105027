#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# bench/interleave: runs the commands in turn, with their arguments, after one
# run each that warms the file cache, and sets each one's medians beside every
# one's before it. The stand-ins report a first frame a set time after they
# start, without waiting for it (1 s for the bare floor and the program, 2 s
# for the second floor), or a duration of their own (4 s): the program takes
# 1.00 × the first floor's time and about 0.5 × the second's. A command that
# reports no time stops the run.
#
#     interleave_test.sh PATH/TO/interleave
set -eu
runner=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stand_in() { # name python-expression-for-the-report
    cat >"$scratch/$1" <<SCRIPT
#!/bin/sh
echo $1 "\$@" >>"$scratch/starts"
exec /usr/bin/python3 -c 'import sys, time; print($2)' "\$@"
SCRIPT
    chmod +x "$scratch/$1"
}
stand_in bare '"first-frame %.6f" % (time.monotonic() + 1)'
stand_in same '"first-frame %.6f" % (time.monotonic() + 2)'
stand_in program '"first-frame %.6f" % (time.monotonic() + 1)'
stand_in timed '"seconds " + sys.argv[1]'
stand_in silent '"nothing"'

"$runner" 3 "$scratch/bare" -- "$scratch/same" -- "$scratch/program" -- "$scratch/timed" 4 \
    >"$scratch/report" || fail "the runner failed"
cat "$scratch/report"
[ "$(tr '\n' ' ' <"$scratch/starts")" = "$(for _ in 1 2 3 4; do printf 'bare same program timed 4 '; done)" ] ||
    fail "not started in turn: $(tr '\n' ' ' <"$scratch/starts")"
for name in bare same program "timed 4"; do
    grep -q "^ *[0-9.]* ms  *[0-9.]* MB  $name$" "$scratch/report" || fail "no medians for $name"
done
ratio() { # command floor
    sed -n "s/^$1 against $2: time \([0-9.]*\)x, peak memory [-+][0-9.]* MB$/\1/p" "$scratch/report"
}
within() { # ratio low high what
    [ -n "$1" ] && awk -v r="$1" -v low="$2" -v high="$3" 'BEGIN { exit !(r >= low && r <= high) }' ||
        fail "$4: '$1'"
}
within "$(ratio program same)" 0.45 0.6 "the program against the second floor, instead of about 0.5"
within "$(ratio program bare)" 0.9 1.1 "the program against the first floor, instead of about 1"
grep -q "^ *4000.00 ms .* timed 4$" "$scratch/report" || fail "the reported duration is not its time"
[ "$(grep -c ' against ' "$scratch/report")" -eq 6 ] || fail "not each beside every one before it"

status=0
"$runner" 1 "$scratch/bare" -- "$scratch/silent" >/dev/null 2>"$scratch/message" || status=$?
[ "$status" -ne 0 ] || fail "succeeded with a command that reports no time"
grep -q "silent failed or reported no time" "$scratch/message" || fail "no clear message: $(cat "$scratch/message")"
echo "interleave: all checks passed"
