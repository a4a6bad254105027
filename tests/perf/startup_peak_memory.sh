#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The peak resident memory of a start-up, to the first frame and out 300 ms
# later: the program's against a window of plain Qt widgets of the same kinds,
# places, sizes and texts, which shares none of the program's code, medians
# of RUNS starts of each in turns. Fails when the program's
# exceeds the floor's by more than MARGIN_MB.
#
#     startup_peak_memory.sh MARGIN_MB RUNS INTERLEAVE PROGRAM_VARIANTS STARTUP_SAME_WIDGETS
set -eu
margin=$1
runs=$2
output=$("$3" "$runs" "$5" -- "$4" first-frame)
echo "$output"
echo "$output" | awk -v margin="$margin" '
    / against / { sub(/.*peak memory /, ""); more = $1 + 0; found = 1 }
    END { if (!found) { print "FAIL: interleave printed no peak memory"; exit 1 }
          printf "peak memory at start-up: %+.1f MB against the same widgets (margin %.1f MB)\n", more, margin
          if (more > margin) { print "FAIL: start-up takes more memory than its margin"; exit 1 } }'
