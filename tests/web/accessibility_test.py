"""What the browser's accessibility tree says of the windows (Chromium's own tree, read in one
call): every control named as the layout names it, the option group under its frame's caption,
the menus' check marks, and the result box read out through a live region."""

import collections

import page_driver
from selenium.webdriver.common.keys import Keys

BAND = [
    ("textbox", "Enter your guess:"), ("textbox", "Result:"), ("LabelText", "Enter your guess:"),
    ("LabelText", "Result:"), ("button", "Exit"), ("button", "Clear"), ("group", "Operation"),
    ("radio", "Addition"), ("radio", "Subtraction"), ("radio", "Multiplication"),
    ("radio", "Division"),
]


class Accessibility(page_driver.PageTest):
    def tree(self):
        """The tree's nodes that are not ignored: id -> (role, name, properties, parent id)."""
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return {node["nodeId"]: (node.get("role", {}).get("value"),
                                 node.get("name", {}).get("value"),
                                 {p["name"]: p["value"].get("value")
                                  for p in node.get("properties", [])},
                                 node.get("parentId"))
                for node in nodes if not node.get("ignored")}

    def named(self, tree):
        return collections.Counter((role, name) for role, name, _, _ in tree.values())

    def test_every_control_is_named(self):
        tree = self.tree()
        named = self.named(tree)
        self.assertEqual(named[("dialog", "Sumora - Addition")], 1)
        for row in range(1, 11):
            for column in range(1, 11):
                self.assertEqual(named[("button", f"{row}+{column}")], 1, f"{row}+{column}")
        for role_and_name in BAND:
            self.assertEqual(named[role_and_name], 1, role_and_name)
        self.assertEqual(named[("menuitem", "Mode")] + named[("menuitem", "Help")], 2)
        # The option buttons lie in the group that the frame's caption names.
        group = next(node for node, (role, name, _, _) in tree.items()
                     if (role, name) == ("group", "Operation"))

        def group_of(node):
            while node is not None and node != group:
                node = tree[node][3] if node in tree else None
            return node

        radios = [node for node, (role, _, _, _) in tree.items() if role == "radio"]
        self.assertEqual([group_of(node) for node in radios], [group] * 4)
        # WebDriver's computed name of a control agrees, and a text box is never named by
        # what it holds.
        self.alt("m")
        self.keys("f")
        self.click("txtYourGuess")
        self.keys("12")
        self.assertEqual(self.elements["txtYourGuess"].accessible_name, "Enter your guess:")
        self.assertEqual(self.elements["cmdExit"].accessible_name, "Exit")

    def test_menus_checks_and_the_about_window(self):
        self.alt("m")
        items = {name: (role, props.get("checked")) for role, name, props, _ in self.tree().values()
                 if role in ("menuitemcheckbox", "menuitem") and name not in ("Mode", "Help")}
        # The two modes carry their check marks; Exit is a plain command.
        self.assertEqual(items, {"Give Answer": ("menuitemcheckbox", "true"),
                                 "Figure Answer": ("menuitemcheckbox", "false"),
                                 "Exit": ("menuitem", None)})
        self.keys(Keys.ESCAPE)
        self.alt("h")
        items = {name: (role, props.get("checked")) for role, name, props, _ in self.tree().values()
                 if role in ("menuitemcheckbox", "menuitem") and name not in ("Mode", "Help")}
        self.assertEqual(items, {"About....": ("menuitem", None)})
        self.keys(Keys.ESCAPE)
        self.alt("h")
        self.keys("a")
        named = self.named(self.tree())
        for role_and_name in (("dialog", "About Sumora"), ("button", "Ok!"),
                              ("LabelText", "Version 1.01"),
                              ("LabelText", "A Division of Tarnwell Services")):
            self.assertEqual(named[role_and_name], 1, role_and_name)

    def test_the_result_is_read_out(self):
        self.click("cmd3x7")
        live = [(props.get("live"), name) for role, name, props, _ in self.tree().values()
                if role == "status"]
        self.assertEqual(live, [("polite", "")])
        self.assertEqual(self.main()["live"], " 10")
        texts = [name for role, name, _, parent in self.tree().values()
                 if role == "StaticText" and name == " 10"]
        self.assertEqual(len(texts), 1, "the live region holds the answer as text")

    def test_each_verdict_is_read_out_again_when_it_repeats(self):
        """The live region receives every text that the result box is given, also the same
        verdict twice in a row, and nothing else."""
        self.js("""
            window.sumoraSaid = [];
            new MutationObserver((changes) => {
                for (const change of changes) {
                    for (const node of change.addedNodes) {
                        if (node.textContent) {
                            window.sumoraSaid.push(node.textContent);
                        }
                    }
                }
            }).observe(document.querySelector('[data-window=frmSumora] .live'),
                       {childList: true, subtree: true, characterData: true});""")
        self.alt("m")
        self.keys("f")
        self.click("txtYourGuess")
        self.keys("2")
        for exercise in ("cmd1x1", "cmd1x1", "cmd3x7", "cmd3x7", "cmd2x1"):
            self.click(exercise)
        self.wait_for("the last verdict", "return document.querySelector("
                      "'[data-name=txtResult]').value === 'Try Again!'")
        self.assertEqual(self.js("return window.sumoraSaid"),
                         ["Right!", "Right!", "Try Again!", "Try Again!", "Try Again!"])


if __name__ == "__main__":
    page_driver.run(globals())
