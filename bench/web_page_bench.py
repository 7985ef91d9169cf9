#!/usr/bin/python3
"""The web page's benchmark: its size, its start-up against a bare page, and a grid click.

Serves the build's site folder on a free port of 127.0.0.1 and, beside it, a bare page that draws
one line of text in the program's default font, and loads them in turn (A, B, C, A, B, C, ...) in
one headless Chromium: first with its HTTP cache turned off, so that every load fetches its files
as a first visit does, then from the cache, as a visit again. For each load it reads the first
contentful paint from navigation start: on Sumora's page that is the paint of the whole main
window as the build wrote it into index.html, and the time at which the program has taken it over
(its "sumora-started" mark) is reported beside it. The third page is a floor that helps to read
the figures: the main window's elements as the program leaves them, saved as plain HTML with the
page's style and no script, which shows what the browser itself takes to style, lay out and paint
the window. Then it clicks a grid button 2000 times from a script in the page and times the
handling of a click (the page's listener, the program's handler and the changes to the page), in
batches of a hundred.

Prints every load, then median, minimum and maximum and the ratio of the medians to the bare
page's and to the floor's, the click's time and the sizes of the module and the script, each
against its goal. The goals are reported, never enforced: the exit status only says whether the
measurements could be made. The figures vary by a tenth or more from one run to the next on a
small machine: many runs (--runs 40) on an idle one give medians worth comparing.

Usage: bench/web_page_bench.py [SITE_FOLDER] [--runs N]
"""

import pathlib
import shutil
import statistics
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "tests" / "web"))

import site_arguments  # noqa: E402 - beside this file
import page_driver  # noqa: E402 - found through the path above

GOALS = {"floor": 1.1, "click_ms": 1.0, "size_kb": 200}

BARE_PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>bare</title>
<link rel="icon" href="favicon.ico"></head>
<body style="margin: 0; background: #3f6173">
<p style="font: 7pt 'DejaVu Sans', sans-serif; font-stretch: semi-condensed; color: #fff">
Sumora - Addition</p></body></html>
"""

# Waits in the page for the first contentful paint (and on Sumora's page for its mark).
PAINT = """
const [program, done] = arguments;
const look = () => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    const started = performance.getEntriesByName('sumora-started')[0];
    if (paint && (started || !program)) {
        done([paint.startTime, started ? started.startTime : null]);
    } else {
        setTimeout(look, 5);
    }
};
look();
"""

# The window as the program leaves it, without the scripts that made it (nor what they preload).
SNAPSHOT = """
const copy = document.documentElement.cloneNode(true);
const scripts = 'script, link[rel=modulepreload], link[rel=preload]';
for (const script of copy.querySelectorAll(scripts)) {
    script.remove();
}
return '<!DOCTYPE html>' + copy.outerHTML;
"""

CLICKS = """
const buttons = [...document.querySelectorAll('[data-window=frmSumora] [data-name^=cmd]')]
    .filter((b) => /^cmd\\d+x\\d+$/.test(b.dataset.name));
const batches = [];
for (let batch = 0; batch < 20; batch++) {
    const start = performance.now();
    for (let i = 0; i < 100; i++) {
        buttons[(batch * 100 + i) % buttons.length].click();
    }
    batches.push((performance.now() - start) / 100);
}
return batches;
"""


def summary(values):
    return (f"median {statistics.median(values):7.1f}  min {min(values):7.1f}  "
            f"max {max(values):7.1f}")


def main():
    args = site_arguments.parse(
        __doc__, lambda parser: parser.add_argument("--runs", type=int, default=20))

    module = args.site / "sumora.wasm"
    # The service worker is not part of the start: the page registers it once it has started.
    worker = args.site / "service_worker.js"
    scripts = sorted(path for path in args.site.glob("*.js") if path != worker)
    sizes = {path.name: path.stat().st_size for path in (module, *scripts)}

    folder = pathlib.Path(tempfile.mkdtemp(prefix="sumora-bench-"))
    shutil.copytree(args.site, folder, dirs_exist_ok=True)
    (folder / "bare.html").write_text(BARE_PAGE, encoding="utf-8")
    server = page_driver.SiteServer(folder)
    driver = page_driver.start_browser()
    driver.set_script_timeout(30)
    paints = {}
    pages = {"Sumora": "", "bare page": "bare.html", "window as plain HTML": "plain.html"}
    try:
        driver.get(server.url)
        driver.execute_async_script(PAINT, True)
        if not driver.execute_script("return document.querySelector('#sumora-desktop.written')"
                                     " === null && !!document.getElementById('sumora-desktop')"):
            sys.exit("the program has not taken over the written window")
        (folder / "plain.html").write_text(driver.execute_script(SNAPSHOT), encoding="utf-8")
        driver.execute_cdp_cmd("Network.enable", {})
        for visit, cache_off in (("first visit", True), ("visit again", False)):
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": cache_off})
            # A first visit has no service worker yet; a visit again is served by it.
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": cache_off})
            if not cache_off:
                for page in pages.values():
                    driver.get(server.url + page)  # into the cache
            print(f"{visit} ({'no cache' if cache_off else 'from the cache'}):")
            found = paints.setdefault(visit, {name: [] for name in pages})
            found["Sumora taken over"] = []
            for run in range(args.runs):
                line = []
                for name, page in pages.items():
                    driver.get(server.url + page)
                    paint, started = driver.execute_async_script(PAINT, not page)
                    found[name].append(paint)
                    line.append(f"{name} {paint:6.1f}")
                    if started is not None:
                        found["Sumora taken over"].append(started)
                        line.append(f"taken over {started:6.1f}")
                print(f"  run {run + 1:2} (ms): {'   '.join(line)}")
        driver.get(server.url)
        batches = driver.execute_script(CLICKS)
    finally:
        page_driver.quit_browser(driver)
        server.close()
        shutil.rmtree(folder, ignore_errors=True)

    print()
    for visit, found in paints.items():
        bare = statistics.median(found["bare page"])
        floor = statistics.median(found["window as plain HTML"])
        print(f"{visit}: first paint from navigation start (ms) (Sumora taken over: its mark), "
              "and the ratio of the median to the bare page's and to the floor's")
        for name, values in found.items():
            goal = f"   goal at most {GOALS['floor']} of the floor" if name == "Sumora" else ""
            median = statistics.median(values)
            print(f"  {name:21}: {summary(values)}   bare {median / bare:4.2f}   "
                  f"floor {median / floor:4.2f}{goal}")
    click = statistics.median(batches)
    print(f"grid click handled (ms)        : median {click:.3f}  min {min(batches):.3f}  "
          f"max {max(batches):.3f}   goal under {GOALS['click_ms']}")
    for name, size in sizes.items():
        print(f"{name:31}: {size / 1024:7.1f} KB")
    total_kb = sum(sizes.values()) / 1024
    print(f"module and script              : {total_kb:7.1f} KB   goal under {GOALS['size_kb']}")
    if worker.is_file():
        print(f"{worker.name} (after the start) : {worker.stat().st_size / 1024:7.1f} KB")


if __name__ == "__main__":
    main()
