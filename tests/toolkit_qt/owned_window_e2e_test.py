"""An owned window under Xvfb and openbox: the About window names the main window, its owner,
to the window manager, and stays in front of it whichever of the two is active, also after the
window manager closed it and the program showed it again in a new X window."""

import re
import unittest

from sumora_e2e import Desktop, main_args, wait_until

EXECUTABLE = None
MAIN_TITLE = "Sumora - Addition"
ABOUT_TITLE = "About Sumora"


def transient_for(desktop, window):
    """The window that WM_TRANSIENT_FOR names, or None."""
    found = re.search(r"# (0x[0-9a-f]+)", desktop.window_property(window, "WM_TRANSIENT_FOR"))
    return int(found.group(1), 16) if found else None


def root_windows(desktop, name):
    """The windows that a property of the root window names, in its order."""
    out = desktop._run(["xprop", "-root", name]).stdout
    return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]


class OwnedWindow(unittest.TestCase):
    def show_about(self, desktop, main):
        desktop.focus(main)
        desktop.key("alt+h", "a")
        return desktop.wait_for_window(ABOUT_TITLE)

    def assert_in_front_of_its_owner(self, desktop, main, about):
        self.assertEqual(transient_for(desktop, about), main)
        desktop.focus(main)  # the owner active, as a click on it makes it
        wait_until("the main window active",
                   lambda: root_windows(desktop, "_NET_ACTIVE_WINDOW") == [main])
        order = root_windows(desktop, "_NET_CLIENT_LIST_STACKING")  # bottom to top
        self.assertLess(order.index(main), order.index(about), order)

    def test_owned_window_stays_in_front_of_the_main_window(self):
        with Desktop() as desktop:
            desktop.launch(EXECUTABLE)
            main = desktop.wait_for_window(MAIN_TITLE)
            self.assertIsNone(transient_for(desktop, main))  # the start-up window has no owner

            about = self.show_about(desktop, main)
            self.assert_in_front_of_its_owner(desktop, main, about)

            desktop.focus(about)
            desktop.key("alt+F4")
            desktop.wait_until_gone(ABOUT_TITLE)
            about = self.show_about(desktop, main)
            self.assert_in_front_of_its_owner(desktop, main, about)


if __name__ == "__main__":
    EXECUTABLE = main_args()
    unittest.main(argv=[__file__])
