"""axe-core's audit of the page (WCAG 2.2 A and AA and its best practices), from npm as the lock
file pins it: no violation at start, with each menu open, with the About window open and in
figure mode. The exceptions are the layout's own, and docs/web.md names them: the site
address's colours in the About window (olive on the window's red, about 4:1), and, while About
is open at its place, the grid buttons that its Ok! button partly covers (axe-core knows no
windows, so it takes them for targets too close together)."""

import pathlib
import sys

import page_driver

AXE = pathlib.Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"
if not AXE.is_file():
    print("skipped: axe-core is not installed (scripts/deps.sh test runs npm ci in tests/web)")
    sys.exit(page_driver.SKIP_CODE)

RUN = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',
                                                   'wcag22aa', 'best-practice']},
                   resultTypes: ['violations']})
    .then((results) => done(results.violations.flatMap((violation) => violation.nodes.map(
        (node) => [violation.id, node.target.join(' ')]))))
    .catch((error) => done([['error', String(error)]]));
"""

# The layout's own colours for the site address: the rule and the element.
ADDRESS_COLOURS = ["color-contrast", 'label[data-name="lblURL"]']
# The main window's controls that About's Ok! button lies over, as axe-core names them.
UNDER_OK = """
const ok = document.querySelector('[data-window=frmAbout] [data-name=cmdAboutClose]')
    .getBoundingClientRect();
return [...document.querySelectorAll('[data-window=frmSumora] button[data-control]')]
    .filter((button) => {
        const r = button.getBoundingClientRect();
        return r.left < ok.right && ok.left < r.right && r.top < ok.bottom && ok.top < r.bottom;
    }).map((button) => ['target-size', `button[data-control="${button.dataset.control}"]`]);
"""


class Axe(page_driver.PageTest):
    def audit(self):
        if not self.js("return !!window.axe"):
            self.js(AXE.read_text(encoding="utf-8"))
        self.driver.set_script_timeout(page_driver.WAIT_SECONDS)
        return self.driver.execute_async_script(RUN)

    def open_menu(self, letter, caption):
        self.alt(letter)
        self.wait_for(f"the {caption} menu", "return document.querySelector("
                      "'.menu:not([hidden])')?.ariaLabel === arguments[0]", caption)

    def test_no_violation_in_any_state(self):
        self.assertEqual(self.audit(), [], "at start")
        for letter, caption in (("m", "Mode"), ("h", "Help")):
            self.open_menu(letter, caption)
            self.assertEqual(self.audit(), [], f"with {caption} open")
        self.keys("a")
        self.wait_for("About", "return !document.querySelector('[data-window=frmAbout]').hidden")
        under_ok = self.js(UNDER_OK)
        violations = self.audit()
        self.assertIn(ADDRESS_COLOURS, violations)
        self.assertEqual([v for v in violations if v != ADDRESS_COLOURS and v not in under_ok],
                         [], "with About open")
        self.click("cmdAboutClose", window="frmAbout")
        self.open_menu("m", "Mode")
        self.keys("f")
        self.wait_for("figure mode", "return !arguments[0].disabled",
                      self.elements["txtYourGuess"])
        self.click("txtYourGuess")
        self.keys("12")
        self.click("cmd3x7")
        self.assertEqual(self.audit(), [], "in figure mode, with a verdict")


if __name__ == "__main__":
    page_driver.run(globals())
