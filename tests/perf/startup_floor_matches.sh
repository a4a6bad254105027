#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up floor holds the widgets the window shows when it opens: the
# same Qt classes, names, places, sizes, states, texts and faces, and the
# same menus; and neither has loaded Qt's translation by then, which the
# first frame does not need. Fails, showing the difference, when the window's layout
# changes and the floor does not follow. The clock box's time of day is
# left out, and so is the widget through which Qt before 6.8 makes screen
# readers announce a text, which has no size and never shows.
#
#     startup_floor_matches.sh PROGRAM_VARIANTS STARTUP_SAME_WIDGETS
set -eu
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
inventory() { # command...
    "$@" | sed 's/"[0-9][0-9][^0-9][0-9][0-9][^0-9][0-9][0-9]"/"TIME"/' | grep -v '^QWidget Announcer 0,0 0x0 hidden '
}
inventory "$1" inventory >"$scratch/window"
inventory "$2" --inventory >"$scratch/floor"
if ! [ -s "$scratch/window" ]; then
    echo "FAIL: the window listed no widgets"
    exit 1
fi
if ! diff -u "$scratch/window" "$scratch/floor"; then
    echo "FAIL: the floor's widgets differ from the window's (- the window, + the floor)"
    exit 1
fi
echo "the floor holds the window's $(grep -cv "^Qt's own texts" "$scratch/window") widgets," \
    "and neither loaded Qt's translation before its first frame"
