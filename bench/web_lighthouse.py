#!/usr/bin/python3
"""Lighthouse's scores of the web page, on a phone and on a desktop: a report, never a test.

Serves the build's site folder on a free port of 127.0.0.1 and runs Lighthouse (from npm, pinned
in tests/web/package-lock.json; `scripts/deps.sh test` installs it) against it with the Debian
Chromium: with its mobile settings (a phone's screen, a slow processor and network simulated)
and with its desktop preset, each served two ways: as the files are, and compressed as static
hosts serve them (gzip, as the folder's server snippets ask), which is what a slow network
carries when the page is deployed. Prints the four categories' scores (performance,
accessibility, best practices, SEO) of each, the first contentful paint that Lighthouse
simulates, and every audit that did not pass, with its title, so that a lost point can be read
here. Scores move with the machine's load; the exit status only says whether Lighthouse ran.

Usage: bench/web_lighthouse.py [SITE_FOLDER] [--keep FOLDER]  (--keep saves the JSON reports)
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "tests" / "web"))

import site_arguments  # noqa: E402 - beside this file
import page_driver  # noqa: E402 - found through the path above

LIGHTHOUSE = SOURCE / "tests" / "web" / "node_modules" / ".bin" / "lighthouse"
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
SETTINGS = {"mobile": [], "desktop": ["--preset=desktop"]}


def run_lighthouse(url, extra, report):
    command = [str(LIGHTHOUSE), url, "--quiet", "--output=json", f"--output-path={report}",
               f"--only-categories={','.join(CATEGORIES)}",
               "--chrome-flags=--headless=new --no-sandbox --disable-gpu", *extra]
    environment = {**os.environ, "CHROME_PATH": page_driver.CHROMIUM}
    subprocess.run(command, check=True, env=environment, stdout=subprocess.DEVNULL)
    return json.loads(pathlib.Path(report).read_text(encoding="utf-8"))


def print_report(name, report):
    scores = "   ".join(f"{report['categories'][c]['title']} "
                        f"{round(report['categories'][c]['score'] * 100)}" for c in CATEGORIES)
    paint = report["audits"]["first-contentful-paint"]["displayValue"]
    print(f"{name:14}: {scores}   first contentful paint (simulated) {paint}")
    for category in CATEGORIES:
        for ref in report["categories"][category]["auditRefs"]:
            audit = report["audits"][ref["id"]]
            if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                print(f"                {category}: {audit['id']} ({audit['score']:.2f}): "
                      f"{audit['title']}")


def main():
    args = site_arguments.parse(
        __doc__, lambda parser: parser.add_argument("--keep", type=pathlib.Path))
    if not LIGHTHOUSE.exists():
        sys.exit("Lighthouse is not installed: scripts/deps.sh test installs it with npm ci "
                 "in tests/web")
    servers = {"": page_driver.SiteServer(args.site),
               ", gzip": page_driver.SiteServer(args.site, compress=True)}
    folder = pathlib.Path(tempfile.mkdtemp(prefix="sumora-lighthouse-"))
    try:
        for served, server in servers.items():
            for setting, extra in SETTINGS.items():
                name = f"{setting}{served}"
                file = f"lighthouse-{name.replace(', ', '-')}.json"
                report = run_lighthouse(server.url, extra, folder / file)
                print_report(name, report)
                if args.keep:
                    args.keep.mkdir(parents=True, exist_ok=True)
                    shutil.copy(folder / file, args.keep / file)
    finally:
        for server in servers.values():
            server.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
