#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The instructions a second of the clock takes in an exercise, counted by
# callgrind while the window's own timer ticks it on a clock running in real
# time, against a window whose one box shows the time (with "rate", the rate
# box changes at every tick too, against the same window with a second box).
# A second holds one tick, or as many as the timer makes. The figure is the
# smallest count of 6 spans of a second: a span that draws a text at a new
# place pays for rendering its glyphs once. Fails when the program takes more
# than LIMIT times the floor's; skipped (77) where valgrind is not installed.
#
#     tick_instructions.sh LIMIT CLOCK_TICKS [rate]
set -eu
limit=$1
clock_ticks=$2
rate=${3:-}
seconds=1
rounds=6
if ! command -v valgrind >/dev/null 2>&1; then
    echo "SKIPPED: valgrind is not installed, so the clock's instructions were not counted"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The smallest of the spans' counts a second, each span's dump named after
# what ran.
per_second() { # program|floor
    if ! valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$scratch/$1.%p" \
        "$clock_ticks" seconds "$1" $seconds $rounds ${rate:+"$rate"} >"$scratch/log-$1" 2>&1; then
        cat "$scratch/log-$1" >&2
        echo "FAIL: clock_ticks seconds $1 failed under callgrind" >&2
        exit 1
    fi
    for dump in "$scratch/$1".*; do
        awk -v name="$1" '/^desc: Trigger: Client Request: / { dumped = $NF == name }
            /^summary:|^totals:/ { if (dumped) print $2; exit }' "$dump"
    done | sort -n | awk -v s=$seconds -v rounds=$rounds 'NR == 1 { least = $1 }
        END { if (NR != rounds) exit 1; printf "%d\n", least / s }'
}

# Both at once: they sleep most of the time, and the counts do not depend on
# the load.
per_second floor >"$scratch/result-floor" &
floor_run=$!
ours=$(per_second program)
wait $floor_run
floor=$(cat "$scratch/result-floor")
awk -v p="$ours" -v f="$floor" -v limit="$limit" -v what="${rate:+, the rate box changing too}" 'BEGIN {
    printf "a second of the clock in an exercise%s: the program %d instructions, the floor %d: %.3fx (limit %.2fx)\n",
        what, p, f, p / f, limit
    if (p > limit * f) { print "FAIL: the clock takes more instructions than its limit"; exit 1 } }'
