"""The checks of the web suite whose outcome depends on the browser engine, run in one program on
the engine that SUMORA_WEB_ENGINE names (WebKit or Firefox; Chromium runs each file on its own):
the start state, every caption whole at device pixel ratios 1 and 2, the drill by clicks and
keys with its live region, Tab, Shift+Tab and the access keys, the About window and its link,
the strict policy. The classes are the suite's own, imported from their files; one browser
serves them all, since a browser's start costs more than most of its tests. A test whose need
the engine's driver cannot meet reports itself skipped with the limit, as "LIMIT on ENGINE"."""

import page_driver
from about_test import About  # noqa: F401 - run from here
from captions_test import AtPixelRatioOne, AtPixelRatioTwo  # noqa: F401
from drill_test import Drill  # noqa: F401
from keyboard_test import Keyboard  # noqa: F401
from policy_test import Policy  # noqa: F401
from start_state_test import StartState  # noqa: F401

page_driver.PageTest.shared_browser = True

# Safari moves no focus to a pressed button: the browser's own focusing on a press, withheld.
NO_FOCUS_ON_PRESS = """
addEventListener('mousedown', (event) => event.preventDefault(), true);
"""


class SafariRules(page_driver.PageTest):
    """What iOS and Safari do otherwise, where another WebKit can show it."""

    def test_a_press_focuses_the_control_where_the_browser_does_not(self):
        self.js(NO_FOCUS_ON_PRESS)
        for name in ("cmd3x7", "optDiv", "cmdClear", "cmd10x10"):
            self.click(name)
            self.assertEqual(self.focus(), ["frmSumora", name])
        self.assertEqual(self.main()["controls"]["txtResult"]["value"], " 1")

    def test_pinch_zoom_is_kept_outside_ios(self):
        """maximum-scale=1, which stops iOS zooming into a focused text box, would stop pinching
        elsewhere: only iOS gets it."""
        viewport = self.js("return [document.querySelector('meta[name=viewport]').content,"
                           " CSS.supports('-webkit-touch-callout', 'none')]")
        self.assertEqual(viewport, ["width=device-width, initial-scale=1", False])

if __name__ == "__main__":
    page_driver.run(globals())
