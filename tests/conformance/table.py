"""Joins the conformance rows that the backends' runs wrote (conformance-<backend>.json, in the
folder of each build's conformance/) into one table: a line per scenario, a column per backend.

Usage: table.py FOLDER [FOLDER ...]     e.g. table.py build/dev/conformance build/windows/conformance
                                        build/web/conformance"""

import json
import pathlib
import sys

import conformance

# The web page's columns are its browser engines.
ORDER = ("core", "qt", "windows", "chromium", "webkit", "firefox")


def main(folders):
    runs = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).glob("conformance-*.json")):
            run = json.loads(path.read_text(encoding="utf-8"))
            runs[run["backend"]] = run
    if not runs:
        sys.exit("no conformance results in " + " ".join(folders))
    backends = sorted(runs, key=lambda b: ORDER.index(b) if b in ORDER else len(ORDER))
    verdicts = {b: dict(runs[b]["rows"]) for b in backends}
    names = [s["name"] for s in conformance.load()["scenarios"]]
    width = max(len(name) for name in names)
    print(f"{'scenario':{width}}  " + "  ".join(f"{b:10}" for b in backends))
    for name in names:
        cells = [verdicts[b].get(name, "-") for b in backends]
        print(f"{name:{width}}  " + "  ".join(f"{cell.split()[0]:10}" for cell in cells))
    for backend in backends:
        print(f"\n{backend}: {runs[backend]['seconds']} s")
        for name in names:
            verdict = verdicts[backend].get(name, "-")
            if not verdict.startswith("PASS"):
                print(f"  {name}: {verdict}")


if __name__ == "__main__":
    main(sys.argv[1:])
