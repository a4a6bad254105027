#!/bin/sh
# scripts/with-xvfb: each run gets a server of its own on a free display, even
# when another server holds the display it might have guessed; a server that
# does not start stops the run with a message; the command's status comes back.
#
#     with_xvfb_test.sh PATH/TO/with-xvfb
set -eu
with_xvfb=$1
scratch=$(mktemp -d)
# jobs -p inside the trap's command substitution would list no job: the
# other server's id is kept instead.
other_server=""
trap 'kill $other_server 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Another user's server on a display of its choosing.
Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/other" >/dev/null 2>&1 &
other_server=$!
for _ in $(seq 100); do
    grep -q '^[0-9][0-9]*$' "$scratch/other" 2>/dev/null && break
    sleep 0.1
done
other=":$(cat "$scratch/other")"

# Two runs at once, next to that server: three different displays, each
# answering for the whole of its command.
"$with_xvfb" sh -c 'echo "$DISPLAY" && sleep 1 && xdpyinfo >/dev/null' >"$scratch/first" &
first=$!
"$with_xvfb" sh -c 'echo "$DISPLAY" && sleep 1 && xdpyinfo >/dev/null' >"$scratch/second" ||
    fail "the second run failed"
wait "$first" || fail "the first run failed"
a=$(cat "$scratch/first")
b=$(cat "$scratch/second")
echo "other server on $other, runs on $a and $b"
case "$a" in :[0-9]*) ;; *) fail "no display set: '$a'" ;; esac
[ "$a" != "$b" ] || fail "two runs shared the display $a"
[ "$a" != "$other" ] && [ "$b" != "$other" ] || fail "a run used the other server's display $other"

# The command's exit status is the script's.
status=0
"$with_xvfb" sh -c 'exit 3' || status=$?
[ "$status" -eq 3 ] || fail "exit status $status instead of 3"

# A server that cannot start: the command does not run and the script says why.
mkdir "$scratch/bin"
printf '#!/bin/sh\necho "Fatal server error: no screens found" >&2\nexit 1\n' >"$scratch/bin/Xvfb"
chmod +x "$scratch/bin/Xvfb"
status=0
PATH="$scratch/bin:$PATH" "$with_xvfb" touch "$scratch/ran" 2>"$scratch/message" || status=$?
[ "$status" -ne 0 ] || fail "succeeded without a server"
[ ! -e "$scratch/ran" ] || fail "ran the command without a server"
grep -q "did not start" "$scratch/message" || fail "no clear message: $(cat "$scratch/message")"
grep -q "no screens found" "$scratch/message" || fail "the server's own words are missing"
echo "with-xvfb: all checks passed"
