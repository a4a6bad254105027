#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Les contributeurs de Brelune CP
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the links between the Markdown pages of a source tree.

    markdown_links.py ROOT

Every relative link of every page (ROOT and its folders, build folders and
hidden ones left out) must name a file or folder that exists, and an
#anchor must name a heading of the page it points to, as a forge or
pandoc's GitHub reader makes their anchors. Web and mail addresses are not
followed. Prints one line per broken link and exits with 1 if there is any.
"""

import os
import re
import sys
from urllib.parse import unquote

FENCE = re.compile(r"^ {0,3}(`{3,}|~{3,})")
HEADING = re.compile(r"^ {0,3}#{1,6}[ \t]+(.*?)[ \t#]*$")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
# [text](target) and ![alt](target), the target up to a blank or ")"; and
# reference definitions, [label]: target.
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s|$)")
HTML_ANCHOR = re.compile(r"<a\s[^>]*(?:id|name)=\"([^\"]+)\"")
EXTERNAL = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def pages(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            name for name in subfolders if not name.startswith((".", "build"))
        )
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def prose_lines(path):
    """The page's lines outside fenced code blocks, with their numbers."""
    fence = None
    with open(path, encoding="utf-8") as page:
        for number, line in enumerate(page, 1):
            line = line.rstrip("\n")
            opening = FENCE.match(line)
            if fence:
                if opening and opening.group(1)[0] == fence[0] and len(opening.group(1)) >= len(fence):
                    fence = None
                continue
            if opening:
                fence = opening.group(1)
                continue
            yield number, line


def slug(heading):
    """A heading's anchor: its text as shown, in lower case, without
    punctuation, blanks turned into hyphens."""
    text = CODE_SPAN.sub(lambda code: code.group(2), heading)
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text)
    text = text.replace("*", "")
    text = "".join(c for c in text.lower() if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def anchors(path):
    found = set()
    for _, line in prose_lines(path):
        heading = HEADING.match(line)
        if heading:
            base = slug(heading.group(1))
            name, count = base, 0
            while name in found:
                count += 1
                name = f"{base}-{count}"
            found.add(name)
        found.update(HTML_ANCHOR.findall(line))
    return found


def links(path):
    for number, line in prose_lines(path):
        # Code spans show link syntax rather than making links.
        text = CODE_SPAN.sub("", line)
        for target in INLINE_LINK.findall(text) + REFERENCE.findall(text):
            yield number, target


def main():
    root = sys.argv[1]
    known = {}
    broken = 0
    for page in pages(root):
        for number, target in links(page):
            if not target or EXTERNAL.match(target):
                continue
            where, _, anchor = target.partition("#")
            destination = os.path.normpath(
                os.path.join(os.path.dirname(page), unquote(where))) if where else page
            problem = None
            if not os.path.exists(destination):
                problem = "no such file"
            elif anchor:
                if not destination.endswith(".md") or os.path.isdir(destination):
                    problem = "an anchor in a page that is not Markdown"
                else:
                    if destination not in known:
                        known[destination] = anchors(destination)
                    if unquote(anchor) not in known[destination]:
                        problem = "no such heading"
            if problem:
                broken += 1
                print(f"{os.path.relpath(page, root)}:{number}: {target}: {problem}")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
