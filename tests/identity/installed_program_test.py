"""The installed program on a desktop: its window opens titled "Sumora - Addition" and carries
the program icon, the same picture as the installed 32x32 icon.

Usage: installed_program_test.py <program> <installed 32x32 icon PNG>
(with the end-to-end harness, tests/e2e/sumora_e2e.py, importable)
"""

import re
import subprocess
import sys
import unittest

from png_file import read_png
from sumora_e2e import Desktop

PROGRAM, ICON_PNG = sys.argv[1:3]


def window_icons(desktop, window):
    """{(width, height): [0xAARRGGBB, ...]} from the window's _NET_WM_ICON."""
    out = subprocess.run(
        ["xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"],
        env=desktop.env, capture_output=True, text=True, check=True).stdout
    numbers = [int(n) for n in re.findall(r"\d+", out.split("=", 1)[-1])]
    icons = {}
    while len(numbers) >= 2:
        width, height = numbers[:2]
        icons[(width, height)] = numbers[2:2 + width * height]
        numbers = numbers[2 + width * height:]
    return icons


class InstalledProgram(unittest.TestCase):
    def test_window_opens_with_its_title_and_the_program_icon(self):
        width, height, rows = read_png(ICON_PNG)
        expected = [(a << 24) | (r << 16) | (g << 8) | b if a else 0
                    for row in rows for (r, g, b, a) in row]
        with Desktop() as desktop:
            program = desktop.launch(PROGRAM)
            window = desktop.wait_for_window("Sumora - Addition")
            pid = desktop.window_property(window, "_NET_WM_PID").split("=")[-1].strip()
            self.assertEqual(int(pid), program.pid)
            icons = window_icons(desktop, window)
            self.assertIn((width, height), icons)
            # Fully transparent pixels may carry any colour.
            shown = [pixel if pixel >> 24 else 0 for pixel in icons[(width, height)]]
            self.assertEqual(shown, expected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
