"""The harness and the Qt backend end to end, on the small demo program."""

import os
import sys
import subprocess
import unittest

from sumora_e2e import Desktop, main_args, wait_until

EXECUTABLE = None
BROWN = (128, 64, 64)
WHITE = (255, 255, 255)


class DemoAtNormalScale(unittest.TestCase):
    def test_window_contents_keys_and_end(self):
        with Desktop() as desktop:
            program = desktop.launch(EXECUTABLE)
            window = desktop.wait_for_window("Harness Demo")
            app = desktop.application("HarnessDemo")
            x, y, width, height = desktop.area_below_menu_bar(window, BROWN)
            self.assertEqual((width, height), (200, 100))
            # At this scale the accessibility bus agrees on where the menu bar ends.
            _, bar_y, _, bar_height = app.find(role="menu bar").extents
            self.assertEqual(bar_y + bar_height, y)

            # The frame's corner lies at 1500, 1500 twips.
            left, _, top, _ = desktop.frame_extents(window)
            frame_x, frame_y, _, _ = desktop.client_geometry(window)
            self.assertEqual((frame_x - left, frame_y - top), (100, 100))

            shot = desktop.wait_for_paint(window, BROWN)
            self.assertEqual(shot.pixel(x + width - 3, y + height - 3), BROWN)
            # The label spans pixels 8..128 by 8..25: brown behind white text, nothing else.
            label = shot.colours(x + 8, y + 8, 120, 17)
            self.assertIn(BROWN, label)
            self.assertIn(WHITE, label)
            self.assertGreater(shot.count(WHITE, x + 8, y + 8, 120, 17, tolerance=60), 40)

            desktop.focus(window)
            app.listen("object:text-changed")
            desktop.key("alt+w")
            wait_until("the text box to read 'written'",
                       lambda: app.find(name="Demo text", role="text").text == "written")
            # Assistive technology hears of the text that the program set.
            awaited = {"type": "object:text-changed:insert", "name": "Demo text",
                       "any_data": "written"}
            inserted = [e for e in app.events(until=awaited)
                        if e["type"] == "object:text-changed:insert"]
            self.assertIn(("Demo text", "written"),
                          [(e["name"], e["any_data"]) for e in inserted])

            bx, by, bw, bh = app.find(name="Close", role="push button").extents
            self.assertEqual((bx - x, by - y, bw, bh), (120, 64, 65, 25))
            desktop.click(bx + bw // 2, by + bh // 2)
            status, _, _ = desktop.wait_for_exit(program)
            self.assertEqual(status, 0)
            desktop.wait_until_gone("Harness Demo")

    def test_title_only_window_has_no_buttons_and_no_task_bar_entry(self):
        with Desktop() as desktop:
            program = desktop.launch(EXECUTABLE)
            window = desktop.wait_for_window("Harness Demo")
            desktop.focus(window)
            desktop.key("alt+f", "t")
            tool = desktop.wait_for_window("Harness Tool")
            state = desktop.window_property(tool, "_NET_WM_STATE")
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
            # The window asks for moving and sizing only: no close, minimise or maximise
            # (openbox draws its buttons regardless; window managers that honour these hints
            # do not).
            hints = desktop.window_property(tool, "_MOTIF_WM_HINTS").split("=")[1].split(",")
            flags, functions = int(hints[0], 16), int(hints[1], 16)
            self.assertTrue(flags & 0x1)
            self.assertEqual(functions & (0x08 | 0x10 | 0x20), 0)
            self.assertEqual(desktop.client_geometry(tool)[2:], (100, 50))
            # Closing the main window ends the program with the tool window open.
            desktop.focus(window)
            desktop.key("alt+F4")
            status, _, _ = desktop.wait_for_exit(program)
            self.assertEqual(status, 0)


class DemoAtTwiceTheScale(unittest.TestCase):
    def test_client_area_is_twice_as_large(self):
        with Desktop(scale=2) as desktop:
            desktop.launch(EXECUTABLE)
            window = desktop.wait_for_window("Harness Demo")
            _, _, width, height = desktop.area_below_menu_bar(window, BROWN)
            self.assertEqual((width, height), (400, 200))


class WithoutDisplay(unittest.TestCase):
    def test_one_clear_line_and_status_1(self):
        base = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        unused = next(n for n in range(7000, 8000) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
        for name, env in (("no DISPLAY", base), ("unreachable", {**base, "DISPLAY": f":{unused}"})):
            with self.subTest(name):
                result = subprocess.run([EXECUTABLE], env=env, capture_output=True, text=True,
                                        timeout=30)
                self.assertEqual(result.returncode, 1)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn("needs a graphical display", lines[0])
                self.assertIn("xvfb-run", lines[0])


if __name__ == "__main__":
    EXECUTABLE = main_args()
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
