"""A seeded random walk of real clicks and key strokes through the page, about a minute long,
checked after every step against a model of the drill written here from the rules the README
states: the answers, the verdicts, the modes, the operations, Clear, the tab order, the arrows,
the access keys and the About window.

The seed is printed; SUMORA_WALK_SEED replays a walk, SUMORA_WALK_SECONDS sets its length."""

import os
import random
import re
import struct
import sys
import time

import page_driver
from keyboard_test import stops
from selenium.webdriver.common.keys import Keys

OPTIONS = ["optAddition", "optSubtract", "optMult", "optDiv"]
TITLES = ["Addition", "Subtraction", "Multiplication", "Division"]
SYMBOLS = ["+", "-", "x", "/"]


def answer(operation, row, column):
    """The answer as the result box writes it: a space before a value of zero or more, the
    quotient in single precision to seven significant digits without a 0 before the point."""
    if operation == 3:
        quotient = struct.unpack("f", struct.pack("f", row / column))[0]
        digits = f"{quotient:.7g}"
        return " " + (digits[1:] if digits.startswith("0.") else digits)
    value = [row + column, row - column, row * column][operation]
    return f" {value}" if value >= 0 else str(value)


class Model:
    """The drill as its rules say it behaves, and where the keyboard focus is."""

    def __init__(self):
        self.operation = 0
        self.figure = False
        self.guess = ""
        self.result = ""
        self.focus = "cmd1x1"
        self.guess_selected = False  # the guess box's whole text selected, as Tab leaves it

    def click_grid(self, row, column):
        right = answer(self.operation, row, column)
        if self.figure:
            self.result = "Right!" if self.guess.strip(" ") == right.strip(" ") else "Try Again!"
        else:
            self.result = right

    def choose_mode(self, figure):
        if not figure and self.focus == "txtYourGuess":
            # The box, disabled, gives the focus on as Tab would.
            self.tab(1)
        self.figure = figure

    def tab(self, steps):
        order = stops(self.figure)
        self.focus = order[(order.index(self.focus) + steps) % len(order)]
        self.guess_selected = self.focus == "txtYourGuess"

    def type(self, text):
        self.guess = text if self.guess_selected else self.guess + text
        self.guess_selected = False

    def expected(self):
        return {
            "title": f"Sumora - {TITLES[self.operation]}",
            "captions": [f"{r}{SYMBOLS[self.operation]}{c}"
                         for r in range(1, 11) for c in range(1, 11)],
            "chosen": OPTIONS[self.operation],
            "result": self.result,
            "guess": self.guess,
            "guess enabled": self.figure,
            "checks": [not self.figure, self.figure],
            "focus": ["frmSumora", self.focus],
            "about": False,
            "ended": False,
        }


def grid_cell(name):
    """(row, column) of a grid button's name; None for any other control."""
    found = re.fullmatch(r"cmd(\d+)x(\d+)", name)
    return (int(found[1]), int(found[2])) if found else None


def seen(state):
    main = state["windows"]["frmSumora"]
    controls = main["controls"]
    return {
        "title": state["title"],
        "captions": [controls[f"cmd{r}x{c}"]["caption"] for r in range(1, 11)
                     for c in range(1, 11)],
        "chosen": next(name for name in OPTIONS if controls[name]["chosen"]),
        "result": controls["txtResult"]["value"],
        "guess": controls["txtYourGuess"]["value"],
        "guess enabled": controls["txtYourGuess"]["enabled"],
        "checks": [main["menus"]["Give Answer"]["checked"],
                   main["menus"]["Figure Answer"]["checked"]],
        "focus": state["focus"],
        "about": state["windows"].get("frmAbout", {}).get("visible", False),
        "ended": state["ended"],
    }


class RandomWalk(page_driver.PageTest):
    def test_random_walk(self):
        seed = int(os.environ.get("SUMORA_WALK_SEED") or random.SystemRandom().randrange(2**32))
        seconds = float(os.environ.get("SUMORA_WALK_SECONDS", "60"))
        print(f"\nrandom walk seed {seed} (replay with SUMORA_WALK_SEED={seed})",
              file=sys.stderr)
        self.random = random.Random(seed)
        self.model = Model()
        self.done = []
        steps = [
            (self.click_grid, 30), (self.click_option, 6), (self.menu_by_mouse, 4),
            (self.menu_by_keys, 4), (self.type_guess, 10), (self.backspace, 3),
            (self.clear, 4), (self.tab, 10), (self.arrow, 10), (self.press, 10),
            (self.bare_letter, 4), (self.click_disabled_or_label, 2), (self.about, 3),
        ]
        actions, weights = zip(*steps)
        started = time.monotonic()
        while time.monotonic() - started < seconds:
            action = self.random.choices(actions, weights)[0]
            action()
            self.assertEqual(seen(self.state()), self.model.expected(),
                             f"seed {seed}, after step {len(self.done)}: "
                             f"{' / '.join(self.done[-8:])}")
        print(f"{len(self.done)} steps in {time.monotonic() - started:.0f} s", file=sys.stderr)

    def log(self, what):
        self.done.append(what)

    # --- the steps ---

    def click_grid(self):
        row, column = self.random.randint(1, 10), self.random.randint(1, 10)
        self.log(f"click cmd{row}x{column}")
        self.click(f"cmd{row}x{column}")
        self.model.focus = f"cmd{row}x{column}"
        self.model.click_grid(row, column)

    def click_option(self):
        operation = self.random.randrange(4)
        self.log(f"click {OPTIONS[operation]}")
        self.click(OPTIONS[operation])
        self.model.operation = operation
        self.model.focus = OPTIONS[operation]

    def menu_by_mouse(self):
        figure = self.random.random() < 0.5
        item = "Figure Answer" if figure else "Give Answer"
        self.log(f"menu Mode > {item} by mouse")
        self.click_menu("Mode", item)
        self.model.choose_mode(figure)

    def menu_by_keys(self):
        figure = self.random.random() < 0.5
        if self.random.random() < 0.5:
            self.log(f"Alt+M {'f' if figure else 'g'}")
            self.alt("m")
            self.keys("f" if figure else "g")
        else:
            self.log(f"Alt+M, arrows to {'Figure' if figure else 'Give'}, Enter")
            self.alt("m")
            self.keys(*([Keys.DOWN] if figure else [Keys.DOWN, Keys.DOWN, Keys.UP, Keys.UP]),
                      Keys.ENTER)
        self.model.choose_mode(figure)

    def guess_text(self):
        if self.random.random() < 0.6:
            row, column = self.random.randint(1, 10), self.random.randint(1, 10)
            text = answer(self.model.operation, row, column).strip(" ")
            return " " * self.random.randint(0, 1) + text + " " * self.random.randint(0, 1)
        return "".join(self.random.choice("0123456789.- ") for _ in range(self.random.randint(1, 4)))

    def type_guess(self):
        text = self.guess_text()
        if self.model.focus == "txtYourGuess" and self.random.random() < 0.5:
            self.log(f"type {text!r} where the focus is")
            self.keys(text)
        elif self.model.figure:
            self.log(f"click the guess box, End, type {text!r}")
            self.click("txtYourGuess")
            self.keys(Keys.END, text)
            self.model.focus = "txtYourGuess"
            self.model.guess_selected = False
        else:
            return self.click_disabled_or_label()
        self.model.type(text)
        return None

    def backspace(self):
        if self.model.focus != "txtYourGuess":
            return self.tab()
        count = self.random.randint(1, 3)
        self.log(f"Backspace x{count}")
        self.keys(*[Keys.BACKSPACE] * count)
        model = self.model
        model.guess = "" if model.guess_selected else model.guess[:max(0, len(model.guess) - count)]
        model.guess_selected = False
        return None

    def clear(self):
        if self.random.random() < 0.5:
            self.log("click Clear")
            self.click("cmdClear")
            self.model.focus = "cmdClear"
        else:
            self.log("Alt+C")
            self.alt("c")
        self.model.guess = self.model.result = ""
        self.model.guess_selected = False

    def tab(self):
        count = self.random.randint(1, 6)
        if self.random.random() < 0.5:
            self.log(f"Tab x{count}")
            self.keys(*[Keys.TAB] * count)
            self.model.tab(count)
        else:
            self.log(f"Shift+Tab x{count}")
            self.shift_tab(count)
            self.model.tab(-count)

    def arrow(self):
        model = self.model
        if model.focus == "txtYourGuess":
            return self.tab()  # the box's own caret would move
        key, step = self.random.choice([(Keys.UP, (-1, 0)), (Keys.DOWN, (1, 0)),
                                        (Keys.LEFT, (0, -1)), (Keys.RIGHT, (0, 1))])
        self.log(f"arrow {step} on {model.focus}")
        self.keys(key)
        if cell := grid_cell(model.focus):
            row, column = cell
            row = min(10, max(1, row + step[0]))
            column = min(10, max(1, column + step[1]))
            model.focus = f"cmd{row}x{column}"
        elif model.focus in OPTIONS:
            # The browser moves through an option group itself, choosing as it goes.
            moved = (OPTIONS.index(model.focus) + (step[0] or step[1])) % 4
            model.focus = OPTIONS[moved]
            model.operation = moved
        return None

    def press(self):
        model = self.model
        if model.focus == "cmdExit":
            return self.tab()
        key = self.random.choice([Keys.ENTER, Keys.SPACE])
        self.log(f"{'Enter' if key == Keys.ENTER else 'Space'} on {model.focus}")
        self.keys(key)
        if cell := grid_cell(model.focus):
            model.click_grid(*cell)
        elif model.focus == "cmdClear":
            model.guess = model.result = ""
        elif model.focus in OPTIONS and key == Keys.SPACE:
            model.operation = OPTIONS.index(model.focus)
        elif model.focus == "txtYourGuess" and key == Keys.SPACE:
            model.type(" ")
        return None

    def bare_letter(self):
        if self.model.focus == "txtYourGuess":
            return self.tab()
        letter = self.random.choice("xcmhoXCM")
        self.log(f"letter {letter} on {self.model.focus}")
        self.keys(letter)
        return None

    def click_disabled_or_label(self):
        target = self.random.choice(["lblResult", "Label1", "txtResult"]
                                    + ([] if self.model.figure else ["txtYourGuess"]))
        self.log(f"click {target}")
        self.click(target)

    def about(self):
        if self.random.random() < 0.5:
            self.log("Alt+H A")
            self.alt("h")
            self.keys("a")
        else:
            self.log("Help > About by mouse")
            self.click_menu("Help", "About....")
        state = self.state()
        self.assertEqual((state["windows"]["frmAbout"]["visible"], state["focus"]),
                         (True, ["frmAbout", "cmdAboutClose"]))
        way = self.random.choice(["Alt+O", "click", "Enter", "Space"])
        self.log(f"About closed by {way}")
        if way == "Alt+O":
            self.alt("o")
        elif way == "click":
            self.click("cmdAboutClose", window="frmAbout")
        else:
            self.keys(Keys.TAB, Keys.ENTER if way == "Enter" else Keys.SPACE)
        self.model.guess_selected = False


if __name__ == "__main__":
    page_driver.run(globals())
