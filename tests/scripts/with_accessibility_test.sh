#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/with-accessibility: the command runs with a client listening on the
# accessibility bus, switched on; the command's own output and status come
# back, and nothing of what the buses' daemons say; a client that does not
# start stops the run with a message.
#
#     with_accessibility_test.sh PATH/TO/with-accessibility
set -eu
with_accessibility=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The accessibility bus says it is on, as programs ask it when they start,
# and the registry lists the client's events by the time the command runs:
# what Qt's bridge asks before it sends any.
"$with_accessibility" sh -c '
    bus() { dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus "$@"; }
    bus org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled |
        grep -q "boolean true" || echo "accessibility off"
    address=$(bus org.a11y.Bus.GetAddress | sed "s/^ *//")
    dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/registry org.a11y.atspi.Registry.GetRegisteredEvents |
        grep -q "Object:TextChanged:" || echo "no client listening"
    echo out
    echo err >&2
    exit 3' >"$scratch/out" 2>"$scratch/err" || status=$?
[ "${status:-0}" -eq 3 ] || fail "exit status ${status:-0} instead of 3"
[ "$(cat "$scratch/out")" = out ] || fail "the output is not the command's alone: $(cat "$scratch/out")"
[ "$(cat "$scratch/err")" = err ] || fail "the errors are not the command's alone: $(cat "$scratch/err")"

# A client that cannot start: the command does not run and the script says why.
mkdir "$scratch/python"
echo 'raise SystemExit(1)' >"$scratch/python/pyatspi.py"
status=0
PYTHONPATH="$scratch/python" "$with_accessibility" touch "$scratch/ran" 2>"$scratch/message" ||
    status=$?
[ "$status" -ne 0 ] || fail "succeeded without a listening client"
[ ! -e "$scratch/ran" ] || fail "ran the command without a listening client"
grep -q "did not start" "$scratch/message" || fail "no clear message: $(cat "$scratch/message")"
echo "with-accessibility: all checks passed"
