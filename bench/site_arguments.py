"""The web benchmarks' command line: the folder of the page as the web preset builds it (its
own by default), checked to hold a page, and whatever options the benchmark adds."""

import argparse
import pathlib
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent


def parse(doc, add_options=lambda parser: None):
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("site", nargs="?", default=SOURCE / "build" / "web" / "site",
                        type=pathlib.Path)
    add_options(parser)
    args = parser.parse_args()
    if not (args.site / "index.html").is_file():
        sys.exit(f"{args.site} holds no index.html: build the web preset first "
                 "(cmake --workflow --preset web, or cmake --build --preset web)")
    return args
