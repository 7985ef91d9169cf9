"""The checks of the web suite whose outcome depends on the browser engine, run in one program on
the engine that SUMORA_WEB_ENGINE names (WebKit or Firefox; Chromium runs each file on its own):
the start state, every caption whole at device pixel ratios 1 and 2, the drill by clicks and
keys with its live region, Tab, Shift+Tab and the access keys, the About window and its link,
the strict policy, the start-up window written into the page and the program's takeover, the
page as an app without the network and at a new build, and Safari's own rules where another
WebKit shows them. The classes are the suite's own, imported from their files (where a file
reaches the browser through Chromium's own protocol, a subclass here takes the way that every
engine has); one browser serves them all, since a browser's start costs more than most of its
tests. A test whose need the engine's driver cannot meet reports itself skipped with the limit,
as "LIMIT on ENGINE"."""

import functools
import shutil
import threading

import first_paint_test
import offline_test
import page_driver
from about_test import About  # noqa: F401 - run from here
from captions_test import AtPixelRatioOne, AtPixelRatioTwo  # noqa: F401
from drill_test import Drill  # noqa: F401
from keyboard_test import Keyboard  # noqa: F401
from policy_test import Policy  # noqa: F401
from start_state_test import StartState  # noqa: F401

page_driver.PageTest.shared_browser = True



class WrittenWindow(first_paint_test.WrittenWindow):
    """The start-up window written into the page, while the server holds back the module, and
    the program's takeover. Each test opens the page on an origin of its own (a server on a new
    port), so that no service worker and no HTTP cache that an earlier visit left can hand over
    the module: the way to bypass them that the test takes in Chromium is Chromium's own."""

    # WebKit draws glyphs' edges differently while the page still loads, more than Chromium
    # does: up to about 450 pixels of the window's 240,000 were seen (a window drawn at another
    # place, size, colour or text differs in thousands).
    glyph_edges = 500 if page_driver.ENGINE == "webkit" else 40

    @classmethod
    def setUpClass(cls):
        page_driver.PageTest.setUpClass.__func__(cls)

    def setUp(self):
        self.server = page_driver.SiteServer(self.folder)
        self.server.httpd.RequestHandlerClass = functools.partial(
            first_paint_test.HoldingHandler, directory=str(self.folder))
        self.server.httpd.held = self.held()
        self.server.httpd.release = threading.Event()
        self.addCleanup(self.server.close)
        page_driver.navigate_without_waiting(self.driver, self.server.url)
        self.wait_for("the page", f"return location.href === {self.server.url!r} &&"
                      " document.readyState !== 'loading' &&"
                      " !!document.getElementById('sumora-desktop')")

    @page_driver.only_on("chromium", reason="a page without script is asked for through "
                         "Chromium's own protocol")
    def test_without_script_the_page_says_so_and_shows_no_window(self):
        pass

    @page_driver.only_on("chromium", reason="a phone's screen is emulated by Chromium alone")
    def test_a_phone_shows_no_written_window_but_the_programs_fitted(self):
        pass


class Offline(offline_test.App):
    """The page as an app: started again after one visit with the server gone (where Chromium
    also takes the network away and clears the HTTP cache, through its own protocol), a new
    build shown whole and kept, a build copied halfway refused."""

    def tearDown(self):
        self.server.httpd.release.set()
        page_driver.PageTest.tearDown(self)
        if self.server_open:
            self.server.close()
        shutil.rmtree(self.copy, ignore_errors=True)

    def start_without_network(self):
        self.server.close()
        self.server_open = False
        self.load()

    @page_driver.only_on("chromium", reason="whether the browser can install the page is asked "
                         "through Chromium's own protocol")
    def test_the_browser_can_install_the_page_with_its_icons(self):
        pass


# Safari moves no focus to a pressed button: the browser's own focusing on a press, withheld.
NO_FOCUS_ON_PRESS = """
addEventListener('mousedown', (event) => event.preventDefault(), true);
"""


class SafariRules(page_driver.PageTest):
    """What iOS and Safari do otherwise, where another WebKit can show it."""

    def test_a_press_focuses_the_control_where_the_browser_does_not(self):
        self.js(NO_FOCUS_ON_PRESS)
        for name in ("cmd3x7", "optDiv", "cmdClear", "cmd10x10"):
            self.click(name)
            self.assertEqual(self.focus(), ["frmSumora", name])
        self.assertEqual(self.main()["controls"]["txtResult"]["value"], " 1")

    def test_pinch_zoom_is_kept_outside_ios(self):
        """maximum-scale=1, which stops iOS zooming into a focused text box, would stop pinching
        elsewhere: only iOS gets it."""
        viewport = self.js("return [document.querySelector('meta[name=viewport]').content,"
                           " CSS.supports('-webkit-touch-callout', 'none')]")
        content, ios = viewport
        settings = dict(part.strip().split("=") for part in content.split(","))
        self.assertFalse(ios)
        self.assertEqual(settings.get("width"), "device-width")
        self.assertEqual(settings.get("initial-scale"), "1")
        self.assertNotIn("maximum-scale", settings)
        self.assertNotIn("user-scalable", settings)

if __name__ == "__main__":
    page_driver.run(globals())
