"""The page on touch screens, as a phone's or tablet's browser shows it (Chromium's emulation of
a touch screen, device pixel ratio 2): the whole main window on the screen, scaled as a whole to
the largest size that fits with a margin of 8 pixels, every caption whole, fitted again when the
screen turns, with no scrolling and no zooming out; and the drill played by taps alone."""

import os

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

import page_driver

SITE_ADDRESS = os.environ["SUMORA_SITE_ADDRESS"]
MARGIN = 8

# The viewport, the main window's frame on it and at its natural size, whether the page can
# scroll, and every caption's text against its box (a Range over the text, the box inside its
# border and padding), in the visible windows.
MEASURE = """
const main = document.querySelector('[data-window=frmSumora]');
const frame = main.getBoundingClientRect();
const root = document.documentElement;
const problems = [];
let measured = 0;
for (const box of document.querySelectorAll('.sumora-window:not([hidden]) [data-name]')) {
    const text = box.matches('.label') ? box : box.querySelector(':scope > span, :scope > legend');
    if (!text || !text.textContent) {
        continue;
    }
    const range = document.createRange();
    range.selectNodeContents(text);
    const t = range.getBoundingClientRect();
    const r = box.getBoundingClientRect();
    const s = getComputedStyle(box);
    const scale = r.width / box.offsetWidth;
    const px = (v) => parseFloat(v) * scale;
    measured++;
    if (t.width === 0 || t.left < r.left + px(s.borderLeftWidth) + px(s.paddingLeft) - 0.05 ||
        t.right > r.right - px(s.borderRightWidth) - px(s.paddingRight) + 0.05 ||
        t.top < r.top - 0.05 || t.bottom > r.bottom + 0.05 ||
        text.scrollWidth > text.clientWidth) {
        problems.push(`${box.dataset.name} "${text.textContent}"`);
    }
}
for (const title of document.querySelectorAll('.sumora-window:not([hidden]) .title')) {
    measured++;
    if (title.scrollWidth > title.clientWidth) {
        problems.push(`title "${title.textContent}"`);
    }
}
return {
    viewport: [innerWidth, innerHeight, visualViewport.scale],
    scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
    frame: [frame.left, frame.top, frame.right, frame.bottom],
    scale: frame.width / main.offsetWidth,
    scaleDown: frame.height / main.offsetHeight,
    problems, measured,
};
"""


class TouchScreen(page_driver.PageTest):
    scale = 2
    phone = (360, 740)

    def drag_about_to(self, y):
        """A finger drags the About window's title bar down or up to `y`."""
        x, top = self.js("const r = document.querySelector('[data-window=frmAbout] .title')"
                         ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + 5]")
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        drag = ActionBuilder(self.driver, mouse=finger)
        drag.pointer_action.move_to_location(round(x), round(top)).pointer_down() \
            .move_to_location(round(x), round((top + y) / 2)).move_to_location(round(x), y) \
            .pointer_up()
        drag.perform()

    def menu_entry(self, selector, caption):
        return self.js("return [...document.querySelectorAll(arguments[0])]"
                       ".find((e) => e.textContent.replace('\\u2713', '') === arguments[1])",
                       selector, caption)

    def test_the_whole_window_fits_every_screen_both_ways_round(self):
        for width, height in ((360, 740), (740, 360), (768, 1024), (1024, 768)):
            with self.subTest(f"{width}x{height}"):
                self.emulate_screen(width, height)
                # Fitted to the new screen: one way round, only the margins are left.
                found = self.wait_for("the window fitted to the screen", f"""
                    const found = (() => {{ {MEASURE} }})();
                    const [left, top, right, bottom] = found.frame;
                    const free = Math.min({width} - (right - left), {height} - (bottom - top));
                    return innerWidth === {width} && Math.abs(free - {2 * MARGIN}) < 1.01 &&
                        found;""")
                left, top, right, bottom = found["frame"]
                self.assertEqual(found["viewport"], [width, height, 1], "no zooming out")
                self.assertFalse(found["scrolls"])
                self.assertTrue(MARGIN - 0.5 <= left and right <= width - MARGIN + 0.5 and
                                MARGIN - 0.5 <= top and bottom <= height - MARGIN + 0.5,
                                found["frame"])
                self.assertAlmostEqual(found["scale"], found["scaleDown"], 2,
                                       "every proportion kept")
                # A phone draws its own layout at its natural size, a tablet the desktop's larger.
                self.assertEqual(found["scale"] > 1, width >= 768, found["scale"])
                self.assertEqual(found["problems"], [])
                self.assertEqual(found["measured"], 100 + 9 + 1)

    def test_the_drill_by_taps_alone(self):
        guess = self.elements["txtYourGuess"]
        self.assertEqual(self.js(
            "const e = arguments[0]; return [e.autocapitalize, e.getAttribute('autocorrect'),"
            " e.spellcheck, e.autocomplete]", guess), ["none", "off", False, "off"])

        def after_tap(element, what, script, *args):
            self.tap(element)
            self.wait_for(what, script, *args)

        after_tap(self.elements["optMult"], "Multiplication",
                  "return document.title === 'Sumora - Multiplication'")
        after_tap(self.elements["cmd3x7"], "the answer",
                  "return document.querySelector('[data-name=txtResult]').value === ' 21'")
        self.assertEqual(self.focus(), ["frmSumora", "cmd3x7"], "a tap focuses what it presses")
        # A tap on the other title while a menu is open opens that one; a tap on the open title
        # closes it.
        open_menu = "return document.querySelector('.menu:not([hidden])')?.ariaLabel ?? null"
        for title, opened in (("Mode", "Mode"), ("Help", "Help"), ("Help", None),
                              ("Mode", "Mode")):
            self.tap(self.menu_entry(".menu-title", title))
            self.wait_for(f"{opened} open after a tap on {title}",
                          f"return ({open_menu.removeprefix('return ')}) === arguments[0]",
                          opened)
        after_tap(self.menu_entry(".menu:not([hidden]) .menu-item", "Figure Answer"),
                  "figure mode", "return !arguments[0].disabled", guess)
        after_tap(guess, "the guess box focused", "return document.activeElement === arguments[0]",
                  guess)
        # The on-screen keyboard's text, as it commits it.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "21"})
        after_tap(self.elements["cmd3x7"], "the verdict",
                  "return document.querySelector('[data-name=txtResult]').value === 'Right!'")
        after_tap(self.elements["cmdClear"], "both boxes empty",
                  "return arguments[0].value === '' &&"
                  " document.querySelector('[data-name=txtResult]').value === ''", guess)
        self.assertEqual(self.focus(), ["frmSumora", "cmdClear"])

        self.tap(self.menu_entry(".menu-title", "Help"))
        self.wait_for("the Help menu", "return !!document.querySelector('.menu:not([hidden])')")
        after_tap(self.menu_entry(".menu:not([hidden]) .menu-item", "About...."), "About",
                  "return !document.querySelector('[data-window=frmAbout]').hidden")
        self.js("window.sumoraOpened = [];"
                "window.open = (...request) => { window.sumoraOpened.push(request); return null; }")
        after_tap(self.element("lblURL", window="frmAbout"), "the site asked for",
                  "return window.sumoraOpened.length === 1")
        self.assertEqual(self.js("return window.sumoraOpened[0][0]"), SITE_ADDRESS)
        # The About window is drawn at the main window's scale, inside the screen.
        about = self.js("""
            const about = document.querySelector('[data-window=frmAbout]');
            const main = document.querySelector('[data-window=frmSumora]');
            const r = about.getBoundingClientRect();
            return [r.width / about.offsetWidth, main.getBoundingClientRect().width /
                    main.offsetWidth, r.left >= 0 && r.right <= innerWidth && r.top >= 0 &&
                    r.bottom <= innerHeight];""")
        self.assertAlmostEqual(about[0], about[1], 3)
        self.assertTrue(about[2])
        # Dragged by a finger to the foot of the screen, and the phone turned: its title bar stays
        # on the screen, and so in reach.
        self.drag_about_to(735)
        title_bar = "document.querySelector('[data-window=frmAbout] .title-bar')" \
                    ".getBoundingClientRect()"
        self.wait_for("About at the foot", f"const r = {title_bar};"
                      " return r.top > 700 && r.bottom <= innerHeight + 0.01")
        self.emulate_screen(740, 360)
        self.wait_for("About's title bar on the turned screen", f"const r = {title_bar};"
                      " return innerWidth === 740 && r.top >= 0 && r.bottom <= innerHeight + 0.01 &&"
                      " r.left >= 0 && r.right <= innerWidth")
        # Dragged back up to show its Ok! button.
        self.drag_about_to(20)
        self.wait_for("About up again", f"return {title_bar}.top < 30")
        after_tap(self.element("cmdAboutClose", window="frmAbout"), "About hidden",
                  "return document.querySelector('[data-window=frmAbout]').hidden")
        after_tap(self.elements["cmdExit"], "the end",
                  "return !document.getElementById('sumora-ended').hidden")


if __name__ == "__main__":
    page_driver.run(globals())
