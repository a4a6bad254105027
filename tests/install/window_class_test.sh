#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a virtual X server, the running window's class (WM_CLASS) is the one
# the desktop entry names in StartupWMClass, and that is the entry's own name:
# a task bar can match the window to its menu entry and icon.
#
#     window_class_test.sh PROGRAM DESKTOP_ENTRY PICTURES_FOLDER
set -eu

if [ -z "${BRELUNE_IN_XVFB:-}" ]; then
    BRELUNE_IN_XVFB=1 exec "$(dirname "$0")/../../scripts/with-xvfb" -- sh "$0" "$@"
fi
program=$1
entry=$2
pictures=$3

wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
entry_name=$(basename "$entry" .desktop)
[ "$wm_class" = "$entry_name" ] || {
    echo "FAIL: StartupWMClass is '$wm_class', the entry is $entry_name" >&2
    exit 1
}

# On the X server, whatever platform the other tests run on.
(cd "$pictures" && QT_QPA_PLATFORM=xcb exec "$program") &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# Polled: up to two minutes, which a loaded machine or an emulator may need.
window=$(timeout 120 xdotool search --sync --pid "$pid" --name "Brelune CP" | head -n 1)
[ -n "$window" ] || { echo "FAIL: the window did not appear" >&2; exit 1; }
property=$(xprop -id "$window" WM_CLASS)
echo "$property"
# WM_CLASS(STRING) = "instance", "class"
class=$(echo "$property" | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ "$class" = "$wm_class" ] || {
    echo "FAIL: the window's class is '$class', the desktop entry expects '$wm_class'" >&2
    exit 1
}
echo "window class $class matches $entry_name.desktop"
