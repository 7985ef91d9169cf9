"""What the program shows on a Linux desktop, read from screenshots under Xvfb and openbox: check
marks in the menus, the menu bar inside the window, and readable text in the disabled boxes."""

import sys
import unittest
from collections import Counter

from sumora_e2e import Desktop, main_args, wait_until

EXECUTABLE = None
TITLE = "Sumora - Addition"
BROWN = (128, 64, 64)


def ink_runs(shot, rect, scale):
    """The runs of columns, left to right, that hold anything but the row's own background, as
    (first, last, columns) with columns[x] = the inked rows of that column. Runs closer than a
    word space at this scale are one run. The menu's border, which a row at its edge may share,
    is left out."""
    x, y, width, height = rect
    background = Counter(shot.pixel(x + dx, y + dy)
                         for dy in range(height) for dx in range(width)).most_common(1)[0][0]

    def inked(px, py):
        return max(abs(a - b) for a, b in zip(shot.pixel(px, py), background)) >= 64

    border = 3 * scale
    columns = {px: [py for py in range(y + scale, y + height - scale) if inked(px, py)]
               for px in range(x + border, x + width - border)}
    runs = []
    for px in sorted(columns):
        if not columns[px]:
            continue
        if runs and px - runs[-1][1] <= 5 * scale:
            runs[-1][1] = px
        else:
            runs.append([px, px])
    return [(first, last, {px: columns[px] for px in range(first, last + 1)})
            for first, last in runs]


def relative_luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class Appearance(unittest.TestCase):
    def start(self, desktop):
        desktop.launch(EXECUTABLE)
        window = desktop.wait_for_window(TITLE)
        desktop.wait_for_paint(window, BROWN)
        return window, desktop.application("Sumora")

    def centre(self, accessible):
        """The middle of an object in screen pixels (the bus gives them unscaled)."""
        x, y, width, height = accessible.extents
        return self.scale * (x + width // 2), self.scale * (y + height // 2)

    @staticmethod
    def menu_items(app):
        """The menu items by name, read in one walk over the program's objects."""
        return {a.name: a for a in app.all() if a.role == "menu item"}

    def open_menu(self, desktop, app, key, items):
        """Opens a menu by its access key; returns a screenshot and the items' screen rectangles
        once the items are painted."""
        desktop.key(key)

        def painted():
            found = self.menu_items(app)
            if not all("showing" in found[name].states for name in items):
                return None
            rects = {name: tuple(self.scale * v for v in found[name].extents) for name in items}
            shot = desktop.screenshot()
            return (shot, rects) if len(shot.colours(*rects[items[-1]])) > 2 else None

        return wait_until(f"the menu of {items} painted", painted)

    def marks(self, painted):
        """For each menu item: what lies beside its text, [] for nothing, or the mark's columns."""
        shot, rects = painted
        rows = {}
        for name, rect in rects.items():
            rows[name] = ink_runs(shot, rect, self.scale)
            self.assertTrue(rows[name], f"no text in the row of {name!r}")
        # Every text starts in the same column, after the room for a mark.
        text_starts = [runs[-1][0] for runs in rows.values()]
        self.assertLessEqual(max(text_starts) - min(text_starts), 2 * self.scale, text_starts)
        result = {}
        for name, runs in rows.items():
            self.assertLessEqual(len(runs), 2, f"{name!r}: more than a mark and a text")
            result[name] = runs[0][2] if len(runs) == 2 else []
        return result

    def assert_a_mark_not_a_box(self, columns, name):
        """A check mark's strokes run diagonally: its first column and its top row hold only a
        stroke's end, where a box's border would run the whole side."""
        xs = sorted(columns)
        top = min(y for ys in columns.values() for y in ys)
        bottom = max(y for ys in columns.values() for y in ys)
        self.assertGreaterEqual(bottom - top, 4 * self.scale, f"{name!r}: too flat for a mark")
        self.assertLess(len(columns[xs[0]]), (bottom - top + 1) / 2, f"{name!r}: a box's side")
        top_row = [x for x in xs if top in columns[x]]
        self.assertLess(len(top_row), len(xs) / 2, f"{name!r}: a box's top")

    def check_menus(self, scale):
        self.scale = scale
        with Desktop(scale=scale) as desktop:
            window, app = self.start(desktop)
            desktop.focus(window)
            mode = ["Give Answer", "Figure Answer", "Exit"]
            for command, checked in ((None, "Give Answer"), ("f", "Figure Answer")):
                if command:
                    desktop.key("alt+m", command)  # the handler moves the mark
                    wait_until("figure mode", lambda: "checked" in app.find(
                        name="Figure Answer", role="menu item").states)
                marks = self.marks(self.open_menu(desktop, app, "alt+m", mode))
                for name in mode:
                    if name == checked:
                        self.assert_a_mark_not_a_box(marks[name], name)
                    else:
                        self.assertEqual(marks[name], [], f"something beside {name!r}")
                desktop.key("Escape")
                wait_until("the menu closed",
                           lambda: "showing" not in self.menu_items(app)["Exit"].states)
            help_menu = self.open_menu(desktop, app, "alt+h", ["About...."])
            self.assertEqual(self.marks(help_menu)["About...."], [])

    def test_menus_mark_the_checked_mode_only(self):
        self.check_menus(scale=1)

    def test_menus_mark_the_checked_mode_only_at_twice_the_scale(self):
        self.check_menus(scale=2)

    def test_menu_bar_stays_in_the_window_beside_a_global_menu_bar(self):
        with Desktop() as desktop:
            # A desktop with a global menu bar offers this service; Qt would hand it the menus.
            desktop.own_bus_name("com.canonical.AppMenu.Registrar")
            window, app = self.start(desktop)
            x, y, width, height = desktop.client_geometry(window)
            below = desktop.area_below_menu_bar(window, BROWN)
            self.assertEqual(below[2:], (503, 434))
            self.assertGreater(below[1], y, "no menu bar above the controls")
            self.assertEqual(height, below[1] - y + 434)
            mode = app.find(name="Mode", role="menu item")
            self.assertIn("showing", mode.states)
            mx, my, _, mh = mode.extents
            self.assertTrue(x <= mx < x + width and y <= my and my + mh <= below[1], mode)

    def test_disabled_boxes_are_readable(self):
        # The darkest pixel of the text, at 96 DPI where the strokes are thinner than a pixel and
        # smoothed into the field, and at 192 DPI where they are two pixels wide.
        for self.scale in (1, 2):
            with self.subTest(dpi=96 * self.scale):
                self.check_disabled_boxes()

    def check_disabled_boxes(self):
        with Desktop(scale=self.scale) as desktop:
            window, app = self.start(desktop)
            desktop.focus(window)
            # A verdict in the result box, and a guess left in the guess box once it is
            # disabled again.
            desktop.key("alt+m", "f")
            guess = app.find(name="Enter your guess:", role="text")
            wait_until("figure mode", lambda: "enabled" in app.find(
                name="Enter your guess:", role="text").states)
            desktop.click(*self.centre(guess))
            desktop.type_text("123")
            desktop.click(*self.centre(app.find(name="3+7", role="push button")))
            wait_until("the verdict", lambda: app.find(
                name="Result:", role="text").text == "Try Again!")
            desktop.key("alt+m", "g")
            wait_until("give mode", lambda: "enabled" not in app.find(
                name="Enter your guess:", role="text").states)
            for name in ("Result:", "Enter your guess:"):
                box = app.find(name=name, role="text")
                self.assertNotIn("enabled", box.states)
                x, y, width, height = (self.scale * v for v in box.extents)
                inside = (x + 6, y + 6, width - 12, height - 12)

                def text_shown():
                    shot = desktop.screenshot()
                    colours = Counter(shot.pixel(inside[0] + dx, inside[1] + dy)
                                      for dy in range(inside[3]) for dx in range(inside[2]))
                    return colours if len(colours) > 4 else None

                colours = wait_until(f"the text of {name!r}", text_shown)
                field = colours.most_common(1)[0][0]
                strongest = max(colours, key=lambda c: contrast(c, field))
                print(f"{name!r} at {96 * self.scale} DPI: darkest pixel {strongest} on {field}, "
                      f"{contrast(strongest, field):.2f}:1")
                self.assertGreaterEqual(contrast(strongest, field), 4.5,
                                        f"{name!r}: {strongest} on {field}")


if __name__ == "__main__":
    EXECUTABLE = main_args()
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
