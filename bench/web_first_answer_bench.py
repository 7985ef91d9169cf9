#!/usr/bin/python3
"""The web page's first answer: from navigation to the answer of a click made as soon as the
start-up window shows, against the transfer floor. A report, never a test.

Serves the build's site folder on 127.0.0.1 twice, as the files are and compressed as a static
host serves them (gzip), and loads it in one headless Chromium with its HTTP cache and the
service worker bypassed (a first visit), on two networks: throttled as Lighthouse throttles a
phone (150 ms from a request to its answer, 1.6 Mbit/s down) and fast (this machine, not
throttled). For each load it clicks "3+7" through the browser's own input (DevTools' Input
domain, as a user's click) the moment the first contentful paint is reported, and reads in the
page when the answer " 10" is in the result box. Beside it, the window as plain HTML (the main
window as the program leaves it, with the page's style and no script, as bench/web_page_bench.py
makes it) gives the first paint's floor on the same network.

The transfer floor is what the bytes alone need: the bytes that the start needs as they came
over the network (the page, its style sheets, its scripts and the module, headers included, as
the browser's resource timing reports them) over the bandwidth, plus two round trips, the
shortest chain there is: the page, then everything that it names, all at once. On the fast
network it is next to nothing, and the first answer there is what the processor needs.

Prints every load, then for each network and way of serving the medians of the first paint and
its floor, of the click's moment, of the first answer and the transfer floor, and their ratios,
each against its goal. The goals are reported, never enforced: the exit status only says whether
the measurements could be made.

Usage: bench/web_first_answer_bench.py [SITE_FOLDER] [--runs N]
"""

import itertools
import json
import pathlib
import shutil
import statistics
import sys
import tempfile
import urllib.request

import trio
import trio_websocket

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "tests" / "web"))
sys.path.insert(0, str(SOURCE / "bench"))

import site_arguments  # noqa: E402 - beside this file
import page_driver  # noqa: E402 - found through the path above
import web_page_bench  # noqa: E402

GOALS = {"answer": 1.15, "paint": 1.1}
ROUND_TRIP_MS = 150
DOWN_BYTES_PER_S = 1.6e6 / 8
NETWORKS = {
    "throttled": {"offline": False, "latency": ROUND_TRIP_MS,
                  "downloadThroughput": DOWN_BYTES_PER_S, "uploadThroughput": 750e3 / 8},
    "fast": {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1},
}
# The round trips of the shortest chain: the page, then all that it names at once.
CHAIN = 2

# Run in every new document before its own scripts: the first paint, the first press of the
# mouse's button, and the moment that the answer is in the result box (a result is announced in
# the live region, a change of the tree; a frame's look covers a result without one).
PROBE = """
const found = { paint: null, pressed: null, answer: null };
window.sumoraBench = found;
found.painted = new Promise((resolve) => {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === 'first-contentful-paint') {
        found.paint = entry.startTime;
        resolve(entry.startTime);
      }
    }
  }).observe({ type: 'paint', buffered: true });
});
addEventListener('mousedown', (event) => { found.pressed ??= event.timeStamp; }, true);
const look = () => {
  const box = document.querySelector('#sumora-desktop:not(.written) [data-name=txtResult]');
  if (found.answer === null && box && box.value === ' 10') {
    found.answer = performance.now();
  }
  return found.answer !== null;
};
new MutationObserver(look).observe(document, { subtree: true, childList: true });
const frame = () => look() || requestAnimationFrame(frame);
requestAnimationFrame(frame);
"""

# What one load measured, once the answer is there (or, on the floor's page, the paint); a click
# that the page lost has no answer a second after the program has started.
RESULT = """
new Promise((resolve) => {
  const found = window.sumoraBench;
  const done = () => {
    const started = performance.getEntriesByName('sumora-started')[0];
    const lost = started && performance.now() > started.startTime + 1000;
    if (found.paint === null || (%(answer)s && (!started || (found.answer === null && !lost)))) {
      return setTimeout(done, 10);
    }
    const needed = /\\.(css|js|wasm)$/;
    const entries = performance.getEntriesByType('resource')
        .filter((e) => needed.test(new URL(e.name).pathname) &&
                !e.name.endsWith('/service_worker.js'));
    const bytes = performance.getEntriesByType('navigation')[0].transferSize +
        entries.reduce((sum, e) => sum + e.transferSize, 0);
    resolve({ paint: found.paint, pressed: found.pressed, answer: found.answer, bytes,
              started: started ? started.startTime : null,
              files: entries.length + 1 });
  };
  done();
})
"""


class DevTools:
    """A connection of its own to the page's DevTools target, so that nothing waits for the
    page's load as WebDriver's commands do."""

    def __init__(self, socket):
        self.socket = socket
        self.ids = itertools.count(1)

    async def send(self, method, **params):
        number = next(self.ids)
        await self.socket.send_message(json.dumps({"id": number, "method": method,
                                                   "params": params}))
        while True:
            message = json.loads(await self.socket.get_message())
            if message.get("id") == number:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]

    async def evaluate(self, expression):
        result = await self.send("Runtime.evaluate", expression=expression, awaitPromise=True,
                                 returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression[:60]}...: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            await self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                            clickCount=1)


async def load(tools, url, answer, button):
    """One load from a blank page: with `answer`, the click on `button` at the first paint."""
    await tools.send("Page.navigate", url="about:blank")
    await tools.send("Page.navigate", url=url)
    # The new document's probe, once the navigation has replaced the blank page.
    while not await tools.evaluate("location.href !== 'about:blank' && !!window.sumoraBench"):
        await trio.sleep(0.002)
    await tools.evaluate("window.sumoraBench.painted")
    if answer:
        await tools.click(*button)
    found = await tools.evaluate(RESULT % {"answer": "true" if answer else "false"})
    found["lost"] = answer and found["answer"] is None
    return found


def median(values):
    return statistics.median(values) if values else float("nan")


async def measure(address, servers, runs):
    with urllib.request.urlopen(f"http://{address}/json") as answer:
        target = next(t for t in json.load(answer) if t["type"] == "page")
    async with trio_websocket.open_websocket_url(target["webSocketDebuggerUrl"],
                                                 max_message_size=2 ** 26) as socket:
        tools = DevTools(socket)
        await tools.send("Page.enable")
        await tools.send("Page.addScriptToEvaluateOnNewDocument", source=PROBE)
        await tools.send("Network.enable")
        await tools.send("Network.setCacheDisabled", cacheDisabled=True)
        await tools.send("Network.setBypassServiceWorker", bypass=True)
        # The grid button's middle, the same in the written window and the program's.
        await tools.send("Page.navigate", url=servers["as is"].url)
        while not await tools.evaluate(
                "!!document.querySelector('[data-window=frmSumora] [data-name=cmd3x7]')"):
            await trio.sleep(0.01)
        button = await tools.evaluate(
            "(() => { const r = document.querySelector('[data-window=frmSumora] "
            "[data-name=cmd3x7]').getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        results = {}
        for network, conditions in NETWORKS.items():
            await tools.send("Network.emulateNetworkConditions", **conditions)
            for served, server in servers.items():
                found = results[(network, served)] = {"sumora": [], "floor": []}
                for run in range(runs):
                    sumora = await load(tools, server.url, True, button)
                    floor = await load(tools, server.url + "plain.html", False, button)
                    found["sumora"].append(sumora)
                    found["floor"].append(floor)
                    print(f"  {network:9} {served:10} run {run + 1:2} (ms): first paint "
                          f"{sumora['paint']:6.0f}  clicked {sumora['pressed']:6.0f}  "
                          f"program started {sumora['started']:6.0f}  first answer "
                          f"{'  lost' if sumora['lost'] else format(sumora['answer'], '6.0f')}"
                          "  "
                          f"({sumora['files']} files, {sumora['bytes'] / 1000:5.1f} kB)   "
                          f"floor's page: first paint {floor['paint']:6.0f}", flush=True)
        return results


def report(results):
    print()
    print("medians (ms); the transfer floor is the bytes over 1.6 Mbit/s plus two round trips "
          "of 150 ms, throttled")
    print(f"  {'network':9} {'served':10} {'first paint':>11} {'its floor':>9} {'ratio':>5}   "
          f"{'clicked':>7} {'started':>7} {'first answer':>12} {'transfer floor':>14} "
          f"{'ratio':>5}   "
          "kB     clicks lost")
    for (network, served), found in results.items():
        sumora = found["sumora"]
        paint = median([r["paint"] for r in sumora])
        paint_floor = median([r["paint"] for r in found["floor"]])
        answers = [r["answer"] for r in sumora if not r["lost"]]
        kilobytes = median([r["bytes"] for r in sumora]) / 1000
        transfer = (kilobytes * 1000 / DOWN_BYTES_PER_S * 1000 + CHAIN * ROUND_TRIP_MS
                    if network == "throttled" else 0.0)
        answer = f"{median(answers):12.0f}" if answers else f"{'lost':>12}"
        ratio = (f"{median(answers) / transfer:5.2f}" if transfer and answers else "    -")
        print(f"  {network:9} {served:10} {paint:11.0f} {paint_floor:9.0f} "
              f"{paint / paint_floor:5.2f}   {median([r['pressed'] for r in sumora]):7.0f} "
              f"{median([r['started'] for r in sumora]):7.0f} "
              f"{answer} {transfer:14.0f} {ratio}   {kilobytes:5.1f}  "
              f"{sum(r['lost'] for r in sumora):3} of {len(sumora)}")
    print(f"goals: the first answer within {GOALS['answer']} of the transfer floor (throttled), "
          f"the first paint within {GOALS['paint']} of its floor")


def main():
    args = site_arguments.parse(
        __doc__, lambda parser: parser.add_argument("--runs", type=int, default=10))

    folder = pathlib.Path(tempfile.mkdtemp(prefix="sumora-bench-"))
    shutil.copytree(args.site, folder, dirs_exist_ok=True)
    servers = {"as is": page_driver.SiteServer(folder),
               "compressed": page_driver.SiteServer(folder, compress=True)}
    driver = page_driver.start_browser()
    try:
        # The window as plain HTML, from the page once the program has taken it over.
        driver.get(servers["as is"].url)
        driver.set_script_timeout(30)
        driver.execute_async_script(web_page_bench.PAINT, True)
        (folder / "plain.html").write_text(driver.execute_script(web_page_bench.SNAPSHOT),
                                           encoding="utf-8")
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        results = trio.run(measure, address, servers, args.runs)
    finally:
        page_driver.quit_browser(driver)
        for server in servers.values():
            server.close()
        shutil.rmtree(folder, ignore_errors=True)
    report(results)


if __name__ == "__main__":
    main()
