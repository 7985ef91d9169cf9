"""The real program under Xvfb with openbox, as a person and a screen reader meet it."""

import sys
import unittest

from sumora_e2e import Desktop, main_args, wait_until

EXECUTABLE = None
BROWN = (128, 64, 64)
WHITE = (255, 255, 255)


class PlayedEndToEnd(unittest.TestCase):
    def centre(self, accessible):
        x, y, width, height = accessible.extents
        return x + width // 2, y + height // 2

    def result_text(self, app):
        return app.find(name="Result:", role="text").text

    def wait_for_result(self, app, text):
        wait_until(f"the result {text!r}", lambda: self.result_text(app) == text, timeout=10)

    def assert_announced(self, app, text):
        """The text's insertion into the result box reached assistive technology."""
        events = app.events(until={"type": "object:text-changed:insert", "name": "Result:",
                                   "any_data": text})
        self.assertTrue(
            any(e["type"].startswith("object:text-changed:insert") and e["name"] == "Result:"
                and e["any_data"] == text for e in events), f"{text!r} not among {events}")

    def test_layout_play_and_close(self):
        with Desktop() as desktop:
            program = desktop.launch(EXECUTABLE)
            window = desktop.wait_for_window("Sumora - Addition")
            app = desktop.application("Sumora")

            # The window as laid out: the client area, its colour, and white label text.
            shot = desktop.wait_for_paint(window, BROWN)
            x, y, width, height = desktop.area_below_menu_bar(window, BROWN, shot)
            self.assertEqual((width, height), (503, 434))
            self.assertEqual(shot.pixel(x + 495, y + 425), BROWN)
            self.assertGreater(shot.count(WHITE, x + 8, y + 32, 49, 33, tolerance=60), 20)
            self.assertGreater(shot.count(BROWN, x + 8, y + 32, 49, 33), 200)

            # The names a screen reader reads.
            names = {(a.role, a.name) for a in app.all()}
            for expected in [("push button", "3+7"), ("push button", "10+10"),
                             ("push button", "Clear"), ("push button", "Exit"),
                             ("text", "Enter your guess:"), ("text", "Result:"),
                             ("radio button", "Addition"), ("radio button", "Subtraction"),
                             ("radio button", "Multiplication"), ("radio button", "Division"),
                             ("menu item", "Mode"), ("menu item", "Give Answer"),
                             ("menu item", "Figure Answer"), ("menu item", "Exit"),
                             ("menu item", "Help"), ("menu item", "About....")]:
                self.assertIn(expected, names)
            self.assertIn("checked", app.find(name="Give Answer", role="menu item").states)
            self.assertNotIn("checked", app.find(name="Figure Answer", role="menu item").states)

            # The focus starts on 1+1; Tab leads to 1+2.
            desktop.focus(window)
            app.wait_for_focus("1+1")
            desktop.key("Tab")
            app.wait_for_focus("1+2")

            app.listen("object:text-changed")
            seven = app.find(name="3+7", role="push button")
            desktop.click(*self.centre(seven))
            self.wait_for_result(app, " 10")
            self.assert_announced(app, " 10")

            desktop.key("alt+m", "f")
            wait_until("figure mode", lambda: "enabled" in app.find(
                name="Enter your guess:", role="text").states)
            self.assertIn("checked", app.find(name="Figure Answer", role="menu item").states)
            guess = app.find(name="Enter your guess:", role="text")
            desktop.click(*self.centre(guess))
            desktop.type_text("10")
            wait_until("the guess", lambda: app.find(
                name="Enter your guess:", role="text").text == "10")
            desktop.click(*self.centre(seven))
            self.wait_for_result(app, "Right!")
            self.assert_announced(app, "Right!")

            desktop.click(*self.centre(guess))
            desktop.key("Home")
            desktop.type_text("0")
            wait_until("the guess", lambda: app.find(
                name="Enter your guess:", role="text").text == "010")
            desktop.click(*self.centre(seven))
            self.wait_for_result(app, "Try Again!")
            self.assert_announced(app, "Try Again!")
            # The same verdict again is read out again, though the box's text stays the same.
            desktop.click(*self.centre(seven))
            self.assert_announced(app, "Try Again!")

            # Closed through the window manager (openbox's Alt+F4): the program ends at once.
            desktop.focus(window)
            desktop.key("alt+F4")
            status, _, err = desktop.wait_for_exit(program)
            self.assertEqual(status, 0, err)


if __name__ == "__main__":
    EXECUTABLE = main_args()
    unittest.main(argv=[sys.argv[0]])
