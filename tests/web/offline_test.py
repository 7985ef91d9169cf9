"""The page as an app: installable, started again with the network gone after one visit, and a
new build of the folder shown whole at the next visit, then kept in place of the old one, while
a build copied halfway to the server never replaces it.

Each test serves its own copy of the folder on a new port, so that the service worker and the
cache that another test left belong to another origin."""

import functools
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading

import page_driver
import policy_test
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

SOURCE = pathlib.Path(__file__).resolve().parents[2]
WORKER_TOOL = SOURCE / "tools" / "service_worker.py"
WORKER_TEMPLATE = SOURCE / "ui" / "toolkit" / "web" / "page" / "service_worker.js.in"

# The caches of the page's service worker, once it is active and no other is on its way.
KEPT_CACHES = """
const done = arguments[arguments.length - 1];
(async () => {
  const registration = await navigator.serviceWorker.ready;
  const names = await caches.keys();
  done(registration.active.state === 'activated'
       && !registration.installing && !registration.waiting ? names : null);
})().catch((error) => done(String(error)));
"""

# What becomes of the worker that the server now holds: the one that the browser found at this
# visit, or else one that it is asked to look for now.
NEW_WORKER_OUTCOME = """
const done = arguments[arguments.length - 1];
(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  let worker = registration.installing ?? registration.waiting;
  if (!worker) {
    await registration.update().catch(() => null);
    worker = registration.installing ?? registration.waiting;
  }
  if (!worker) {
    return 'none found';
  }
  while (worker.state === 'installing' || worker.state === 'parsed') {
    await new Promise((settled) => worker.addEventListener('statechange', settled, { once: true }));
  }
  return worker.state;
})().then(done, (error) => done(String(error)));
"""

# Each icon of the manifest against the window's icon as the browser draws favicon.ico: every
# pixel of the scaled picture is the pixel of the small one that it enlarges, nothing smoothed.
ICONS_MATCH = """
const done = arguments[arguments.length - 1];
const pixels = async (url, size) => {
  const image = new Image();
  image.src = url;
  await image.decode();
  const canvas = new OffscreenCanvas(size, size);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  return [image.naturalWidth, context.getImageData(0, 0, size, size).data];
};
(async () => {
  const manifest = await (await fetch('manifest.webmanifest')).json();
  const [, small] = await pixels('favicon.ico', 32);
  const report = {};
  for (const icon of manifest.icons) {
    const [width, big] = await pixels(icon.src, Number(icon.sizes.split('x')[0]));
    const scale = width / 32;
    let differing = 0;
    for (let y = 0; y < width; y++) {
      for (let x = 0; x < width; x++) {
        const at = (y * width + x) * 4;
        const from = (Math.floor(y / scale) * 32 + Math.floor(x / scale)) * 4;
        for (let channel = 0; channel < 4; channel++) {
          differing += big[at + channel] !== small[from + channel];
        }
      }
    }
    report[icon.sizes] = [width, differing];
  }
  done(report);
})().catch((error) => done(String(error)));
"""


class HoldingHandler(page_driver.QuietHandler):
    """Serves the folder with the headers that its _headers file gives, but once the server's
    `hold` is set, answers a request for the service worker's script only when its `release` is:
    a network that connects but carries nothing."""

    def end_headers(self):
        for name, value in self.server.folder_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def do_GET(self):
        if self.path.startswith("/service_worker.js") and self.server.hold.is_set():
            self.server.release.wait()
            try:
                super().do_GET()
            except ConnectionError:
                pass  # the browser gave up on the answer
            return
        super().do_GET()


class App(page_driver.PageTest):
    def setUp(self):
        self.copy = pathlib.Path(tempfile.mkdtemp(prefix="sumora-site-"))
        shutil.copytree(self.folder, self.copy, dirs_exist_ok=True)
        self.server = page_driver.SiteServer(self.copy)
        self.server.httpd.RequestHandlerClass = functools.partial(HoldingHandler,
                                                                  directory=str(self.copy))
        self.server.httpd.folder_headers = policy_test.folder_headers(self.copy)
        self.server.httpd.hold = threading.Event()
        self.server.httpd.release = threading.Event()
        self.server_open = True
        self.load()

    def tearDown(self):
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.server.httpd.release.set()
        super().tearDown()
        if self.server_open:
            self.server.close()
        shutil.rmtree(self.copy, ignore_errors=True)

    def kept_caches(self, what="the service worker", settled=lambda names: True):
        """Waits until the service worker is active, no other is on its way and its caches
        satisfy `settled`; the caches' names."""
        self.driver.set_script_timeout(page_driver.WAIT_SECONDS)
        found = None

        def probe(driver):
            nonlocal found
            found = driver.execute_async_script(KEPT_CACHES)
            return isinstance(found, list) and settled(found)

        try:
            WebDriverWait(self.driver, page_driver.WAIT_SECONDS, poll_frequency=0.05).until(probe)
        except TimeoutException:
            self.fail(f"timed out waiting for {what} (last seen: {found})")
        return found

    def start_without_network(self):
        """Reloads the page as a visit without the network: no copies in the HTTP cache, the
        browser offline and the server gone."""
        cdp = self.driver.execute_cdp_cmd
        cdp("Network.enable", {})
        cdp("Network.clearBrowserCache", {})
        cdp("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.server.close()
        self.server_open = False
        self.load()

    def answer(self, button):
        self.click(button)
        return self.main()["controls"]["txtResult"]["value"]

    def test_the_browser_can_install_the_page_with_its_icons(self):
        self.kept_caches()
        self.assertEqual(
            self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {}),
            {"installabilityErrors": []})
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.driver.set_script_timeout(page_driver.WAIT_SECONDS)
        self.assertEqual(self.driver.execute_async_script(ICONS_MATCH),
                         {"192x192": [192, 0], "512x512": [512, 0]})

    def test_after_one_visit_the_page_starts_and_works_without_the_network(self):
        self.assertEqual([name[:7] for name in self.kept_caches()], ["sumora-"])
        self.start_without_network()
        self.assertEqual(self.answer("cmd3x7"), " 10")
        self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))

    def test_a_server_that_does_not_answer_holds_the_start_only_briefly(self):
        self.kept_caches()
        self.server.httpd.hold.set()
        # Until the test ends, the server answers nothing about the build: the page must start
        # from the kept files without that answer.
        self.driver.set_page_load_timeout(page_driver.WAIT_SECONDS)
        try:
            self.load()
        finally:
            self.driver.set_page_load_timeout(300)
        self.assertTrue(self.js("return !!navigator.serviceWorker.controller"))
        self.assertEqual(self.answer("cmd3x7"), " 10")

    def new_build(self):
        """Changes two files of the served copy, as a new build would, and writes the worker for
        them as the build writes it; the name of the new build's cache."""
        css = self.copy / "page.css"
        css.write_text(css.read_text() + "\nbody { background: rgb(1, 2, 3); }\n")
        index = self.copy / "index.html"
        index.write_text(index.read_text().replace("<html ", '<html data-build="new" ', 1))
        worker = self.copy / "service_worker.js"
        names = json.loads(worker.read_text().split("const FILES = ", 1)[1].split(";\n", 1)[0])
        subprocess.run([sys.executable, WORKER_TOOL, WORKER_TEMPLATE, self.copy, worker, *names],
                       check=True)
        return "sumora-" + worker.read_text().split('const BUILD = "', 1)[1].split('"', 1)[0]

    def shown(self):
        return self.js("return [document.documentElement.dataset.build ?? 'old',"
                       " getComputedStyle(document.body).backgroundColor]")

    def test_a_new_build_is_shown_whole_at_the_next_visit_and_then_kept(self):
        old = self.kept_caches()
        new = self.new_build()
        self.assertNotIn(new, old)
        self.load()
        self.assertEqual(self.shown(), ["new", "rgb(1, 2, 3)"])
        # The new build's worker takes over and keeps only its own build.
        self.kept_caches("the new build to replace the old one", lambda names: names == [new])
        self.start_without_network()
        self.assertEqual(self.shown(), ["new", "rgb(1, 2, 3)"])
        self.assertEqual(self.answer("cmd3x7"), " 10")

    def test_a_build_copied_halfway_never_replaces_the_kept_one(self):
        old = self.kept_caches()
        css = self.copy / "page.css"
        old_css = css.read_text()
        self.new_build()
        css.write_text(old_css)  # the new page.css has not arrived on the server yet
        self.load()
        self.driver.set_script_timeout(page_driver.WAIT_SECONDS)
        self.assertEqual(self.driver.execute_async_script(NEW_WORKER_OUTCOME), "redundant")
        self.assertEqual(self.kept_caches(), old)
        self.start_without_network()
        self.assertEqual(self.shown(), ["old", "rgb(63, 97, 115)"])

if __name__ == "__main__":
    page_driver.run(globals())
