"""The About window of the real program under Xvfb with openbox, driven with real keys and clicks.

The desktop's URL opener is a recording stand-in: an `xdg-open` first on the program's PATH,
which is what the toolkit runs to open a web address on a desktop like this one. It writes one
line per call: the number of arguments, then each argument after a tab.
"""

import ctypes
import os
import tempfile
import unittest

from sumora_e2e import Desktop, main_args, wait_until

EXECUTABLE = None
SITE_ADDRESS = None
MAIN_TITLE = "Sumora - Addition"
ABOUT_TITLE = "About Sumora"
BROWN = (128, 64, 64)
# 3270, 3540 twips from the screen's corner at 96 DPI; the window manager's frame starts there.
FRAME_CORNER = (218, 236)
CLIENT_SIZE = (212, 140)  # 3180 by 2100 twips
HAND = (32, 32, 12, 1)  # the hand pointer's width, height and hot spot


def make_opener(folder, then=""):
    """An xdg-open that records its arguments in folder/opens, then runs `then`."""
    record = os.path.join(folder, "opens")
    script = os.path.join(folder, "xdg-open")
    with open(script, "w", encoding="utf-8") as out:
        # The line is written in one go: two openers started by a double click run at once,
        # and separate writes of theirs could interleave.
        out.write("#!/bin/sh\n"
                  "line=$#; for a in \"$@\"; do line=\"$line$(printf '\\t%s' \"$a\")\"; done\n"
                  f"printf '%s\\n' \"$line\" >> '{record}'\n{then}\n")
    os.chmod(script, 0o755)
    open(record, "w", encoding="utf-8").close()
    return record


def openers_running(folder):
    """The openers in the folder that have not ended yet."""
    script = os.path.join(folder, "xdg-open")
    running = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                words = cmdline.read().decode(errors="replace").split("\0")
        except OSError:  # ended meanwhile
            continue
        if script in words:
            running.append(pid)
    return running


def open_gate(gate):
    """Lets an opener that waits at the named pipe `gate` go on; False while none waits."""
    try:
        end = os.open(gate, os.O_WRONLY | os.O_NONBLOCK)
    except OSError:  # no reader yet
        return False
    os.write(end, b"\n")
    os.close(end)
    return True


def xdotool(desktop, *args):
    return desktop._run(["xdotool", *args], check=False).stdout


def opens(record):
    with open(record, encoding="utf-8") as lines:
        return [line.rstrip("\n").split("\t") for line in lines]


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def pointer_shown(display):
    """(width, height, hot x, hot y, ARGB pixels) of the pointer the X server shows now."""
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display.encode())
    try:
        image = xfixes.XFixesGetCursorImage(connection).contents
        pixels = tuple(image.pixels[i] & 0xFFFFFFFF for i in range(image.width * image.height))
        shown = (image.width, image.height, image.xhot, image.yhot, pixels)
        xlib.XFree(ctypes.addressof(image))
        return shown
    finally:
        xlib.XCloseDisplay(connection)


class AboutWindowEndToEnd(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="sumora-about-")
        self.addCleanup(self.tmp.cleanup)

    def start(self, desktop, opener_then=""):
        """Starts the program with a recording opener; returns (process, main window, record)."""
        folder = os.path.join(self.tmp.name, "bin")
        os.makedirs(folder, exist_ok=True)
        record = make_opener(folder, opener_then)
        process = desktop.launch(EXECUTABLE,
                                 env={"PATH": folder + os.pathsep + os.environ["PATH"]})
        return process, desktop.wait_for_window(MAIN_TITLE), record

    def choose_about(self, desktop, main):
        desktop.focus(main)
        desktop.key("alt+h", "a")
        return desktop.wait_for_window(ABOUT_TITLE)

    def frame_corner(self, desktop, window):
        left, _, top, _ = desktop.frame_extents(window)
        x, y, _, _ = desktop.client_geometry(window)
        return x - left, y - top

    def test_shown_by_the_menu_linked_and_hidden_by_ok(self):
        with Desktop() as desktop:
            process, main, record = self.start(desktop)
            # Not built before it is first shown: no window of that title, hidden or not.
            self.assertEqual(xdotool(desktop, "search", "--name", f"^{ABOUT_TITLE}$"), "")

            about = self.choose_about(desktop, main)
            self.assertEqual(self.frame_corner(desktop, about), FRAME_CORNER)
            self.assertEqual(desktop.client_geometry(about)[2:], CLIENT_SIZE)
            app = desktop.application("Sumora")
            app.wait_for_focus("Ok!")

            # What the frame asks of the window manager (what openbox makes of it is below).
            self.assertIn("_NET_WM_WINDOW_TYPE_UTILITY",
                          desktop.window_property(about, "_NET_WM_WINDOW_TYPE"))
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR",
                          desktop.window_property(about, "_NET_WM_STATE"))
            hints = desktop.window_property(about, "_MOTIF_WM_HINTS").split("=")[1].split(",")
            flags, functions = int(hints[0], 16), int(hints[1], 16)
            self.assertTrue(flags & 0x1)  # the functions field is given ...
            self.assertEqual(functions & (0x08 | 0x10 | 0x20), 0)  # ... without these three

            # The link: the pointer turns into the hand over it, and every click is one request.
            link = app.find(name=SITE_ADDRESS, role="label")
            lx, ly, lw, lh = link.extents
            def hand_shown():
                shown = pointer_shown(desktop.display)
                return shown if shown[:4] == HAND else None

            desktop.move_pointer(lx + lw // 2, ly + lh // 2)
            hand = wait_until("the hand pointer", hand_shown, timeout=5)
            self.assertIn(0xFF000080, hand[4])  # the navy cuff
            by = app.find(name="By Orvel Software", role="label").extents
            desktop.move_pointer(by[0] + 5, by[1] + 8)
            wait_until("the hand to leave with the link",
                       lambda: pointer_shown(desktop.display)[:4] != HAND, timeout=5)

            desktop.click(lx + lw // 2, ly + lh // 2)
            wait_until("an open request", lambda: opens(record), timeout=20)
            # A double click, its two presses as far apart as a hand makes them.
            desktop.click(lx + lw // 2, ly + lh // 2, repeat=2)
            wait_until("three open requests", lambda: len(opens(record)) >= 3, timeout=60)
            # Both windows take input: a grid click in the main window (where the About window
            # does not cover it) while About is shown. Once it is answered, the program has
            # handled the clicks before it and started every opener it was going to; when
            # those have ended, their requests are all written down.
            grid = app.find(name="10+10", role="push button").extents
            desktop.click(grid[0] + grid[2] // 2, grid[1] + grid[3] // 2)
            wait_until("the answer", lambda: app.find(name="Result:", role="text").text == " 20")
            wait_until("the openers to end", lambda: not openers_running(os.path.dirname(record)))
            self.assertEqual(opens(record), [["1", SITE_ADDRESS]] * 3)
            self.assertEqual(desktop.find_windows(ABOUT_TITLE), [about])

            # Alt+O hides it; the next "&About...." shows the same window in the same place.
            desktop.focus(about)
            desktop.key("alt+o")
            desktop.wait_until_gone(ABOUT_TITLE)
            self.assertEqual(desktop.find_windows(MAIN_TITLE), [main])
            self.assertEqual(self.choose_about(desktop, main), about)
            self.assertEqual(self.frame_corner(desktop, about), FRAME_CORNER)
            app.wait_for_focus("Ok!")
            self.assertIsNone(process.poll())

    def test_moved_closed_and_failed_opens(self):
        # The opener waits until the test lets it go on, then fails: the window must neither
        # wait for it nor show anything.
        gate = os.path.join(self.tmp.name, "gate")
        os.mkfifo(gate)
        self.addCleanup(open_gate, gate)
        with Desktop() as desktop:
            process, main, record = self.start(desktop,
                                               opener_then=f"read line < '{gate}'; exit 1")
            about = self.choose_about(desktop, main)

            # Moved by the user, it comes back where it was left.
            def moved_corner():
                corner = self.frame_corner(desktop, about)
                return corner if corner != FRAME_CORNER else None

            xdotool(desktop, "windowmove", "--sync", str(about), "400", "300")
            moved = wait_until("the move", moved_corner, timeout=5)
            desktop.focus(about)
            desktop.key("alt+o")
            desktop.wait_until_gone(ABOUT_TITLE)
            about = self.choose_about(desktop, main)
            self.assertEqual(self.frame_corner(desktop, about), moved)

            app = desktop.application("Sumora")
            x, y, w, h = app.find(name=SITE_ADDRESS, role="label").extents
            windows_before = xdotool(desktop, "search", "--onlyvisible", "--name", ".")
            desktop.click(x + w // 2, y + h // 2)
            wait_until("an open request", lambda: opens(record), timeout=20)
            desktop.focus(about)
            desktop.key("alt+o")
            desktop.wait_until_gone(ABOUT_TITLE)
            self.assertTrue(openers_running(os.path.dirname(record)), "the opener has ended")
            wait_until("the opener at its gate", lambda: open_gate(gate), timeout=5)
            wait_until("the opener to end", lambda: not openers_running(os.path.dirname(record)),
                       timeout=5)
            about = self.choose_about(desktop, main)
            self.assertEqual(xdotool(desktop, "search", "--onlyvisible", "--name", "."),
                             windows_before)

            # Closed by the window manager (Alt+F4): the program goes on, and the next
            # "&About...." shows it again (the toolkit makes it a new X window) with the same
            # contents, where it was.
            desktop.focus(about)
            desktop.key("alt+F4")
            desktop.wait_until_gone(ABOUT_TITLE, timeout=5)
            # A click in the main window, handled after the close: the program is still there.
            grid = app.find(name="10+10", role="push button").extents
            desktop.click(grid[0] + grid[2] // 2, grid[1] + grid[3] // 2)
            wait_until("the answer", lambda: app.find(name="Result:", role="text").text == " 20")
            self.assertIsNone(process.poll())
            self.assertEqual(desktop.find_windows(MAIN_TITLE), [main])
            about = self.choose_about(desktop, main)
            self.assertEqual(len(desktop.find_windows(ABOUT_TITLE)), 1)
            self.assertEqual(self.frame_corner(desktop, about), moved)
            names = {a.name for a in app.all() if a.role in ("label", "push button")}
            self.assertTrue({"Sumora", "Version 1.01", "By Orvel Software",
                             "A Division of Tarnwell Services", SITE_ADDRESS, "Ok!"} <= names)
            app.wait_for_focus("Ok!")


if __name__ == "__main__":
    EXECUTABLE = main_args()
    SITE_ADDRESS = os.sys.argv[2]
    unittest.main(argv=[os.sys.argv[0]])
