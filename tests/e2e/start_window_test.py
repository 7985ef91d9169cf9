"""The program's start window on a private X display: where the window and its label text
land in pixels, at 96 DPI and at 192 DPI (play and focus are in tests/main_window)."""

import sys
import unittest

from sumora_e2e import Desktop, main_args

EXECUTABLE = None
BROWN = (128, 64, 64)


def white_on_brown(pixel):
    """A pixel of white text antialiased onto the brown background: between the two colours,
    so green and blue rise together and red stays ahead of them."""
    r, g, b = pixel
    return abs(g - b) <= 2 and r >= g - 2 and g >= 62


class StartWindow(unittest.TestCase):
    def test_opens_as_laid_out_at_96_dpi(self):
        with Desktop() as desktop:
            desktop.launch(EXECUTABLE)
            window = desktop.wait_for_window("Sumora - Addition")
            shot = desktop.wait_for_paint(window, BROWN)
            x, y, width, height = desktop.area_below_menu_bar(window, BROWN, shot)
            self.assertEqual((width, height), (503, 434))

            # The window's outer corner at 1245, 1755 twips.
            left, _, top, _ = desktop.frame_extents(window)
            outer_x, outer_y, _, _ = desktop.client_geometry(window)
            self.assertEqual((outer_x - left, outer_y - top), (83, 117))

            # The background right of and below the grid (which ends 14 and 25 pixels short).
            for px, py in ((495, 20), (495, 425), (250, 425), (2, 200)):
                self.assertEqual(shot.pixel(x + px, y + py), BROWN, (px, py))
            # Label1 (8, 32, 49 by 33) and lblResult (16, 64, 41 by 17): white text on the
            # brown, nothing else.
            for name, (lx, ly, lw, lh) in (("Label1", (8, 32, 49, 33)),
                                           ("lblResult", (16, 64, 41, 17))):
                colours = shot.colours(x + lx, y + ly, lw, lh)
                self.assertIn(BROWN, colours, name)
                self.assertTrue(all(white_on_brown(c) for c in colours), (name, colours))
                # Thin strokes are antialiased; the strongest reach white.
                self.assertGreaterEqual(max(g for _, g, _ in colours), 200, name)
            # Label1's two lines are right-aligned: its text reaches the label's right edge
            # and leaves its left edge brown.
            self.assertEqual(shot.colours(x + 8, y + 32, 2, 33), {BROWN})
            self.assertGreater(shot.count((255, 255, 255), x + 50, y + 32, 7, 22,
                                          tolerance=100), 0)


class StartWindowAtTwiceTheScale(unittest.TestCase):
    def test_client_area_is_twice_as_large(self):
        with Desktop(scale=2) as desktop:
            desktop.launch(EXECUTABLE)
            window = desktop.wait_for_window("Sumora - Addition")
            _, _, width, height = desktop.area_below_menu_bar(window, BROWN)
            self.assertEqual((width, height), (1006, 868))


if __name__ == "__main__":
    EXECUTABLE = main_args()
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
