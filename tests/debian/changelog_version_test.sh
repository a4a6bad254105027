#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The release is written once, in CMakeLists.txt; the latest entry of
# debian/changelog must package that release. A distribution may number its
# package in any of Debian's forms, so the release is read out of the version
# as dpkg reads it: the epoch, the Debian revision, a repack suffix (+dfsg)
# and a pre-release suffix (~rc1) are not the release's. A table of such
# forms checks the reading; then the real changelog is checked.
#
#     changelog_version_test.sh RELEASE CHANGELOG
set -eu
release=$1
changelog=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The release that a changelog's latest entry packages.
packaged_release() {
    version=$(dpkg-parsechangelog -l "$1" -SVersion) || fail "dpkg cannot read $1"
    version=${version#*:}
    case $version in *-*) version=${version%-*} ;; esac
    version=${version%%[+~]*}
    echo "$version"
}

# A changelog whose latest entry is the given version.
changelog_of() {
    cat >"$scratch/changelog" <<ENTRY
brelune-cp ($1) unstable; urgency=medium

  * An entry.

 -- Someone <someone@example.org>  Sat, 12 Dec 2026 12:00:00 +0000
ENTRY
    echo "$scratch/changelog"
}

# version, the release it packages
while read -r version expected; do
    found=$(packaged_release "$(changelog_of "$version")")
    [ "$found" = "$expected" ] || fail "$version packages $expected, read as $found"
done <<TABLE
3.0-1 3.0
3.0+dfsg-1 3.0
1:3.0-1 3.0
3.0~rc1-1 3.0
3.0 3.0
3.0+dfsg1-2+deb13u1 3.0
2:3.1-1 3.1
3.0.1-1 3.0.1
TABLE

found=$(packaged_release "$changelog")
[ "$found" = "$release" ] ||
    fail "debian/changelog packages $found, CMakeLists.txt's project() is $release"
echo "debian/changelog packages $found, as CMakeLists.txt says"
