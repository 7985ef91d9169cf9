"""Which window system the program runs on when a session offers both an X server and a Wayland
compositor: X11 (where it can place its windows), unless the user names a platform in
QT_QPA_PLATFORM; Wayland when there is no X server. libwayland's protocol log (WAYLAND_DEBUG)
tells whether the program spoke to the compositor at all."""

import sys
import unittest

from sumora_e2e import Desktop, main_args, wait_until

EXECUTABLE = None
TITLE = "Sumora - Addition"
# The log line of a window that the program shows on Wayland.
WAYLAND_WINDOW = f'set_title("{TITLE}")'


class PlatformChoice(unittest.TestCase):
    def run_program(self, desktop, env, on_x):
        """Starts the program with `env` added and waits until its main window shows: on the X
        server, or else as the accessibility bus tells. Ends it; returns its stderr."""
        program = desktop.launch(EXECUTABLE, env={"WAYLAND_DEBUG": "client", **env})
        try:
            if on_x:
                desktop.wait_for_window(TITLE)
            else:
                app = desktop.application("Sumora")
                wait_until("the main window showing",
                           lambda: "showing" in app.find(name=TITLE, role="frame").states)
                self.assertEqual(desktop.find_windows(TITLE), [])
        finally:
            program.terminate()
            _, _, err = desktop.wait_for_exit(program)
        return err

    def test_x11_unless_the_user_chooses_or_there_is_no_x_server(self):
        with Desktop() as desktop:
            wayland = desktop.start_wayland()
            # A Wayland session with XWayland: DISPLAY and WAYLAND_DISPLAY both set.
            session = {**wayland, "XDG_SESSION_TYPE": "wayland"}
            cases = (
                ("both displays", session, True),
                ("QT_QPA_PLATFORM=wayland", {**session, "QT_QPA_PLATFORM": "wayland"}, False),
                ("no X server", {**session, "DISPLAY": ""}, False),
            )
            for name, env, on_x in cases:
                with self.subTest(name):
                    err = self.run_program(desktop, env, on_x)
                    self.assertEqual(WAYLAND_WINDOW in err, not on_x, err[-2000:])
                    if on_x:
                        self.assertNotIn("wl_display", err)


if __name__ == "__main__":
    EXECUTABLE = main_args()
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]])
