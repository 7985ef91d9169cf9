"""The start-up window that index.html holds: painted before the program's module has arrived,
the same as the program's own window to the pixel, and what the user does on it handed to the
program once it takes over, with the same outcome as on the program's window. Where the program
would draw its window otherwise (a phone), or no script runs, the written one is not shown at all.

The server holds back the module until the test lets it go, so that the written window can be
looked at and used while it is alone."""

import functools
import threading

from selenium.webdriver import ActionChains, Keys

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
    let differing = 0;
    for (let i = 0; i < a.length; i += 4) {
        differing += a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] ? 1 : 0;
    }
    done(differing);
});
"""

PAINTED = ("return performance.getEntriesByName('first-contentful-paint').length > 0 &&"
           " !!document.querySelector('#sumora-desktop.written [data-window=frmSumora]')")
TAKEN_OVER = "return performance.getEntriesByName('sumora-started').length > 0"


class HoldingHandler(page_driver.QuietHandler):
    """Serves the folder, but answers a request for the program's module only once the server's
    `release` is set."""

    def do_GET(self):
        if self.path.startswith("/sumora.wasm"):
            self.server.release.wait()
        try:
            super().do_GET()
        except ConnectionError:
            pass  # the browser left the page


class HeldModule(page_driver.PageTest):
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


if __name__ == "__main__":
    page_driver.run(globals())
