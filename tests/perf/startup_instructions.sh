#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The instructions of a whole start-up, to the first frame and out 300 ms
# later, counted by callgrind: the program's against a window of plain Qt
# widgets made from the window's layout table, which uses none of the
# program's widget code. Fails when the program takes more than LIMIT times
# the floor's; skipped (77) where valgrind is not installed.
#
#     startup_instructions.sh LIMIT PROGRAM_VARIANTS STARTUP_SAME_WIDGETS
set -eu
limit=$1
program=$2
floor=$3
if ! command -v valgrind >/dev/null 2>&1; then
    echo "SKIPPED: valgrind is not installed, so start-up's instructions were not counted"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

instructions() { # command...
    if ! valgrind --tool=callgrind --callgrind-out-file="$scratch/count.%p" "$@" \
        >"$scratch/log" 2>&1; then
        cat "$scratch/log" >&2
        echo "FAIL: $* failed under callgrind" >&2
        exit 1
    fi
    awk '/^summary:|^totals:/ { print $2; exit }' "$scratch"/count.*
    rm "$scratch"/count.*
}

# A first start of each, not counted, fills the caches a start-up reads
# (fontconfig's among them) and the file cache. Then two counted starts of
# each in turns, the smaller count of each kept: what one start does and the
# other not (a cache being rebuilt meanwhile) is not the program's.
"$floor" >/dev/null 2>&1
"$program" first-frame >/dev/null 2>&1
same=$(instructions "$floor")
ours=$(instructions "$program" first-frame)
same2=$(instructions "$floor")
ours2=$(instructions "$program" first-frame)
[ "$same2" -lt "$same" ] && same=$same2
[ "$ours2" -lt "$ours" ] && ours=$ours2
awk -v p="$ours" -v f="$same" -v limit="$limit" 'BEGIN {
    printf "start-up: the program %d instructions, the same widgets %d: %.3fx (limit %.2fx)\n",
        p, f, p / f, limit
    if (p > limit * f) { print "FAIL: start-up takes more instructions than its limit"; exit 1 } }'
