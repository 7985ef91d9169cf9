"""The keyboard with real key strokes where the browser has a say: Tab and Shift+Tab over every
place without leaving the page, Alt with the letter of a key's place, the page's own menus, and
keys that would scroll the page. What every backend does with the keys is in the conformance
table (tests/conformance/scenarios.json)."""

import page_driver
from selenium.webdriver.common.keys import Keys


def grid_run(row, first, last):
    step = -1 if last < first else 1
    return [f"cmd{row}x{column}" for column in range(first, last + step, step)]


# The main window's places 0 to 110, run by run as its tab table gives them.
PLACES = (["txtResult"] + grid_run(1, 1, 9) + grid_run(2, 1, 9) + ["cmd3x1"]
          + ["optAddition", "optSubtract", "optMult", "fraOper", "optDiv", "lblResult",
             "cmdExit"]
          + grid_run(3, 2, 9) + ["cmd1x10", "cmd2x10", "cmd3x10"] + grid_run(4, 1, 10)
          + [f"cmd{row}x1" for row in range(5, 11)]
          + [name for row in range(5, 11) for name in grid_run(row, 10, 2)]
          + ["cmdClear", "txtYourGuess", "Label1"])


def stops(figure_mode):
    """The places that Tab stops at: not the labels, the frame or a disabled box."""
    passed_over = {"txtResult", "fraOper", "lblResult", "Label1"}
    if not figure_mode:
        passed_over.add("txtYourGuess")
    return [name for name in PLACES if name not in passed_over]


# Every control that takes the focus from now on, in order.
RECORD_FOCUS = """
if (!window.sumoraFocusLog) {
    document.addEventListener('focusin', (event) => {
        const box = event.target.closest('[data-name]');
        window.sumoraFocusLog.push(box ? box.dataset.name : event.target.className);
    }, true);
}
window.sumoraFocusLog = [];
"""


class Keyboard(page_driver.PageTest):
    def focused(self):
        return self.focus()[1]

    def focus_on(self, name):
        self.click(name)
        self.assertEqual(self.focused(), name)

    def test_tab_and_shift_tab_follow_every_place_and_never_leave(self):
        self.assertEqual(len(PLACES), 111)
        self.assertEqual(len(set(PLACES)), 111)
        for figure_mode in (False, True):
            with self.subTest("figure answers" if figure_mode else "give answers"):
                if figure_mode:
                    self.alt("m")
                    self.keys("f")
                self.assertEqual(self.focused(), "cmd1x1")
                expected = stops(figure_mode)
                self.assertEqual(len(expected), 107 if figure_mode else 106)
                self.js(RECORD_FOCUS)
                self.keys(*[Keys.TAB] * len(expected))
                self.assertEqual(self.js("return window.sumoraFocusLog"),
                                 expected[1:] + expected[:1], "once around, back to cmd1x1")
                self.js(RECORD_FOCUS)
                self.shift_tab(len(expected))
                self.assertEqual(self.js("return window.sumoraFocusLog"),
                                 list(reversed(expected)), "once around backward")
                self.assertEqual(self.focused(), "cmd1x1")

    def test_alt_and_a_menu_titles_letter_open_it_and_one_esc_closes_it(self):
        cases = [
            # letter, what the window shows afterwards
            ("m", {"result": " 10", "menu": "Mode", "ended": False}),
            ("h", {"result": " 10", "menu": "Help", "ended": False}),
        ]
        for letter, expected in cases:
            with self.subTest(f"Alt+{letter}"):
                self.load()
                self.click("cmd3x7")
                self.alt(letter)
                state = self.state()
                main = self.main(state)
                self.assertEqual({
                    "result": main["controls"]["txtResult"]["value"],
                    "menu": main["openMenu"],
                    "ended": state["ended"],
                }, expected)
                self.assertTrue(state["focusInMenu"], "the open menu has the keyboard")
                self.keys(Keys.ESCAPE)
                state = self.state()
                self.assertIsNone(self.main(state)["openMenu"])
                self.assertEqual(state["focus"], ["frmSumora", "cmd3x7"])

    @page_driver.only_on("chromium", reason="the key events of another keyboard layout are "
                         "sent through Chromium's own protocol")
    def test_alt_takes_the_letter_of_the_keys_place(self):
        """Where a keyboard layout types another character with Alt, the program reads the
        letter of the key's place: the browser's key event as a layout sends it."""
        cases = [
            # key, code, modifiers (Alt 1, Ctrl 2, Meta 4), the menu that opens
            ("\u00b5", "KeyM", 1, "Mode"),
            ("\u02d9", "KeyH", 1, "Help"),
            ("m", "KeyM", 1 | 4, None),  # Meta is Ctrl: no access key
            ("\u00b5", "KeyQ", 1, None),  # a key whose place marks nothing
        ]
        for key, code, modifiers, menu in cases:
            with self.subTest(f"{key} at {code}"):
                self.load()
                for kind in ("keyDown", "keyUp"):
                    self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                        "type": kind, "key": key, "code": code, "modifiers": modifiers})
                if menu is not None:
                    self.wait_for(f"the {menu} menu", "return [...document.querySelectorAll("
                                  "'.menu')].some((m) => !m.hidden && m.ariaLabel === "
                                  "arguments[0] && m.contains(document.activeElement))", menu)
                    continue
                # A marker after it: Tab, which moves the focus on where no menu is open.
                self.keys(Keys.TAB)
                state = self.state()
                self.assertIsNone(self.main(state)["openMenu"])
                self.assertEqual(state["focus"], ["frmSumora", "cmd1x2"])

    def test_paging_keys_move_nothing_and_scroll_nothing(self):
        """On a command button the arrows, Page Up, Page Down, Home and End do nothing; in a text
        box Home and End move the caret and the page keys do nothing; the page never scrolls."""
        self.js("document.body.style.height = '5000px'")
        self.focus_on("cmdClear")
        self.keys(Keys.PAGE_DOWN, Keys.END, Keys.DOWN, Keys.RIGHT, Keys.PAGE_UP, Keys.HOME,
                  Keys.UP, Keys.LEFT, Keys.PAGE_DOWN)
        self.assertEqual((self.focused(), self.js("return scrollY")), ("cmdClear", 0))
        self.alt("m")
        self.keys("f")
        self.click("txtYourGuess")
        self.keys("123", Keys.HOME, Keys.PAGE_DOWN, "9", Keys.END, Keys.PAGE_UP, "0")
        state = self.state()
        self.assertEqual((state["focus"][1], self.main(state)["controls"]["txtYourGuess"]["value"],
                          self.js("return scrollY")), ("txtYourGuess", "91230", 0))


if __name__ == "__main__":
    page_driver.run(globals())
