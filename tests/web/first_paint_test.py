"""The start-up window that index.html holds: painted before the program's module has arrived,
the same as the program's own window to the pixel, and what the user does on it handed to the
program once it takes over, with the same outcome as on the program's window. Where the program
would draw its window otherwise (a phone), or no script runs, the written one is not shown at all.

The server holds back the module until the test lets it go, so that the written window can be
looked at and used while it is alone. On a slow network, clicks and keys made the moment the
written window shows, before any module of the page's script has arrived, and keys typed on through
the program's takeover, are each acted on once, in order."""

import functools
import threading

from selenium.webdriver import ActionChains, Keys

import keyboard_test
import page_driver

# What the main window shows: each control's place, text, value, state and look, the title, the
# menu titles and the focus.
WINDOW = """
const win = document.querySelector('#sumora-desktop [data-window=frmSumora]');
const place = (e) => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
};
const look = (e) => {
    const s = getComputedStyle(e);
    return [s.color, s.backgroundColor, s.font];
};
return {
    written: document.getElementById('sumora-desktop').classList.contains('written'),
    window: place(win),
    title: document.title,
    menus: [...win.querySelectorAll('.menu-title')].map((e) => [e.textContent, place(e)]),
    controls: [...win.querySelectorAll('[data-name]')].filter((e) => e.offsetParent).map((e) => [
        e.dataset.name, place(e), e.textContent, e.value ?? null, e.disabled ?? null,
        e.querySelector('input')?.checked ?? null, ...look(e)]),
    focus: document.activeElement?.closest('[data-name]')?.dataset.name ?? null,
};
"""

# How many pixels of two pictures of one size differ, as the browser decodes them.
DIFFERING = """
const [pictures, done] = arguments;
const decode = async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.naturalWidth, image.naturalHeight];
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, canvas.width, canvas.height).data;
};
Promise.all(pictures.map(decode)).then(([a, b]) => {
    if (a.length !== b.length) {
        return done(-1);
    }
    // A pixel differs where a channel moves by more than an eighth: a glyph's edge smoothed
    // another way moves by less, an edge one pixel off by the whole contrast across it.
    let differing = 0;
    for (let i = 0; i < a.length; i += 4) {
        differing += [0, 1, 2].some((c) => Math.abs(a[i + c] - b[i + c]) > 32) ? 1 : 0;
    }
    done(differing);
});
"""

PAINTED = ("return performance.getEntriesByName('first-contentful-paint').length > 0 &&"
           " !!document.querySelector('#sumora-desktop.written [data-window=frmSumora]')")
TAKEN_OVER = "return performance.getEntriesByName('sumora-started').length > 0"


class HoldingHandler(page_driver.QuietHandler):
    """Serves the folder, but answers a request for a file of the server's `held` only once its
    `release` is set."""

    def do_GET(self):
        if self.path.lstrip("/") in self.server.held:
            self.server.release.wait()
        try:
            super().do_GET()
        except ConnectionError:
            pass  # the browser left the page


class HeldModule(page_driver.PageTest):
    def held(self):
        """The files that the server holds back."""
        return {"sumora.wasm"}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server.httpd.RequestHandlerClass = functools.partial(HoldingHandler,
                                                                 directory=str(cls.folder))
        cls.server.httpd.release = threading.Event()
        # Every load fetches the module from the server: neither the service worker nor the
        # HTTP cache has it.
        cls.driver.execute_cdp_cmd("Network.enable", {})
        cls.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        cls.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})

    def setUp(self):
        self.server.httpd.held = self.held()
        self.server.httpd.release.clear()
        # Navigates without waiting for the load, which the held module may delay.
        self.driver.execute_cdp_cmd("Page.navigate", {"url": self.server.url})
        self.wait_for("the page", "return document.readyState !== 'loading' &&"
                      " !!document.getElementById('sumora-desktop')")

    def tearDown(self):
        self.server.httpd.release.set()
        super().tearDown()

    def let_the_module_go(self):
        self.assertFalse(self.js(TAKEN_OVER), "the program started before its module arrived")
        self.server.httpd.release.set()
        self.wait_for("the program to take over", page_driver.STARTED)


class WrittenWindow(HeldModule):
    # How many pixels of glyphs' edges may differ between two pictures of one window.
    glyph_edges = 40

    def test_the_written_window_is_painted_first_and_is_the_programs(self):
        self.wait_for("the page's first paint", PAINTED)
        written = self.js(WINDOW)
        self.assertTrue(written["written"])
        self.assertEqual([written["title"], written["focus"]], ["Sumora - Addition", "cmd1x1"])
        grid = {f"cmd{row}x{column}" for row in range(1, 11) for column in range(1, 11)}
        self.assertLessEqual(grid, {control[0] for control in written["controls"]})
        picture = self.driver.find_element(
            "css selector", "[data-window=frmSumora]").screenshot_as_base64
        self.let_the_module_go()
        shown = self.js(WINDOW)
        self.assertFalse(shown["written"])
        self.assertEqual({**written, "written": False}, shown)
        # The written window shows exactly where the program leaves its window at its natural
        # size and place: where the frame and the fit's margin of 8 pixels fit the viewport.
        sizes = self.js("""
            const frame = document.querySelector('[data-window=frmSumora]');
            const media = document.querySelector("link[href='written.css']").media;
            return [frame.offsetLeft + frame.offsetWidth + 8,
                    frame.offsetTop + frame.offsetHeight + 8,
                    ...[...media.matchAll(/>= (\\d+)px/g)].map((found) => Number(found[1]))];""")
        self.assertEqual(sizes[:2], sizes[2:])
        # The same picture, but for a few pixels of a glyph's edge: while the page is still
        # loading, Chromium draws a glyph's edge a little differently from one picture to the
        # next (the written window's own pictures differ so), and a window drawn at any other
        # place, size, colour or text differs in thousands.
        differing = self.driver.execute_async_script(DIFFERING, [picture, self.driver.find_element(
            "css selector", "[data-window=frmSumora]").screenshot_as_base64])
        self.assertIn(differing, range(0, self.glyph_edges), "pixels of the program's window that "
                      "differ from the written one's (-1: another size)")

    def test_a_click_and_a_key_on_the_written_window_act_once_the_program_runs(self):
        grid_button = self.js("return document.querySelector("
                              "'[data-window=frmSumora] [data-name=cmd3x7]')")
        ActionChains(self.driver).move_to_element(grid_button).click().perform()
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        waiting = self.js(WINDOW)
        self.assertEqual(waiting["focus"], "cmd1x1", "the written window acted on the input")
        self.let_the_module_go()
        self.wait_for("the click's answer",
                      "return document.querySelector('[data-name=txtResult]').value !== ''")
        kept = self.js(WINDOW)
        # The same click and key on the program's own window, from a fresh start.
        self.server.httpd.release.set()
        self.load()
        self.click("cmd3x7")
        self.keys(Keys.TAB)
        self.assertEqual(kept, self.js(WINDOW))

    def test_without_script_the_page_says_so_and_shows_no_window(self):
        # The page of setUp runs first: left loading, its script's imports would fail on the
        # next navigation, and the console would say so.
        self.let_the_module_go()
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get(self.server.url)
            shown = self.js("const shown = (e) => getComputedStyle(e).display !== 'none';"
                            "return [shown(document.getElementById('sumora-desktop')),"
                            " shown(document.querySelector('noscript p'))]")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})
        self.assertEqual(shown, [False, True])

    def test_a_phone_shows_no_written_window_but_the_programs_fitted(self):
        cdp = self.driver.execute_cdp_cmd
        cdp("Emulation.setDeviceMetricsOverride",
            {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True})
        self.addCleanup(cdp, "Emulation.clearDeviceMetricsOverride", {})
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": True})
        self.addCleanup(cdp, "Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Page.navigate", {"url": self.server.url})
        self.wait_for("the phone's page", "return matchMedia('(pointer: coarse)').matches &&"
                      " innerWidth === 360 && document.readyState !== 'loading'")
        desktop = self.js("const d = document.getElementById('sumora-desktop');"
                          "return [d.classList.contains('written'), getComputedStyle(d).display]")
        self.assertEqual(desktop, [True, "none"])
        self.let_the_module_go()
        self.assertTrue(self.js("const r = document.querySelector('[data-window=frmSumora]')"
                                ".getBoundingClientRect();"
                                "return r.left >= 0 && r.right <= innerWidth && r.width > 300"))


# A slow network, as Lighthouse throttles a phone's: 150 ms from a request to its answer, 1.6
# Mbit/s down.
THROTTLED = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8,
             "uploadThroughput": 750e3 / 8}
UNTHROTTLED = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}

# The result box, the title, the chosen operation, a grid caption and the focus.
OUTCOME = """
const win = document.querySelector('#sumora-desktop [data-window=frmSumora]');
const named = (name) => win.querySelector(`[data-name=${name}]`);
return {
    written: document.getElementById('sumora-desktop').classList.contains('written'),
    result: named('txtResult').value,
    title: document.title,
    multiplication: named('optMult').querySelector('input').checked,
    caption: named('cmd3x7').textContent,
    focus: document.activeElement?.closest('[data-name]')?.dataset.name ?? null,
};
"""


class SlowNetwork(HeldModule):
    """On a slow network, what the user does on the written window from the moment that it
    shows counts: each click and key acted on once the program runs, in order, once. The first
    test clicks and types before any of the page's modules has arrived (the server holds them
    back, and the program's module); the other holds nothing back and types on while the page's
    script and the program arrive, start and take over."""

    def held(self):
        if self._testMethodName == "test_keys_from_the_first_paint_on_count_once_each":
            return set()
        # All but the scripts that index.html runs itself.
        modules = {path.name for path in self.folder.glob("*.js")}
        return modules - {"capture.js", "start.js", "service_worker.js"} | {"sumora.wasm"}

    def setUp(self):
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", THROTTLED)
        super().setUp()
        self.wait_for("the written window's first paint", PAINTED)
        self.cells = self.js("return Object.fromEntries([...document.querySelectorAll("
                             "'[data-window=frmSumora] [data-name]')].map((e) => "
                             "[e.dataset.name, e]))")

    def outcome(self):
        return self.js(OUTCOME)

    def test_clicks_and_keys_in_the_first_instant_act_in_order_once_the_program_runs(self):
        # Then a press that is still held as the program takes over, and a key meanwhile.
        ActionChains(self.driver).move_to_element(self.cells["cmd2x5"]).click() \
            .move_to_element(self.cells["optMult"]).click() \
            .move_to_element(self.cells["cmd3x7"]).click() \
            .move_to_element(self.cells["cmd4x6"]).click_and_hold().send_keys(Keys.TAB).perform()
        self.assertEqual(self.outcome(), {
            "written": True, "result": "", "title": "Sumora - Addition", "multiplication": False,
            "caption": "3+7", "focus": "cmd1x1"}, "the written window acted on the input")
        # Then, the input made, faster.
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", UNTHROTTLED)
        self.let_the_module_go()
        # 3x7 under the operation chosen after the click on 2+5; the press focused 4x6, and Tab
        # moved on once.
        self.assertEqual(self.outcome(), {
            "written": False, "result": " 21", "title": "Sumora - Multiplication",
            "multiplication": True, "caption": "3x7", "focus": "cmd4x7"})
        ActionChains(self.driver).release().perform()
        self.wait_for("the held press's click", "return document.querySelector("
                      "'[data-name=txtResult]').value !== ' 21'")
        self.assertEqual([self.outcome()[key] for key in ("result", "focus")], [" 24", "cmd4x7"])

    def test_keys_from_the_first_paint_on_count_once_each(self):
        ActionChains(self.driver).move_to_element(self.cells["cmd3x7"]).click().perform()
        on_written, after = 0, 0
        while after < 3:
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            if self.js("return !!document.querySelector('#sumora-desktop.written')"):
                on_written += 1
            else:
                after += 1
        self.assertGreater(on_written, 0, "the program took over before the first key")
        self.wait_for("the program", page_driver.STARTED)
        order = keyboard_test.stops(figure_mode=False)
        expected = order[(order.index("cmd3x7") + on_written + after) % len(order)]
        self.assertEqual([self.outcome()[key] for key in ("result", "focus")], [" 10", expected])

if __name__ == "__main__":
    page_driver.run(globals())
