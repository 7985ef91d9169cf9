"""The web page under test: served from the build's site folder on a free port of 127.0.0.1,
opened in a fresh browser and read back in one script call at a time (each WebDriver call costs
tens of milliseconds).

The browser engine is SUMORA_WEB_ENGINE's: chromium (the default: headless Chromium through
Selenium and chromedriver), webkit (WebKitGTK's MiniBrowser through Selenium and WebKitWebDriver,
on a private Xvfb display, since it has no headless mode) or firefox (headless Firefox over
WebDriver BiDi, firefox_driver.py). The tests call Selenium's API on each.

A test module subclasses PageTest; every test starts on a freshly loaded page. A failed test
leaves a screenshot and the browser's console in SUMORA_E2E_ARTIFACTS, which CTest sets to the
build folder's e2e-artifacts/."""

import functools
import gzip
import http.server
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
WEBKITDRIVER = "/usr/bin/WebKitWebDriver"
FIREFOX = "/usr/lib/firefox-esr/firefox-esr"
ENGINE = os.environ.get("SUMORA_WEB_ENGINE", "chromium")
# What each engine needs, as (path, Debian package) and Python modules.
ENGINE_TOOLS = {
    "chromium": ([(CHROMIUM, "chromium"), (CHROMEDRIVER, "chromium-driver")], []),
    "webkit": ([(WEBKITDRIVER, "webkit2gtk-driver"), ("/usr/bin/Xvfb", "xvfb")], []),
    "firefox": ([(FIREFOX, "firefox-esr")], [("websockets", "python3-websockets")]),
}
# CTest reports a test that exits with this code as skipped (SKIP_RETURN_CODE).
SKIP_CODE = 77


# True once the program has taken over the start-up window that index.html holds (its mark) and
# shows its main window with the focus in it.
STARTED = ("const w = document.querySelector('[data-window=frmSumora]');"
           "return performance.getEntriesByName('sumora-started').length > 0 && !!w && !w.hidden"
           " && document.activeElement !== document.body")


def _skip_unless_browser():
    """Ends the test as skipped, with the reason, where the browser or its driver is not
    installed: a machine without them cannot run it, which says nothing about the page."""
    if ENGINE not in ENGINE_TOOLS:
        sys.exit(f"SUMORA_WEB_ENGINE is {ENGINE!r}: one of {', '.join(ENGINE_TOOLS)}")
    programs, modules = ENGINE_TOOLS[ENGINE]
    missing = [package for path, package in programs if not os.access(path, os.X_OK)]
    for module, package in [("selenium", "python3-selenium")] + modules:
        try:
            __import__(module)  # only whether it is there
        except ImportError:
            missing.append(package)
    if missing:
        print(f"skipped: the browser tools are missing (install {' '.join(missing)})")
        sys.exit(SKIP_CODE)


_skip_unless_browser()

from selenium import webdriver  # noqa: E402 - after the check that it is installed
from selenium.common.exceptions import TimeoutException  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.actions import interaction  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402
from selenium.webdriver.common.actions.pointer_input import PointerInput  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.remote.command import Command  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

WAIT_SECONDS = 20

# Everything that the tests read of the page, in one call: the windows, every control by the
# name its layout gives it, the menus, the focus and the notices.
STATE_SCRIPT = """
const named = (root) => Object.fromEntries([...root.querySelectorAll('[data-name]')].map((box) => {
  const input = box.matches('input') ? box : box.querySelector(':scope > input');
  const caption = box.matches('label.label') ? box
      : box.querySelector(':scope > span, :scope > legend, :scope > label');
  return [box.dataset.name, {
    caption: caption ? caption.textContent : null,
    value: input && input.type === 'text' ? input.value : null,
    enabled: !(box.disabled || (input && input.disabled) || box.matches('.disabled')),
    chosen: input && input.type === 'radio' ? input.checked : null,
  }];
}));
const active = document.activeElement;
const focusBox = active && active.closest('[data-name]');
const windows = {};
for (const win of document.querySelectorAll('.sumora-window')) {
  const menus = {};
  for (const item of win.querySelectorAll('.menu-item')) {
    menus[item.textContent.replace('\\u2713', '')] = {
      checked: item.getAttribute('aria-checked') === 'true',
      markShown: getComputedStyle(item.querySelector('.check')).visibility === 'visible',
    };
  }
  const openMenu = [...win.querySelectorAll('.menu')].find((menu) => !menu.hidden);
  windows[win.dataset.window] = {
    visible: !win.hidden,
    title: win.querySelector('.title-bar .title').textContent,
    controls: named(win),
    menus,
    openMenu: openMenu ? openMenu.getAttribute('aria-label') : null,
    live: win.querySelector('.live').textContent,
  };
}
return {
  title: document.title,
  windows,
  focus: focusBox ? [focusBox.closest('.sumora-window').dataset.window, focusBox.dataset.name]
      : null,
  focusInMenu: !!(active && active.closest('.menu')),
  ended: !document.getElementById('sumora-ended').hidden,
  failed: !document.getElementById('sumora-failed').hidden,
};
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class CompressingHandler(QuietHandler):
    """Sends the page's text files and its module gzip-compressed to a browser that takes it, as
    static hosts do and as the folder's server snippets ask."""

    COMPRESSED = {".html", ".css", ".js", ".wasm", ".webmanifest", ".ico"}

    def do_GET(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if (path.suffix not in self.COMPRESSED or not path.is_file() or
                "gzip" not in self.headers.get("Accept-Encoding", "")):
            super().do_GET()
            return
        body = gzip.compress(path.read_bytes())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class SiteServer:
    """The site folder on a free port of 127.0.0.1, in a thread of the test's process; with
    `compress`, as a static host serves it, text and module compressed."""

    def __init__(self, folder, compress=False):
        handler = functools.partial(CompressingHandler if compress else QuietHandler,
                                    directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class XServer:
    """A private Xvfb for the engine that has no headless mode, on a free display number."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=(write_end,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as reported:
            while not number.endswith(b"\n"):
                chunk = reported.read(1)
                if not chunk:
                    sys.exit("Xvfb ended before it named its display")
                number += chunk
        self.display = f":{int(number)}"

    def close(self):
        self.process.terminate()
        self.process.wait()


class WebKit(webdriver.WebKitGTK):
    """WebKitGTK's MiniBrowser, whose driver keeps no console: the page's console errors and
    uncaught errors are recorded by a hook put into each page once it has loaded, and read
    back as Chromium's log reads."""

    HOOK = """
if (!window.sumoraConsole) {
  window.sumoraConsole = [];
  const keep = (level, text) => window.sumoraConsole.push({level, message: String(text)});
  for (const [name, level] of [['error', 'SEVERE'], ['warn', 'WARNING']]) {
    const original = console[name].bind(console);
    console[name] = (...parts) => { keep(level, parts.join(' ')); original(...parts); };
  }
  addEventListener('error', (event) => keep('SEVERE', event.message));
  addEventListener('unhandledrejection', (event) => keep('SEVERE', event.reason));
}
"""

    # Waits until the page's last change is on the screen: a screenshot taken at once shows the
    # frame before it, or a frame painted only in part.
    SHOWN = ("return new Promise((shown) =>"
             " requestAnimationFrame(() => requestAnimationFrame(shown)))")

    def get(self, url):
        super().get(url)
        self.execute_script(self.HOOK)

    def execute(self, driver_command, params=None):
        if driver_command in (Command.SCREENSHOT, Command.ELEMENT_SCREENSHOT):
            super().execute(Command.W3C_EXECUTE_SCRIPT, {"script": self.SHOWN, "args": []})
        return super().execute(driver_command, params)

    def get_log(self, kind):
        del kind  # only the page's console is kept
        return self.execute_script(
            "const kept = window.sumoraConsole || []; window.sumoraConsole = [];"
            "return kept") or []


def start_webkit(scale, width, height):
    """WebKitGTK on its own display (one session per driver process), at `scale` by GDK_SCALE."""
    server = XServer()
    saved = dict(os.environ)
    # The driver's process takes the environment of this one as it starts.
    os.environ.update({"DISPLAY": server.display, "GDK_SCALE": str(scale)})
    try:
        options = webdriver.WebKitGTKOptions()
        options.add_argument("--automation")
        driver = WebKit(options=options)
    except BaseException:
        server.close()
        raise
    finally:
        os.environ.clear()
        os.environ.update(saved)
    driver.set_window_size(width, height)
    driver.sumora_display = server
    return driver


def start_firefox(scale, width, height):
    import firefox_driver  # noqa: PLC0415 - only where Firefox is the engine

    return firefox_driver.Firefox(width, height, scale)


def start_browser(scale=1, width=900, height=800, phone=None):
    """A fresh browser of the engine under test, with its own profile; the caller quits it.
    `phone`, a pair of width and height, emulates a touch screen of that size, as a phone's or
    tablet's browser has it (Chromium only)."""
    if ENGINE == "webkit":
        return start_webkit(scale, width, height)
    if ENGINE == "firefox":
        return start_firefox(scale, width, height)
    options = webdriver.ChromeOptions()
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": phone[0], "height": phone[1], "pixelRatio": scale, "touch": True}})
    options.binary_location = CHROMIUM
    profile = tempfile.mkdtemp(prefix="sumora-chromium-")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-first-run", f"--user-data-dir={profile}",
                     f"--window-size={width},{height}", f"--force-device-scale-factor={scale}"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.sumora_profile = profile
    return driver


def quit_browser(driver):
    driver.quit()
    if hasattr(driver, "sumora_profile"):
        shutil.rmtree(driver.sumora_profile, ignore_errors=True)
    if hasattr(driver, "sumora_display"):
        driver.sumora_display.close()


def add_preload_script(driver, source):
    """Runs `source` in every document the browser loads from now on, before the page's own
    scripts. WebKit's driver cannot: there it runs once the page has loaded, and what happened
    before is not seen; the caller says so where it matters (returns False)."""
    if ENGINE == "chromium":
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
    elif ENGINE == "firefox":
        driver.add_preload_script(source)
    else:
        driver.HOOK += source
        return False
    return True


def navigate_without_waiting(driver, url):
    """Opens `url` and returns at once, before the page has loaded."""
    if ENGINE == "chromium":
        driver.execute_cdp_cmd("Page.navigate", {"url": url})
    elif ENGINE == "firefox":
        driver.get(url, wait="none")
    else:
        driver.execute_script("setTimeout(() => { location.href = arguments[0]; })", url)


def only_on(*engines, reason):
    """Skips a test on the other engines, saying why their driver cannot do what it needs."""
    return unittest.skipUnless(ENGINE in engines, f"LIMIT on {ENGINE}: {reason}")


def site_folder():
    if len(sys.argv) < 2:
        sys.exit(f"usage: {sys.argv[0]} <site folder> [unittest options]")
    folder = pathlib.Path(sys.argv.pop(1))
    if not (folder / "index.html").is_file():
        sys.exit(f"{folder} holds no index.html: build the web preset first")
    return folder


# The browsers started so far, by device pixel ratio and phone, kept for the test classes that
# follow (a browser's start costs a second or more); run() quits them at the end.
_browsers = {}


def browser_for(scale, phone):
    if ENGINE == "firefox" and None in _browsers:
        # One Firefox serves every ratio: its viewport takes the ratio.
        _browsers[None].set_viewport(900, 800, scale)
        return _browsers[None]
    key = None if ENGINE == "firefox" else (scale, phone)
    if key not in _browsers:
        _browsers[key] = start_browser(scale, phone=phone)
    return _browsers[key]


def quit_browsers():
    while _browsers:
        quit_browser(_browsers.popitem()[1])


class PageTest(unittest.TestCase):
    """One server and one browser for each test class, a fresh page for each test; with
    `shared_browser`, one browser for the program's classes of the same device pixel ratio and
    screen."""

    shared_browser = False

    scale = 1
    # A touch screen's size to emulate, or None for a desktop browser.
    phone = None
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer(cls.folder)
        cls.driver = (browser_for(cls.scale, cls.phone) if cls.shared_browser
                      else start_browser(cls.scale, phone=cls.phone))

    @classmethod
    def tearDownClass(cls):
        if not cls.shared_browser:
            quit_browser(cls.driver)
        cls.server.close()

    def setUp(self):
        self.load()

    def tearDown(self):
        result = self._outcome.result
        failed = any(test is self for test, _ in result.failures + result.errors)
        if failed:
            self.keep_artifacts()
        # Whatever the test did, the page never reported an error.
        errors = [entry for entry in self.driver.get_log("browser")
                  if entry["level"] == "SEVERE"]
        if not failed:
            self.assertEqual(errors, [], "the browser's console reported errors")

    def keep_artifacts(self):
        # CTest names the build folder's e2e-artifacts/; a test run by hand, the temporary folder.
        folder = pathlib.Path(os.environ.get("SUMORA_E2E_ARTIFACTS") or
                              pathlib.Path(tempfile.gettempdir()) / "sumora-e2e-artifacts")
        folder.mkdir(parents=True, exist_ok=True)
        name = self.id().rsplit(".", 2)[-2:]
        stem = folder / f"web-{ENGINE}-{'-'.join(name)}"
        self.driver.save_screenshot(f"{stem}.png")
        with open(f"{stem}.log", "w", encoding="utf-8") as log:
            for entry in self.driver.get_log("browser"):
                log.write(f"{entry['level']} {entry['message']}\n")
        print(f"\nScreenshot and console of the failure: {stem}.png, {stem}.log", file=sys.stderr)

    # --- the page ---

    def load(self):
        self.driver.get(self.server.url)
        self.wait_for("the main window", STARTED)
        # The main window's controls, found once: a WebDriver call for each would cost more than
        # the test.
        self.elements = self.driver.execute_script(
            "return Object.fromEntries([...document.querySelectorAll("
            "'[data-window=frmSumora] [data-name]')].map((e) => [e.dataset.name, e]))")

    def wait_for(self, what, script, *args):
        try:
            return WebDriverWait(self.driver, WAIT_SECONDS, poll_frequency=0.02).until(
                lambda driver: driver.execute_script(script, *args))
        except TimeoutException:
            self.fail(f"timed out waiting for {what}")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js(STATE_SCRIPT)

    def main(self, state=None):
        return (state or self.state())["windows"]["frmSumora"]

    def element(self, name, window="frmSumora"):
        """A control's element (a radio's label, the box of the others), found anew."""
        return self.js("return document.querySelector("
                       "`[data-window='${arguments[0]}'] [data-name='${arguments[1]}']`)",
                       window, name)

    def click(self, name, window="frmSumora"):
        """A real press and release of the mouse's button over the control's middle, whatever
        lies on top there (WebDriver's own element click refuses a disabled box)."""
        element = self.elements.get(name) if window == "frmSumora" else None
        # The pointer put there at once: a move drawn out over a quarter of a second (Selenium's
        # default) costs that on every click, and Firefox reports each step of it on the way.
        ActionChains(self.driver, duration=0) \
            .move_to_element(element or self.element(name, window)).click().perform()

    def tap(self, element):
        """A finger's tap on the middle of the element, through the touch screen alone."""
        x, y = self.js("const r = arguments[0].getBoundingClientRect();"
                       "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]",
                       element)
        # Down and up in one request, so that a busy machine does not hold the finger down long
        # enough for the browser to take the tap for a long press.
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        tap = ActionBuilder(self.driver, mouse=finger)
        tap.pointer_action.move_to_location(x, y).pointer_down().pointer_up()
        tap.perform()

    def emulate_screen(self, width, height):
        """Turns or changes the emulated phone's screen, as a phone turned on its side does
        (Chromium's own protocol)."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": self.scale, "mobile": True})

    def click_menu(self, title, item):
        """Opens a menu and chooses an item with two real clicks."""
        find = ("return [...document.querySelectorAll(arguments[0])]"
                ".find((e) => e.textContent.replace('\\u2713', '') === arguments[1])")
        self.js(find, ".menu-title", title).click()
        self.js(find, ".menu:not([hidden]) .menu-item", item).click()

    def keys(self, *keys):
        """Real key strokes, one after the other."""
        chain = ActionChains(self.driver)
        for key in keys:
            chain.send_keys(key)
        chain.perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def shift_tab(self, times=1):
        chain = ActionChains(self.driver).key_down(Keys.SHIFT)
        for _ in range(times):
            chain.send_keys(Keys.TAB)
        chain.key_up(Keys.SHIFT).perform()

    def focus(self):
        return self.state()["focus"]


def run(test_module_globals):
    """Runs the module's tests against the site folder named on the command line."""
    PageTest.folder = site_folder()
    started = time.monotonic()
    try:
        program = unittest.main(module=test_module_globals["__name__"], exit=False, verbosity=2)
    finally:
        quit_browsers()
    print(f"{time.monotonic() - started:.1f} s", file=sys.stderr)
    sys.exit(0 if program.result.wasSuccessful() else 1)
