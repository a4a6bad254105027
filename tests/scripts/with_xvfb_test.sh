#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The server of scripts/with-xvfb outlives its clients: what one client
# leaves on the root window is still there for the next, which a server that
# resets when its last client leaves would have wiped (and, while resetting,
# refused the next client).
#
#     with_xvfb_test.sh WITH_XVFB
set -eu
with_xvfb=$1

kept=$("$with_xvfb" -- sh -c '
    xprop -root -f _BRELUNE_CP_PROBE 8s -set _BRELUNE_CP_PROBE kept
    xprop -root _BRELUNE_CP_PROBE')
case $kept in
*'"kept"'*) echo "with-xvfb: the server outlives its clients" ;;
*) echo "FAIL: the server was reset between two clients: $kept" >&2; exit 1 ;;
esac
