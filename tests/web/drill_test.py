"""The drill through real clicks and typing: answers given, guesses judged, the four operations
and Clear."""

import page_driver
from selenium.webdriver.common.keys import Keys

OPERATIONS = [
    # option, title, symbol, the answers of 3 op 7 and 2 op 3 as the result box shows them
    ("optAddition", "Sumora - Addition", "+", " 10", " 5"),
    ("optSubtract", "Sumora - Subtraction", "-", "-4", "-1"),
    ("optMult", "Sumora - Multiplication", "x", " 21", " 6"),
    ("optDiv", "Sumora - Division", "/", " .4285714", " .6666667"),
]


class Drill(page_driver.PageTest):
    def result(self):
        return self.main()["controls"]["txtResult"]["value"]

    def type_guess(self, text):
        self.click("txtYourGuess")
        self.keys(Keys.END, *([Keys.BACKSPACE] * 20), text)

    def test_each_operation_changes_title_captions_and_answers(self):
        # Last to first, so that every option is a change.
        for option, title, symbol, three_seven, two_three in reversed(OPERATIONS):
            with self.subTest(option):
                self.click(option)
                state = self.state()
                main = self.main(state)
                self.assertEqual((state["title"], main["title"]), (title, title))
                self.assertEqual(
                    [main["controls"][f"cmd{r}x{c}"]["caption"]
                     for r in range(1, 11) for c in range(1, 11)],
                    [f"{r}{symbol}{c}" for r in range(1, 11) for c in range(1, 11)])
                chosen = [name for name, control in main["controls"].items() if control["chosen"]]
                self.assertEqual(chosen, [option])
                self.click("cmd3x7")
                self.assertEqual(self.result(), three_seven)
                self.click("cmd2x3")
                self.assertEqual(self.result(), two_three)
                self.assertEqual(self.main()["live"], two_three, "the answer is announced")

    def test_figure_mode_judges_the_typed_guess(self):
        self.click_menu("Mode", "Figure Answer")
        main = self.main()
        self.assertEqual({name: item["checked"] for name, item in main["menus"].items()},
                         {"Give Answer": False, "Figure Answer": True, "Exit": False,
                          "About....": False})
        self.assertTrue(main["controls"]["txtYourGuess"]["enabled"])
        self.type_guess("10")
        for button, verdict in (("cmd3x7", "Right!"), ("cmd1x1", "Try Again!"),
                                ("cmd2x8", "Right!")):
            self.click(button)
            self.assertEqual(self.result(), verdict, button)
        self.assertEqual(self.main()["controls"]["txtYourGuess"]["value"], "10")

        self.click("optDiv")
        for guess, verdict in ((".6666667", "Right!"), ("  .6666667 ", "Right!"),
                               ("0.6666667", "Try Again!"), (".67", "Try Again!")):
            self.type_guess(guess)
            self.click("cmd2x3")
            self.assertEqual(self.result(), verdict, repr(guess))

        self.click_menu("Mode", "Give Answer")
        main = self.main()
        self.assertFalse(main["controls"]["txtYourGuess"]["enabled"])
        self.assertEqual(main["menus"]["Give Answer"]["checked"], True)
        self.click("cmd2x3")
        self.assertEqual(self.result(), " .6666667", "give mode ignores the guess")

    def test_clear_empties_both_boxes(self):
        self.click_menu("Mode", "Figure Answer")
        self.type_guess("21")
        self.click("cmd3x7")
        self.assertEqual(self.result(), "Try Again!")
        self.click("cmdClear")
        controls = self.main()["controls"]
        self.assertEqual((controls["txtYourGuess"]["value"], controls["txtResult"]["value"]),
                         ("", ""))
        self.assertTrue(controls["txtYourGuess"]["enabled"], "Clear keeps the mode")


if __name__ == "__main__":
    page_driver.run(globals())
