#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/lintian-pedantic: an error, warning or pedantic tag fails unless an
# exception names it for the release at hand, and then it is shown as
# excepted with its reason; an exception for this release that lintian no
# longer reports fails; information and overridden tags pass; lintian's own
# failure fails. lintian is a stand-in printing a given report; the script
# runs from a copy beside exceptions written for this machine's release.
#
#     lintian_pedantic_test.sh PATH/TO/lintian-pedantic
set -eu
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The release as the script names it.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $(cat /etc/debian_version) in */sid) release=sid ;; esac
other=$( [ "$release" = bookworm ] && echo trixie || echo bookworm)

mkdir "$scratch/scripts" "$scratch/bin"
cp "$script" "$scratch/scripts/lintian-pedantic"
cat >"$scratch/scripts/lintian-exceptions" <<EOF
# A comment, then the exceptions.
here-tag           $other,$release   Why it holds here.
elsewhere-tag      $other            Why it holds elsewhere.
EOF
cat >"$scratch/bin/lintian" <<'EOF'
#!/bin/sh
[ "$1" != --version ] || { echo "Lintian v0"; exit 0; }
cat "$LINTIAN_REPORT"
exit "${LINTIAN_STATUS:-0}"
EOF
chmod +x "$scratch/bin/lintian"

# Each case: its name, the exit status expected, lintian's report (lines
# split at "|") and lintian's own status.
while IFS=';' read -r name expected report lintian_status; do
    printf '%s\n' "$report" | tr '|' '\n' >"$scratch/report"
    status=0
    LINTIAN_REPORT="$scratch/report" LINTIAN_STATUS=$lintian_status PATH="$scratch/bin:$PATH" \
        "$scratch/scripts/lintian-pedantic" x.changes >"$scratch/out" 2>&1 || status=$?
    [ "$status" -eq "$expected" ] || { cat "$scratch/out"; fail "$name: status $status, not $expected"; }
    cp "$scratch/out" "$scratch/$name.out"
done <<'EOF'
excepted;0;W: p source: here-tag 1|I: p: some-info|O: p: overridden-tag;0
not-excepted;1;W: p source: here-tag 1|P: p: other-tag x|E: p: elsewhere-tag;0
stale;1;I: p: some-info;0
lintian-failed;1;W: p source: here-tag;2
EOF

out=$scratch/excepted.out
grep -qx "W: p source: here-tag 1" "$out" || fail "excepted: lintian's line is not shown"
grep -qx "   ^ excepted on $release: Why it holds here." "$out" ||
    fail "excepted: not shown as excepted on $release with its reason"
grep -qx "I: p: some-info" "$out" || fail "excepted: information is not shown"
grep -qx "O: p: overridden-tag" "$out" || fail "excepted: overrides are not shown"
grep -q "1 excepted, 0 failing, 0 exceptions no longer holding" "$out" || fail "excepted: wrong summary"

out=$scratch/not-excepted.out
grep -q "1 excepted, 2 failing" "$out" || fail "not-excepted: other-tag and elsewhere-tag do not both fail"
grep -A1 "elsewhere-tag" "$out" | grep -q '^   ^ excepted' &&
    fail "not-excepted: an exception of $other only holds here"

grep -q "the exception here-tag no longer holds on $release" "$scratch/stale.out" ||
    fail "stale: the exception that no longer holds is not named"

grep -q "could not check" "$scratch/lintian-failed.out" || fail "lintian-failed: not said"
echo "lintian-pedantic: 4 cases pass"
