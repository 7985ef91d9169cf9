#!/usr/bin/env python3
"""Copies the page's scripts into the site folder without their comment lines, which are a fifth
of their size and of no use to a browser (the sources keep them).

Only whole lines of comment go: the scripts have no block comments, and a script with a template
literal or a block comment that spans lines, where a comment line could be part of a text, is
refused rather than copied wrongly.

Usage: page_scripts.py <site folder> <script>...
"""

import pathlib
import re
import sys

COMMENT_LINE = re.compile(r"^\s*//")


def stripped(path):
    lines = path.read_text(encoding="utf-8").splitlines(keepends=True)
    for number, line in enumerate(lines, 1):
        if line.count("`") % 2 or "/*" in line:
            sys.exit(f"{path}:{number}: a text or comment that spans lines; "
                     "comment lines cannot be told from it")
    return "".join(line for line in lines if not COMMENT_LINE.match(line))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.split("\n\n")[-1].strip())
    site = pathlib.Path(sys.argv[1])
    for script in map(pathlib.Path, sys.argv[2:]):
        (site / script.name).write_text(stripped(script), encoding="utf-8")


if __name__ == "__main__":
    main()
