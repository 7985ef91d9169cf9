"""Ending the program: each way takes both windows down, nothing is handled after, and the page
says how to start again."""

import page_driver
from selenium.webdriver.common.keys import Keys


class Exit(page_driver.PageTest):
    def end_by(self, way):
        if way == "Exit button":
            self.click("cmdExit")
        elif way == "Exit menu item":
            self.click_menu("Mode", "Exit")
        elif way == "close box":
            self.js("return document.querySelector('[data-window=frmSumora] .close')").click()
        elif way == "Alt+X":
            self.alt("x")
        elif way == "Enter on Exit":
            self.click("optDiv")
            self.keys(Keys.TAB, Keys.ENTER)

    def test_each_way_ends_both_windows(self):
        ways = ["Exit button", "Exit menu item", "close box", "Alt+X", "Enter on Exit"]
        for way in ways:
            with self.subTest(way):
                self.load()
                self.alt("h")
                self.keys("a")
                self.click("cmd10x1")  # the main window active again, the About window shown
                self.end_by(way)
                state = self.state()
                self.assertEqual(state["windows"], {})
                self.assertTrue(state["ended"])
                self.assertEqual(state["title"], "Sumora has ended")
                self.assertEqual(self.js("return document.getElementById('sumora-ended')"
                                         ".textContent"),
                                 "Sumora has ended. To start it again, reload the page.")
                # Nothing more is handled, and nothing fails.
                self.keys(Keys.TAB, "x", Keys.ENTER)
                self.alt("h")
                self.assertEqual(self.state(), state)

    def test_reloading_starts_it_again(self):
        self.alt("x")
        self.assertTrue(self.state()["ended"])
        self.load()
        state = self.state()
        self.assertFalse(state["ended"])
        self.assertEqual(state["title"], "Sumora - Addition")


if __name__ == "__main__":
    page_driver.run(globals())
