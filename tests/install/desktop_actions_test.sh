#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a virtual X server, the desktop entry's "Grand écran" action starts
# the program at twice the size the plain entry starts it at: the action runs
# the program with Qt's scale factor, and the whole window follows it.
#
#     desktop_actions_test.sh PROGRAM DESKTOP_ENTRY PICTURES_FOLDER
set -eu

# On a board's screen, which holds the large window whole.
if [ -z "${BRELUNE_IN_XVFB:-}" ]; then
    BRELUNE_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/with-xvfb" -screen 0 1920x1080x24 -- sh "$0" "$@"
fi
program=$1
entry=$2
pictures=$3

# The Exec line of the entry's group, with the built program for the
# installed one; the lines have no quotes and no field codes.
command_of() {
    sed -n "/^\[$1\]\$/,/^\[/s/^Exec=//p" "$entry" | sed "s|[^ ]*/brelune\$|$program|"
}

# The size, in screen pixels, of the window the command opens.
window_size() {
    # shellcheck disable=SC2086 # the command's words
    (cd "$pictures" && QT_QPA_PLATFORM=xcb exec $1) &
    pid=$!
    # Polled: up to two minutes, which a loaded machine or an emulator may need.
    window=$(timeout 120 xdotool search --sync --pid "$pid" --name "Brelune CP" | head -n 1)
    [ -n "$window" ] || { echo "FAIL: no window from: $1" >&2; kill "$pid"; exit 1; }
    xwininfo -id "$window" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd x
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

action=$(command_of 'Desktop Action large-screen')
name=$(sed -n '/^\[Desktop Action large-screen\]$/,/^\[/s/^Name=//p' "$entry")
[ "$name" = "Grand écran" ] || { echo "FAIL: the action is named '$name'" >&2; exit 1; }
case "$action" in
*QT_SCALE_FACTOR=2*) ;;
*) echo "FAIL: the action does not set the scale factor: $action" >&2; exit 1 ;;
esac

plain=$(window_size "$(command_of 'Desktop Entry')")
large=$(window_size "$action")
echo "plain entry: $plain; Grand écran: $large"
width=${plain%x*}
height=${plain#*x}
[ "$large" = "$((width * 2))x$((height * 2))" ] || {
    echo "FAIL: the large window is not twice the plain one" >&2
    exit 1
}
