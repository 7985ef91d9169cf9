#!/usr/bin/env python3
"""Writes the web page's service worker for one build of its folder.

The worker's template names the build with @BUILD@ and its files with @FILES@; this fills in
the SHA-256 digest of each named file of the folder and a digest of them all (of the lines
"<name> <digest>" in the order of the names), so that any change to any file makes a new worker,
whose cache is named for its build.

Usage: service_worker.py TEMPLATE SITE_FOLDER OUTPUT FILE...
"""

import hashlib
import json
import pathlib
import sys


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__.strip().splitlines()[-1])
    template, folder, output = (pathlib.Path(argument) for argument in sys.argv[1:4])
    names = sorted(sys.argv[4:])
    files = {name: hashlib.sha256((folder / name).read_bytes()).hexdigest() for name in names}
    build = hashlib.sha256("".join(f"{name} {digest}\n" for name, digest in files.items())
                           .encode("utf-8")).hexdigest()
    text = template.read_text(encoding="utf-8")
    for key, value in (("@BUILD@", build), ("@FILES@", json.dumps(files, indent=2))):
        if text.count(key) != 1:
            sys.exit(f"{template}: {key} must appear once")
        text = text.replace(key, value)
    output.write_text(text, encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
