"""The page as it opens: the main window's title, captions, menus and boxes, where it lies, its
colours, fonts and icon, and that it loads nothing it lacks."""

import re

import page_driver


def contrast(first, second):
    """The contrast of two CSS rgb() colours, as the web's accessibility guidelines measure it."""
    def luminance(colour):
        channels = [int(c) / 255 for c in re.findall(r"\d+", colour)[:3]]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)

# The main window's band as its layout writes it: the caption as shown, and the underlined key.
BAND = {
    "Label1": ("Enter your guess:", None),
    "lblResult": ("Result:", None),
    "cmdExit": ("Exit", "x"),
    "cmdClear": ("Clear", "C"),
    "fraOper": ("Operation", None),
    "optAddition": ("Addition", None),
    "optSubtract": ("Subtraction", None),
    "optMult": ("Multiplication", None),
    "optDiv": ("Division", None),
}

# Places in CSS pixels at 96 per inch, each edge converted from twips on its own: the client
# area from the window's left/top (1245, 1755 twips), controls from their parent's corner.
PLACES = {
    "client": (83, 117, 503, 434),
    "cmd1x1": (16, 96, 41, 25),
    "cmd1x5": (208, 96, 42, 25),  # the one grid button 630 twips wide
    "cmd3x7": (304, 160, 41, 25),
    "cmd10x10": (448, 384, 41, 25),
    "txtYourGuess": (64, 40, 73, 19),
    "Label1": (8, 32, 49, 33),
    "fraOper": (240, 24, 177, 65),
    "optDiv": (88, 40, 81, 17),  # inside fraOper
}


class StartState(page_driver.PageTest):
    def test_title_captions_menus_and_boxes(self):
        state = self.state()
        main = self.main(state)
        self.assertEqual(state["title"], "Sumora - Addition")
        self.assertEqual(main["title"], "Sumora - Addition")
        controls = main["controls"]
        for row in range(1, 11):
            for column in range(1, 11):
                self.assertEqual(controls[f"cmd{row}x{column}"]["caption"], f"{row}+{column}")
        for name, (caption, _) in BAND.items():
            self.assertEqual(controls[name]["caption"], caption, name)
        self.assertEqual(
            {name: controls[name]["chosen"]
             for name in ("optAddition", "optSubtract", "optMult", "optDiv")},
            {"optAddition": True, "optSubtract": False, "optMult": False, "optDiv": False})
        self.assertEqual(main["menus"], {
            "Give Answer": {"checked": True, "markShown": True},
            "Figure Answer": {"checked": False, "markShown": False},
            "Exit": {"checked": False, "markShown": False},
            "About....": {"checked": False, "markShown": False},
        })
        for box in ("txtYourGuess", "txtResult"):
            self.assertEqual((controls[box]["value"], controls[box]["enabled"]), ("", False), box)
        self.assertEqual(state["focus"], ["frmSumora", "cmd1x1"])
        self.assertIsNone(main["openMenu"])
        self.assertNotIn("frmAbout", state["windows"], "the About window is built when shown")

    def test_access_keys_are_underlined(self):
        underlined = self.js("""
            const keyOf = (e) => e.querySelector('u')?.textContent ?? null;
            return {
                controls: Object.fromEntries([...document.querySelectorAll('[data-name]')]
                    .map((e) => [e.dataset.name, keyOf(e)])),
                titles: [...document.querySelectorAll('.menu-title')].map(keyOf),
                items: [...document.querySelectorAll('.menu-item')].map(keyOf),
            };""")
        for name, (_, key) in BAND.items():
            self.assertEqual(underlined["controls"][name], key, name)
        self.assertIsNone(underlined["controls"]["cmd3x7"])
        self.assertEqual(underlined["titles"], ["M", "H"])
        self.assertEqual(underlined["items"], ["G", "F", "x", "A"])

    def test_places_and_sizes(self):
        places = self.js("""
            const rect = (e, from) => {
                const r = e.getBoundingClientRect();
                const o = from.getBoundingClientRect();
                return [r.left - o.left, r.top - o.top, r.width, r.height];
            };
            const client = document.querySelector('[data-window=frmSumora] .client');
            const found = {client: rect(client, document.getElementById('sumora-desktop'))};
            for (const e of client.querySelectorAll('[data-name]')) {
                found[e.dataset.name] = rect(e, e.parentElement);
            }
            return found;""")
        client_left, client_top = places["client"][0], places["client"][1]
        window_place = self.js("const w = document.querySelector('[data-window=frmSumora]');"
                               "return [w.offsetLeft, w.offsetTop]")
        self.assertEqual(window_place, [83, 117], "the window's frame lies at the layout's place")
        places["client"] = [83, 117] + places["client"][2:]
        for name, expected in PLACES.items():
            self.assertEqual(places[name], list(expected), name)
        self.assertGreater(client_top, 117, "the title bar and the menu bar lie above the client")
        self.assertGreaterEqual(client_left, 83)

    def test_colours_fonts_and_icon(self):
        look = self.js("""
            const style = (name) => getComputedStyle(document.querySelector(
                `[data-window=frmSumora] [data-name=${name}]`));
            const icon = document.querySelector('[data-window=frmSumora] .title-bar .icon');
            const pixel = (x, y) => [...icon.getContext('2d').getImageData(x, y, 1, 1).data];
            const client = getComputedStyle(document.querySelector('.client'));
            return {
                client: client.backgroundColor,
                label: [style('Label1').color, style('Label1').backgroundColor],
                grid: [style('cmd3x7').fontFamily, style('cmd3x7').fontSize,
                       style('cmd3x7').fontStretch],
                result: [style('lblResult').fontSize, style('lblResult').fontStretch],
                icon: [icon.width, icon.height, icon.getBoundingClientRect().width,
                       pixel(0, 0), pixel(6, 2), pixel(24, 2)],
                document: document.title,
            };""")
        self.assertEqual(look["client"], "rgb(128, 64, 64)")
        self.assertEqual(look["label"], ["rgb(255, 255, 255)", "rgb(128, 64, 64)"])
        # 7 points: 9.33 pixels, written with five or six figures as the engine rounds.
        family, size, stretch = look["grid"]
        self.assertEqual([family, round(float(size.removesuffix("px")), 4), stretch],
                         ['"DejaVu Sans", sans-serif', 9.3333, "87.5%"])
        # "MS Sans Serif" is not installed here: its size in the default face and width.
        self.assertEqual(look["result"], ["13px", "87.5%"])
        self.assertEqual(look["icon"], [32, 32, 16, [0, 0, 0, 0], [255, 0, 0, 255],
                                        [255, 0, 255, 255]])

    def test_highlighted_menu_entries_and_disabled_text_are_readable(self):
        """The open menu title and the marked entry at 4.5:1 at least, the disabled guess box's
        text at 7:1, measured on the colours that the browser computed."""
        self.alt("m")
        self.wait_for("the Mode menu", "return !!document.querySelector('.menu-item.marked')")
        colours = self.js("""
            const pair = (selector) => {
                const style = getComputedStyle(document.querySelector(selector));
                return [style.color, style.backgroundColor];
            };
            return {
                title: pair('.menu-title.open'),
                entry: pair('.menu-item.marked'),
                disabled: pair('[data-window=frmSumora] [data-name=txtYourGuess]'),
            };""")
        for what, least in (("title", 4.5), ("entry", 4.5), ("disabled", 7.0)):
            text, background = colours[what]
            self.assertGreaterEqual(contrast(text, background), least, (what, colours[what]))

    def test_page_loads_only_its_own_files(self):
        loaded = self.js("""
            return performance.getEntriesByType('resource').map((e) => e.name)
                .concat([location.href]);""")
        for address in loaded:
            self.assertTrue(address.startswith(self.server.url), address)
        icon = self.js("return fetch('favicon.ico').then((r) => r.ok && r.headers.get("
                       "'content-length') > 0)")
        self.assertTrue(icon)


if __name__ == "__main__":
    page_driver.run(globals())
