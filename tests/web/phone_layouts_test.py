"""The page on phones, in Chromium's emulation of a touch screen: where the desktop's window would
be drawn too small to read, the windows laid out anew for the phone, upright or on its side, with
targets that a finger can tap and text that a child can read; the phone turned any way round with
every state kept, at the browser's zoom of 1 and with no sideways scroll; and a guess typed on the
page's own keypad, which leaves every exercise in view, while a hardware keyboard still types.
One browser for the file, the screen changed under it."""

import pathlib
import sys

import page_driver
from touch_screens_test import MEASURE as CAPTIONS

# Every target and text of the visible windows (and an open menu), measured as the screen shows
# them: the smallest target by its name and size, the grid buttons', the command buttons', text
# boxes' and options' smallest height, the smallest text; the layout, the viewport and whether
# the page scrolls.
MEASURE = """
const scaleOf = (win) => win.getBoundingClientRect().width / win.offsetWidth;
const visible = (e) => { const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden'; };
const name = (e) => e.closest('[data-name]')?.dataset.name ?? e.getAttribute('aria-label') ??
    (e.className || e.tagName);
let target = null, grid = null, control = Infinity, text = null;
const targets = [];
for (const win of document.querySelectorAll('.sumora-window:not([hidden])')) {
    targets.push(...win.querySelectorAll(
        'button.control, input[type=text], label.option, label.label[data-name=lblURL], ' +
        '.close, .menu-title, .keypad:not([hidden]) .keypad-key, ' +
        '.menu:not([hidden]) .menu-item'));
}
for (const e of targets.filter(visible)) {
    const r = e.getBoundingClientRect();
    const small = Math.min(r.width, r.height);
    if (!target || small < target[1]) { target = [name(e), small, r.width, r.height]; }
    const box = e.closest('[data-name]');
    if (box && /^cmd\\d/.test(box.dataset.name)) {
        if (!grid || small < Math.min(grid[0], grid[1])) { grid = [r.width, r.height]; }
    } else if (box && e.matches('button.control, input[type=text], label.option')) {
        control = Math.min(control, r.height);
    }
}
for (const win of document.querySelectorAll('.sumora-window:not([hidden])')) {
    const walker = document.createTreeWalker(win, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const holder = node.parentElement;
        if (!node.textContent.trim() || !visible(holder) || holder.closest('.live, [hidden]')) {
            continue;
        }
        const px = parseFloat(getComputedStyle(holder).fontSize) * scaleOf(win);
        if (!text || px < text[1]) { text = [name(holder), px]; }
    }
}
const main = document.querySelector('[data-window=frmSumora]');
const frame = main.getBoundingClientRect();
const root = document.documentElement;
return {
    touchSized: main.classList.contains('touch-sized'),
    viewport: [innerWidth, innerHeight, visualViewport.scale],
    scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight,
    frame: [frame.left, frame.top, frame.right, frame.bottom],
    scale: scaleOf(main),
    target, grid, control, text,
};
"""

# The state that a turn must keep, in one read: the guess and its caret, the focus, the chosen
# option, the title, the mode's check marks, which windows show, and any open menu.
KEPT = """
const guess = document.querySelector('[data-name=txtYourGuess]');
const active = document.activeElement;
return {
    guess: guess.value, caret: [guess.selectionStart, guess.selectionEnd],
    focus: active.closest('[data-name]')?.dataset.name ?? null,
    chosen: [...document.querySelectorAll('[data-window=frmSumora] input[type=radio]')]
        .filter((r) => r.checked).map((r) => r.closest('[data-name]').dataset.name),
    title: document.title,
    figure: [...document.querySelectorAll('.menu-item')].filter((i) =>
        i.getAttribute('aria-checked') === 'true').map((i) => i.textContent.replace('\\u2713', '')),
    about: document.querySelector('[data-window=frmAbout]')?.hidden === false,
    menus: document.querySelectorAll('.menu:not([hidden]), .menu-title.open').length,
    keypad: !!document.querySelector('.keypad:not([hidden])'),
};
"""

# axe-core, from npm as the lock file pins it (scripts/deps.sh test).
AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"

# (width, height, laid out for a phone, the smallest grid button's side)
SCREENS = (
    (360, 740, True, 32), (390, 844, True, 32), (412, 915, True, 32),
    (740, 360, True, 24), (844, 390, True, 24),
    (768, 1024, False, 0), (1024, 768, False, 0),
)


class PhoneLayouts(page_driver.PageTest):
    scale = 2
    # Each page opens on a phone held on its side (WebDriver puts its emulated screen back at
    # every load), as the one that kept the wider layout's width when turned upright.
    phone = (740, 360)

    def screen(self, width, height):
        """Turns or changes the emulated screen, as a phone turned on its side does."""
        self.emulate_screen(width, height)
        # Fitted anew: laid out for a phone on a phone, centred on the screen, its margins free.
        return self.wait_for(f"the windows fitted to {width}x{height}", f"""
            const found = (() => {{ {MEASURE} }})();
            const [left, top, right, bottom] = found.frame;
            return innerWidth === {width} && innerHeight === {height} &&
                found.touchSized === {'true' if min(width, height) < 768 else 'false'} &&
                left >= 7.5 && top >= 7.5 && Math.abs(left - ({width} - right)) <= 1.5 &&
                Math.abs(top - ({height} - bottom)) <= 1.5 && found;""")

    def tap(self, element):
        super().tap(element)
        self.taps += 1

    def setUp(self):
        self.taps = 0
        super().setUp()

    def titled(self, selector, caption):
        return self.js("return [...document.querySelectorAll(arguments[0])]"
                       ".find((e) => e.textContent.replace('\\u2713', '') === arguments[1])",
                       selector, caption)

    def choose(self, title, item):
        """Two taps: a menu title, then one of its items."""
        self.tap(self.titled(".menu-title", title))
        self.wait_for(f"the {title} menu", "return !!document.querySelector('.menu:not([hidden])')")
        self.tap(self.titled(".menu:not([hidden]) .menu-item", item))

    def key(self, caption):
        return self.js("return document.querySelector("
                       "`.keypad:not([hidden]) .keypad-key[aria-label='${arguments[0]}']`)",
                       caption)

    def test_every_screen_shows_targets_a_finger_can_tap_and_text_a_child_can_read(self):
        # The About window shows on every screen, and is measured with the main window.
        self.choose("Help", "About....")
        self.wait_for("About", "return !document.querySelector('[data-window=frmAbout]').hidden")
        figures = []
        for width, height, phone, grid in SCREENS:
            with self.subTest(f"{width}x{height}"):
                found = self.screen(width, height)
                captions = self.js(CAPTIONS)
                figures.append(f"{width}x{height}: {'phone' if phone else 'desktop'} layout,"
                               f" scale {found['scale']:.3f}, smallest target {found['target'][0]}"
                               f" {found['target'][2]:.1f}x{found['target'][3]:.1f}, grid button"
                               f" {found['grid'][0]:.1f}x{found['grid'][1]:.1f}, other controls"
                               f" {found['control']:.1f} high, smallest text"
                               f" {found['text'][1]:.1f} px ({found['text'][0]})")
                self.assertEqual(found["viewport"], [width, height, 1], "no zooming out")
                self.assertFalse(found["scrolls"])
                self.assertEqual(found["touchSized"], phone)
                self.assertEqual(captions["problems"], [])
                if phone:
                    self.assertGreaterEqual(found["target"][1], 24, found["target"])
                    self.assertGreaterEqual(min(found["grid"]), grid, found["grid"])
                    self.assertGreaterEqual(found["control"], 32)
                    self.assertGreaterEqual(found["text"][1], 12 - 0.01, found["text"])
                else:
                    # A tablet keeps the desktop's window, grown.
                    self.assertGreater(found["scale"], 1)
        # An open menu's entries, on the smallest phone.
        self.screen(360, 740)
        self.tap(self.element("cmdAboutClose", window="frmAbout"))
        self.tap(self.titled(".menu-title", "Mode"))
        entries = self.wait_for("the Mode menu's entries", """
            const items = [...document.querySelectorAll('.menu:not([hidden]) .menu-item')];
            return items.length > 0 && items.map((i) => {
                const r = i.getBoundingClientRect();
                return [r.width, r.height, parseFloat(getComputedStyle(i).fontSize)]; });""")
        self.assertTrue(all(w >= 24 and h >= 24 and size >= 12 for w, h, size in entries), entries)
        print("\n" + "\n".join(figures), file=sys.stderr)

    def test_turning_the_phone_any_way_round_keeps_every_state(self):
        # Opened on its side, then turned upright: the turn that made a browser keep the wider
        # layout's width and zoom out.
        self.assertEqual(self.js("return [innerWidth, innerHeight]"), [740, 360])
        self.screen(740, 360)
        self.tap(self.elements["optDiv"])
        self.choose("Mode", "Figure Answer")
        self.wait_for("figure mode", "return !arguments[0].disabled", self.elements["txtYourGuess"])
        self.tap(self.elements["txtYourGuess"])
        for caption in ("7", "Point", "5"):
            self.tap(self.key(caption))
        # The caret put after the 7, as a finger puts it.
        self.js("arguments[0].setSelectionRange(1, 1)", self.elements["txtYourGuess"])
        expected = {"guess": "7.5", "caret": [1, 1], "focus": "txtYourGuess",
                    "chosen": ["optDiv"], "title": "Sumora - Division",
                    "figure": ["Figure Answer"], "about": False, "menus": 0}
        turns = ((360, 740), (768, 1024), (844, 390), (390, 844), (1024, 768), (412, 915),
                 (740, 360))
        for number, (width, height) in enumerate(turns):
            with self.subTest(f"turned to {width}x{height}"):
                if number % 2 == 0:
                    # A menu open as the phone turns: closed cleanly, the focus back in the box.
                    self.tap(self.titled(".menu-title", "Mode"))
                    self.wait_for("the Mode menu", "return !!document.querySelector("
                                  "'.menu:not([hidden])')")
                found = self.screen(width, height)
                self.assertEqual(found["viewport"], [width, height, 1])
                self.assertFalse(found["scrolls"])
                kept = self.js(KEPT)
                # On a phone's layout, or beside a tablet's window.
                self.assertTrue(kept.pop("keypad"), "the keypad")
                self.assertEqual(kept, expected)
        # About shown over a phone's layout, turned: still shown, then hidden, and the focus and
        # caret back where they were.
        self.choose("Help", "About....")
        self.wait_for("About", "return !document.querySelector('[data-window=frmAbout]').hidden")
        for width, height in ((390, 844), (844, 390)):
            self.screen(width, height)
            kept = self.js(KEPT)
            self.assertEqual((kept["about"], kept["focus"], kept["guess"]),
                             (True, "cmdAboutClose", "7.5"))
        self.tap(self.element("cmdAboutClose", window="frmAbout"))
        self.wait_for("the guess box's focus back", "return document.activeElement === "
                      "arguments[0]", self.elements["txtYourGuess"])
        kept = self.js(KEPT)
        self.assertEqual((kept["about"], kept["caret"], kept["keypad"]), (False, [1, 1], True))

    def test_a_guess_typed_on_the_keypad_leaves_every_exercise_in_view(self):
        self.screen(360, 740)
        guess = self.elements["txtYourGuess"]
        result = "return document.querySelector('[data-name=txtResult]').value === arguments[0]"
        self.choose("Mode", "Figure Answer")
        self.wait_for("figure mode", "return !arguments[0].disabled", guess)
        transform = self.js("return document.getElementById('sumora-desktop').style.transform")
        self.tap(guess)
        self.wait_for("the keypad", "return document.activeElement === arguments[0] && "
                      "!!document.querySelector('.keypad:not([hidden])')", guess)
        # The system's keyboard is not asked for, and the window keeps its scale.
        self.assertEqual(self.js("return arguments[0].inputMode", guess), "none")
        self.assertEqual(
            self.js("return document.getElementById('sumora-desktop').style.transform"), transform)
        # Every exercise in view and the first thing under its middle, the keypad's keys a
        # finger's size.
        hidden = self.js("""
            return [...document.querySelectorAll('[data-window=frmSumora] [data-name^=cmd]')]
                .filter((b) => /^cmd\\d/.test(b.dataset.name)).filter((b) => {
                    const r = b.getBoundingClientRect();
                    const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                    return r.bottom > innerHeight || !b.contains(at); })
                .map((b) => b.dataset.name);""")
        self.assertEqual(hidden, [])
        keys = self.js("return [...document.querySelectorAll('.keypad:not([hidden]) .keypad-key')]"
                       ".map((k) => { const r = k.getBoundingClientRect();"
                       " return [k.textContent, r.width, r.height]; })")
        self.assertEqual([k[0] for k in keys], list("1234567890-.") + ["\u232B"])
        self.assertTrue(all(w >= 44 and h >= 44 for _, w, h in keys), keys)
        # 1, 9, Delete, 0: "10", the answer to 3+7, as the program writes it.
        for caption, shown in (("1", "1"), ("9", "19"), ("Delete", "1"), ("0", "10")):
            self.tap(self.key(caption))
            self.wait_for(f"{shown} in the box", "return arguments[0].value === arguments[1]",
                          guess, shown)
        self.assertEqual(self.focus(), ["frmSumora", "txtYourGuess"], "the keys take no focus")
        typed_in = self.taps
        self.tap(self.elements["cmd3x7"])
        self.wait_for("the verdict", result, "Right!")
        self.wait_for("the keypad gone with the focus", "return !document.querySelector("
                      "'.keypad:not([hidden])')")
        # Two taps choose the mode, one focuses the box, four type, one taps the exercise.
        self.assertEqual((typed_in, self.taps), (7, 8))
        # A hardware keyboard still types into the box.
        self.tap(guess)
        self.wait_for("the box focused", "return document.activeElement === arguments[0]", guess)
        self.js("arguments[0].setSelectionRange(2, 2)", guess)
        self.keys("5")
        self.wait_for("a typed 5", "return arguments[0].value === '105'", guess)
        self.tap(self.elements["cmd3x7"])
        self.wait_for("the verdict", result, "Try Again!")

    def test_a_tablet_keeps_its_window_and_types_on_the_keypad_beside_it(self):
        guess = self.elements["txtYourGuess"]
        result = "return document.querySelector('[data-name=txtResult]').value === arguments[0]"
        # The window's frame and the desktop's transform, and whether the keypad shows.
        placed = """return [document.getElementById('sumora-desktop').style.transform,
            JSON.stringify(document.querySelector('[data-window=frmSumora]')
                .getBoundingClientRect()), !!document.querySelector('.keypad:not([hidden])')];"""
        # Every key and every exercise the first thing under its middle, and the keys' sizes.
        uncovered = """
            const under = (e) => { const r = e.getBoundingClientRect();
                const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                return r.right <= innerWidth && r.bottom <= innerHeight && e.contains(at); };
            const grid = [...document.querySelectorAll('[data-window=frmSumora] [data-name^=cmd]')]
                .filter((b) => /^cmd\\d/.test(b.dataset.name));
            const keys = [...document.querySelectorAll('.keypad:not([hidden]) .keypad-key')];
            return { grid: grid.length, hidden: [...grid, ...keys].filter((e) => !under(e))
                         .map((e) => e.dataset.name ?? e.textContent),
                     keys: keys.map((k) => { const r = k.getBoundingClientRect();
                         return [k.textContent, r.width, r.height]; }) };"""
        self.screen(768, 1024)
        self.choose("Mode", "Figure Answer")
        self.wait_for("figure mode", "return !arguments[0].disabled", guess)
        figures = []
        # Typed on the first two (upright and on its side), the keypad's place checked on all.
        for width, height, typed in ((768, 1024, True), (1024, 768, True), (820, 1180, False),
                                     (1180, 820, False)):
            with self.subTest(f"{width}x{height}"):
                found = self.screen(width, height)
                self.assertFalse(found["touchSized"], "the desktop's window")
                before = self.js(placed)
                self.assertFalse(before[2], "no keypad before the box has the focus")
                self.tap(guess)
                self.wait_for("the keypad", "return document.activeElement === arguments[0] && "
                              "!!document.querySelector('.keypad:not([hidden])')", guess)
                self.assertEqual(self.js("return arguments[0].inputMode", guess), "none")
                self.assertEqual(self.js(placed)[:2], before[:2], "the window's scale and place")
                shown = self.js(uncovered)
                self.assertEqual((shown["grid"], shown["hidden"]), (100, []))
                self.assertEqual([k[0] for k in shown["keys"]], list("1234567890-.") + ["\u232B"])
                smallest = min(min(w, h) for _, w, h in shown["keys"])
                self.assertGreaterEqual(smallest, 44, shown["keys"])
                figures.append(f"{width}x{height}: window scale {found['scale']:.3f},"
                               f" keypad keys {smallest:.0f} px")
                if typed:
                    # The box's text replaced by taps: 1, 0, then 3+7.
                    self.js("arguments[0].select()", guess)
                    for caption, text in (("1", "1"), ("0", "10")):
                        self.tap(self.key(caption))
                        self.wait_for(f"{text} in the box", "return arguments[0].value === "
                                      "arguments[1]", guess, text)
                    self.assertEqual(self.focus(), ["frmSumora", "txtYourGuess"])
                    self.tap(self.elements["cmd3x7"])
                    self.wait_for("the verdict", result, "Right!")
                    # A hardware keyboard still types.
                    self.tap(guess)
                    self.wait_for("the box focused",
                                  "return document.activeElement === arguments[0]", guess)
                    self.js("arguments[0].setSelectionRange(2, 2)", guess)
                    self.keys("5")
                    self.wait_for("a typed 5", "return arguments[0].value === '105'", guess)
                # The focus leaves the box for an exercise, and the keypad goes.
                self.tap(self.elements["cmd3x7"])
                self.wait_for("the verdict", result, "Try Again!")
                self.wait_for("the keypad gone", "return !document.querySelector("
                              "'.keypad:not([hidden])')")
        print("\n" + "\n".join(figures), file=sys.stderr)

    def test_axe_finds_nothing_on_either_layout(self):
        if not AXE.is_file():
            self.skipTest("axe-core is not installed (scripts/deps.sh test runs npm ci)")
        import axe_test  # the desktop's audit and its exceptions, the layout's own

        def audit():
            self.js(AXE.read_text(encoding="utf-8"))
            self.driver.set_script_timeout(page_driver.WAIT_SECONDS)
            return self.driver.execute_async_script(axe_test.RUN)

        turns = ((360, 740), (740, 360))
        for width, height in turns:
            self.screen(width, height)
            self.assertEqual(audit(), [], f"at start, {width}x{height}")
        self.choose("Mode", "Figure Answer")
        self.tap(self.elements["txtYourGuess"])
        self.wait_for("the keypad", "return !!document.querySelector('.keypad:not([hidden])')")
        # A tablet's keypad lies beside the window.
        for width, height in (*turns, (768, 1024)):
            self.screen(width, height)
            self.assertEqual(audit(), [], f"in figure mode with the keypad, {width}x{height}")
        self.choose("Help", "About....")
        for width, height in turns:
            self.screen(width, height)
            found = audit()
            self.assertEqual([f for f in found if f != axe_test.ADDRESS_COLOURS and
                              f not in self.js(axe_test.UNDER_OK)], [],
                             f"with About, {width}x{height}")


if __name__ == "__main__":
    page_driver.run(globals())
