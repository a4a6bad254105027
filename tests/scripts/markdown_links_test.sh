#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

# The links between the project's Markdown pages lead somewhere: every
# relative link to a file that exists, every #anchor to a heading. First
# the checker itself, on a scratch tree whose broken links it must name,
# each, and nothing else; then the project's pages.
#
#     markdown_links_test.sh PATH/TO/markdown_links.py SOURCE_ROOT
set -eu
check=$1
root=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$scratch/docs" "$scratch/build/x" "$scratch/pictures"
: >"$scratch/pictures/a.gif"
cat >"$scratch/README.md" <<'EOF'
# Brelune CP

## Installer / Install

## Getting started

## Getting started

![shot](docs/shot.png)
[fine](docs/page.md) [fine](docs/page.md#le-temps-make-run) [fine](#getting-started-1)
[fine](pictures/) [fine](docs/page.md#écran) [fine](https://example.org/x.md#nowhere)
[fine](#installer--install) [fine][ref] `[in code](missing.md)`

```
[in a fence](missing.md)
```

[broken](nowhere.md) [broken](docs/page.md#no-heading) [broken](#getting-started-2)
[broken](pictures/a.gif#top)

[ref]: docs/page.md#plain
EOF
cat >"$scratch/docs/page.md" <<'EOF'
# Le temps: `make run`

## Écran

## Plain

[fine](../README.md#brelune-cp) [broken](../README.md#brelune)
[fine](shot.png)
EOF
: >"$scratch/docs/shot.png"
# A build folder holds copies of the pages, not pages of the tree.
echo '[broken](nowhere.md)' >"$scratch/build/x/README.md"

status=0
python3 "$check" "$scratch" >"$scratch/out" || status=$?
[ "$status" -eq 1 ] || fail "broken links: status $status, not 1"
cat >"$scratch/expected" <<'EOF'
README.md:18: nowhere.md: no such file
README.md:18: docs/page.md#no-heading: no such heading
README.md:18: #getting-started-2: no such heading
README.md:19: pictures/a.gif#top: an anchor in a page that is not Markdown
docs/page.md:7: ../README.md#brelune: no such heading
EOF
diff -u "$scratch/expected" "$scratch/out" || fail "the checker's report differs"

# The project's own pages.
python3 "$check" "$root" || fail "broken links between the project's pages"
