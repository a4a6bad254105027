#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The real window plays PAIRS pairs of answers (each a "Commencer", a wrong
# and a right answer and the stop button); fails when the bytes allocated
# after them, counted whole (the allocator's heaps and the large blocks it
# maps one by one), exceed those after 100 pairs by more than MARGIN_KB.
#
#     memory_over_exercises.sh MARGIN_KB PAIRS PROGRAM_VARIANTS PICTURES_FOLDER
set -eu
margin=$1
pairs=$2
program=$3
cd "$4"
output=$("$program" pairs "$pairs")
echo "$output"
echo "$output" | awk -v pairs="$pairs" -v margin="$margin" '
    $1 == 100 { early = $4 } $1 == pairs { late = $4 }
    END { if (early == "" || late == "") { print "FAIL: no bytes allocated after 100 and " pairs " pairs"; exit 1 }
          growth = (late - early) * 1024
          printf "the bytes allocated after %d pairs: %+.0f KB against 100 pairs (margin %d KB)\n",
              pairs, growth, margin
          if (growth > margin) { print "FAIL: memory grows over exercises"; exit 1 } }'
