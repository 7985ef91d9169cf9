"""Sumora.exe under Wine on the end-to-end desktop (a private X display with openbox and a
session bus, from tests/e2e/sumora_e2e.py) in a Wine prefix of its own (wine_prefix.py), looked
into and driven by sumora_driver.exe, another Windows program in the same prefix, and by real
xdotool clicks and keys. Screenshots go to the folder that SUMORA_E2E_ARTIFACTS names.

Usage: wine_test.py SUMORA_EXE DRIVER_EXE LAYOUT_ERROR_PROBE_EXE LAYOUT_PROBE_EXE SITE_ADDRESS
                   [TEST ...]
Environment: SUMORA_WALK_SEED replays a random walk; SUMORA_WALK_SECONDS sets how long it runs
(120 by default; it runs at least 500 actions).

The link's open request is seen where Wine hands it to a Unix browser: the prefix names a small
script as its browser, which writes down each address it is given.

Expected places come from the layouts' twips at the screen's DPI (15 twips to the pixel at 96),
written out here independently of the program's own tables.
"""

import ctypes
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from sumora_e2e import Desktop, HarnessError, wait_until
from wine_prefix import WinePrefix

SUMORA = DRIVER = PROBE = LAYOUT_PROBE = SITE_ADDRESS = None
MAIN = "Sumora - Addition"
ABOUT = "About Sumora"
BROWN = (128, 64, 64)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# The fonts that Wine ships (Debian's fonts-wine); see setUpModule.
WINE_FONTS = "/usr/share/wine/fonts"

# Window and control styles (winuser.h).
WS_DISABLED = 0x08000000
WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX = 0x00020000, 0x00010000
WS_EX_TOOLWINDOW = 0x80
BS_TYPEMASK, BS_PUSHBUTTON = 0xF, 0x0
BS_RADIOBUTTON, BS_GROUPBOX = 0x4, 0x7
ES_CENTER, ES_RIGHT, ES_AUTOHSCROLL, ES_MULTILINE = 0x1, 0x2, 0x80, 0x4
SS_TYPEMASK, SS_LEFT, SS_RIGHT, SS_LEFTNOWORDWRAP = 0x1F, 0x0, 0x2, 0xC
SS_NOPREFIX = 0x80


def px(twips, dpi=96):
    """The nearest pixel, halves rounded up."""
    return (twips * dpi + 720) // 1440


def contrast(a, b):
    """The contrast of two sRGB colours as the web's accessibility guidelines measure it."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c <= 10 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def rect(left, top, width, height, dpi=96):
    x, y = px(left, dpi), px(top, dpi)
    return [x, y, px(left + width, dpi) - x, px(top + height, dpi) - y]


# frmSumora, from the main window's layout tables: kind, caption, rectangle in twips.
MAIN_BAND = {
    "Label1": ("Static", "Enter your guess:", (120, 480, 735, 495)),
    "txtYourGuess": ("Edit", "", (960, 600, 1095, 285)),
    "lblResult": ("Static", "Result:", (240, 960, 615, 255)),
    "txtResult": ("Edit", "", (960, 960, 1095, 285)),
    "cmdExit": ("Button", "E&xit", (2520, 480, 975, 375)),
    "cmdClear": ("Button", "&Clear", (2520, 960, 975, 375)),
    "fraOper": ("Button", "Operation", (3600, 360, 2655, 975)),
    "optAddition": ("Button", "Addition", (3720, 600, 975, 255)),
    "optMult": ("Button", "Multiplication", (4920, 600, 1215, 255)),
    "optSubtract": ("Button", "Subtraction", (3720, 960, 1215, 255)),
    "optDiv": ("Button", "Division", (4920, 960, 1215, 255)),
}
GRID = {
    f"cmd{a}x{b}": ("Button", f"{a}+{b}",
                    (240 + 720 * (b - 1), 1440 + 480 * (a - 1), 630 if (a, b) == (1, 5) else 615,
                     375))
    for a in range(1, 11) for b in range(1, 11)
}
OPTIONS = ["optAddition", "optSubtract", "optMult", "optDiv"]
# Per option button, in the order above: the window title and the grid's symbol.
OPERATIONS = {"optAddition": ("Sumora - Addition", "+"),
              "optSubtract": ("Sumora - Subtraction", "-"),
              "optMult": ("Sumora - Multiplication", "x"),
              "optDiv": ("Sumora - Division", "/")}
# frmAbout: the labels' places are the frame's (120, 120) plus their own.
ABOUT_CONTROLS = {
    "cmdAboutClose": ("Button", "&Ok!", (2040, 1680, 975, 375)),
    "fraAbout": ("Button", "", (120, 120, 2895, 1455)),
    "lblSumora": ("Static", "Sumora", (480, 360, 1215, 255)),
    "lblVersion": ("Static", "Version 1.01", (1800, 360, 975, 255)),
    "lblBy": ("Static", "By Orvel Software", (1080, 600, 1215, 255)),
    "lblDivision": ("Static", "A Division of Tarnwell Services", (720, 840, 1935, 255)),
    "lblURL": ("Static", None, (360, 1080, 2535, 255)),  # the site address
}


class DriverError(AssertionError):
    pass


class Driver:
    """sumora_driver.exe serving one command a line, for the life of the desktop."""

    PATIENCE = 60.0

    def __init__(self, env):
        self._process = subprocess.Popen(["wine", DRIVER, "--serve"], env=env,
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, start_new_session=True)
        self._pending = b""

    def __call__(self, *args):
        self._process.stdin.write(("\t".join(args) + "\n").encode())
        self._process.stdin.flush()
        line = self._read_line()
        if line.startswith("error: "):
            raise DriverError(f"driver {args}: {line[7:]}")
        return line

    def json(self, *args):
        return json.loads(self(*args))

    def _read_line(self):
        deadline = time.monotonic() + self.PATIENCE
        while b"\n" not in self._pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self._process.stdout], [], [], left)[0]:
                raise HarnessError(f"the driver gave no answer within {self.PATIENCE:.0f} s")
            chunk = os.read(self._process.stdout.fileno(), 65536)
            if not chunk:
                raise HarnessError("the driver ended")
            self._pending += chunk
        line, self._pending = self._pending.split(b"\n", 1)
        return line.decode().rstrip("\r")

    def close(self):
        self._process.stdin.close()
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._process.stdout.close()


DESKTOP = WINE = None


def setUpModule():
    """One desktop and one Wine prefix for all the tests, set up as a Windows user's: the fonts
    that Wine ships in the folder where Windows keeps its fonts (Debian's Wine 8 looks for them
    in a folder that does not exist, so a prefix has none of them), and a stand-in browser."""
    global DESKTOP, WINE
    DESKTOP = Desktop().__enter__()
    try:
        WINE = WinePrefix(DESKTOP).__enter__()
        print(f"note  Wine prefix made in {WINE.setup_seconds:.1f} s", flush=True)
        fonts = os.path.join(WINE.path, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        for name in os.listdir(WINE_FONTS):
            shutil.copy(os.path.join(WINE_FONTS, name), fonts)
        WINE.browser_log = os.path.join(WINE.root, "opened")
        browser = os.path.join(WINE.root, "browser")
        with open(browser, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >> {WINE.browser_log}\n")
        os.chmod(browser, 0o755)
        WINE.run("wine", "reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", "Browsers", "/d",
                 browser, "/f")
        WINE.dpi = 96
        WINE.driver = Driver(WINE.env)
    except BaseException:
        tearDownModule()
        raise


def requests_under_way():
    """The processes of this prefix that carry an open request to the stand-in browser:
    Wine's winebrowser.exe, which ShellExecute starts, and the browser script it starts. The
    script is started before winebrowser ends, so a request is always in one or the other."""
    browser = os.path.join(WINE.root, "browser")
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                words = cmdline.read().decode(errors="replace").split("\0")
            with open(f"/proc/{pid}/environ", "rb") as environ:
                ours = f"WINEPREFIX={WINE.path}".encode() in environ.read().split(b"\0")
        except OSError:  # ended meanwhile, or not ours to read
            continue
        if ours and any(w.lower().endswith("winebrowser.exe") or w == browser for w in words):
            found.append(" ".join(words))
    return found


def tearDownModule():
    if WINE is not None:
        if getattr(WINE, "driver", None) is not None:
            WINE.driver.close()
        WINE.close()
    DESKTOP.close()


def screenshot(name):
    """The screen, kept as NAME in the artifacts folder when there is one."""
    folder = os.environ.get("SUMORA_E2E_ARTIFACTS")
    if not folder:
        return DESKTOP.screenshot()
    os.makedirs(folder, exist_ok=True)
    return DESKTOP.screenshot(save_as=os.path.join(folder, name))


def set_dpi(dpi):
    """The system DPI of the programs started from now on."""
    if dpi != WINE.dpi:
        WINE.run("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                 "REG_DWORD", "/d", str(dpi), "/f")
        WINE.dpi = dpi


def start_program(executable):
    """Starts a Windows program; its standard error goes to the file program.stderr_path."""
    with tempfile.NamedTemporaryFile(dir=WINE.root, delete=False) as errors:
        program = WINE.start("wine", executable, stderr=errors)
    program.stderr_path = errors.name
    return program


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor_image():
    """The mouse pointer's size, hot spot and set of colours (ARGB), from the X server."""
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(DESKTOP.env["DISPLAY"].encode())
    try:
        image = xfixes.XFixesGetCursorImage(display).contents
        colours = {image.pixels[i] & 0xFFFFFFFF for i in range(image.width * image.height)}
        return image.width, image.height, image.xhot, image.yhot, colours
    finally:
        xlib.XCloseDisplay(display)


class WineTest(unittest.TestCase):
    """Each test starts its own Sumora.exe in the shared prefix and stops it at its end."""

    def driver(self, *args):
        return WINE.driver(*args)

    def launch(self, dpi=96):
        set_dpi(dpi)
        program = start_program(SUMORA)
        self.addCleanup(self.stop, program)
        wait_until("the main window", lambda: self.driver("count", MAIN) == "1", timeout=60)
        self.sync()
        return program

    @staticmethod
    def stop(program):
        if program.poll() is None:
            program.kill()
            program.wait()

    def sync(self):
        """Waits until the program has handled the input sent so far."""
        self.driver("sync")

    def state(self):
        return WINE.driver.json("state")

    def dump(self, form, title, corner=None):
        """The window and its controls; with `corner`, once it stands there: for a moment after
        a window is mapped, Wine can report the place of the X window inside the window
        manager's frame instead."""
        found = {}

        def placed():
            found["window"] = WINE.driver.json("dump", form, title)
            return corner is None or found["window"]["frame"][:2] == corner

        try:
            wait_until(f"{title} at {corner}", placed, timeout=5)
        except HarnessError:
            pass
        window = found["window"]
        window["by_name"] = {c["name"]: c for c in window["controls"]}
        return window

    def activate(self, title):
        DESKTOP.focus(DESKTOP.wait_for_window(title))
        self.sync()

    def keys(self, *names):
        DESKTOP.key(*names)
        self.sync()

    def click_at(self, window, control):
        """A real mouse click in the middle of a control."""
        c = window["by_name"][control]
        DESKTOP.click(window["client"][0] + c["rect"][0] + c["rect"][2] // 2,
                      window["client"][1] + c["rect"][1] + c["rect"][3] // 2)
        self.sync()

    def focus(self):
        return self.state()["focus"]

    def text(self, title, form, control):
        return WINE.driver.json("text", form, title, control)

    def wait_for_exit(self, program, what):
        try:
            status = program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            status = None
        self.assertEqual(status, 0, f"{what} ends the process with status 0")

    def assert_controls(self, window, expected, dpi=96):
        for name, (cls, caption, twips) in expected.items():
            c = window["by_name"].get(name)
            self.assertIsNotNone(c, f"{name} exists")
            self.assertEqual((c["class"], c["rect"], c["parent_is_window"]),
                             (cls, rect(*twips, dpi=dpi), True), name)
            if caption is not None:
                self.assertEqual(c["text"], caption, name)
        self.assertEqual(len(window["controls"]), len(expected))

    def assert_captions_fit(self, form, title):
        """Every caption's extent, measured by the driver in the control's own font, within the
        room that its control leaves it."""
        fit = WINE.driver.json("fit", form, title)
        self.assertEqual(fit["dpi"], WINE.dpi)
        for caption in fit["captions"]:
            needed, room = caption["needed"], caption["room"]
            self.assertTrue(needed[0] <= room[0] and needed[1] <= room[1],
                            f"at {fit['dpi']} DPI {caption['name']} {caption['text']!r} needs "
                            f"{needed} in {room}")
        return fit["captions"]


class MainWindow(WineTest):
    def test_layout_styles_stacking_and_icon(self):
        self.launch()
        main = self.dump("frmSumora", MAIN, corner=[83, 117])
        by = main["by_name"]
        # The window: client area 7545 x 6510, a sizable frame with a menu, in the task bar.
        self.assertEqual(main["client"][2:], [503, 434])
        self.assertEqual(main["frame"][:2], [83, 117])
        needed = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX
        self.assertEqual(main["style"] & needed, needed)
        self.assertTrue(main["menu"] and not main["owned"])
        self.assertFalse(main["exstyle"] & WS_EX_TOOLWINDOW)
        self.assert_controls(main, {**MAIN_BAND, **GRID})

        kinds = {n: c["style"] & BS_TYPEMASK for n, c in by.items() if c["class"] == "Button"}
        self.assertTrue(all(kinds[n] == BS_PUSHBUTTON
                            for n in list(GRID) + ["cmdExit", "cmdClear"]),
                        "the grid, Exit and Clear are plain push buttons, none the default")
        self.assertTrue(all(kinds[n] == BS_RADIOBUTTON for n in OPTIONS),
                        "the option buttons check nothing by themselves: the window shows the "
                        "chosen one")
        self.assertEqual(kinds["fraOper"], BS_GROUPBOX)
        self.assertEqual([n for n in OPTIONS if by[n]["checked"]], ["optAddition"])
        # Front to back: the option buttons one unbroken run, in front of the frame, optDiv in
        # front of optSubtract, Label1 in front of lblResult. The arrow keys through them are the
        # core's (the conformance table's option group), not the dialog manager's groups.
        order = [c["name"] for c in main["controls"]]
        first = min(order.index(n) for n in OPTIONS)
        self.assertEqual(sorted(order[first:first + 4]), sorted(OPTIONS))
        self.assertTrue(all(order.index(n) < order.index("fraOper") for n in OPTIONS))
        self.assertLess(order.index("optDiv"), order.index("optSubtract"))
        self.assertLess(order.index("Label1"), order.index("lblResult"))

        for name in ("txtYourGuess", "txtResult"):
            s = by[name]["style"]
            self.assertTrue(s & WS_DISABLED and s & ES_AUTOHSCROLL and not s & ES_MULTILINE, name)
            self.assertFalse(s & (ES_CENTER | ES_RIGHT), f"{name} is aligned left")
            self.assertEqual(by[name]["text"], "")
        self.assertEqual(by["Label1"]["style"] & SS_TYPEMASK, SS_RIGHT)
        self.assertIn(by["lblResult"]["style"] & SS_TYPEMASK, (SS_LEFT, SS_LEFTNOWORDWRAP))
        # A label shows an "&" as it is: no access key hides in its caption.
        self.assertTrue(all(c["style"] & SS_NOPREFIX
                            for c in by.values() if c["class"] == "Static"))

        # The window icon, as Wine hands it to the X server: the digits 1 to 5 placed like the
        # spots of a die, each in its colour and box, on a transparent background.
        window = DESKTOP.wait_for_window(MAIN)
        output = subprocess.run(["xprop", "-id", str(window), "-notype", "-f", "_NET_WM_ICON",
                                 "32c", "=$0+", "_NET_WM_ICON"], env=DESKTOP.env,
                                capture_output=True, text=True, check=True).stdout
        values = [int(v) for v in output.split("=", 1)[1].split(",")] if "=" in output else []
        icon = values[2:2 + 32 * 32] if values[:2] == [32, 32] else []
        boxes = {0xFFFF0000: (4, 6, 2, 10), 0xFFFF00FF: (24, 28, 2, 10),
                 0xFF00FF00: (14, 18, 10, 18), 0xFFFFFF00: (4, 8, 20, 28),
                 0xFF0000FF: (24, 28, 20, 28)}
        seen = {}
        for i, argb in enumerate(icon):
            if argb >> 24:
                seen.setdefault(argb, set()).add((i % 32, i // 32))
        self.assertEqual(len(icon), 1024)
        self.assertEqual(set(seen), set(boxes))
        for colour, (x0, x1, y0, y1) in boxes.items():
            self.assertTrue(all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in seen[colour]))

    def test_alt_space_opens_the_system_menu_and_alt_x_ends_with_status_0(self):
        program = self.launch()
        self.activate(MAIN)
        self.keys("Return")
        self.assertEqual(self.state()["result"], " 2")
        # Alt+Space opens the system menu (the window manager takes the real keys for its own
        # menu, so the driver queues them); Esc closes it and a second Esc leaves the menu bar.
        self.driver("altchar", MAIN, " ")
        wait_until("the system menu", lambda: self.state()["menu_mode"])
        self.keys("Escape", "Escape")
        state = self.state()
        self.assertEqual((state["menu_mode"], state["result"], state["focus"]),
                         (False, " 2", "cmd1x1"))
        DESKTOP.key("alt+x")
        self.wait_for_exit(program, "Alt+X")

    def test_every_answer_is_read_out_the_same_one_again_too(self):
        # The driver counts the value changes that the result box reports to assistive
        # technology; the box's own report of a changed text is not enough for a repeated answer.
        self.launch()
        self.driver("watch", "frmSumora", MAIN, "txtResult")
        self.driver("click", "frmSumora", MAIN, "cmd3x7")
        first = int(self.driver("changes", "1"))
        self.assertGreaterEqual(first, 1)
        self.driver("click", "frmSumora", MAIN, "cmd3x7")
        self.assertEqual(self.text(MAIN, "frmSumora", "txtResult"), " 10")
        self.assertGreater(int(self.driver("changes", str(first + 1))), first)
        # A real click, Right, and a second click soon after the first, which the system reports
        # as a double click: two clicks all the same, each read out, the focus on the button again.
        main = self.dump("frmSumora", MAIN)
        self.activate(MAIN)
        self.driver("watch", "frmSumora", MAIN, "txtResult")
        c = main["by_name"]["cmd3x7"]["rect"]
        x, y = main["client"][0] + c[0] + c[2] // 2, main["client"][1] + c[1] + c[3] // 2
        subprocess.run(["xdotool", *DESKTOP.pointer_moves(x, y), "click", "1", "key", "Right",
                        "click", "1"], env=DESKTOP.env, check=True, timeout=20)
        self.assertEqual(int(self.driver("changes", "2")), 2)
        self.assertEqual((self.focus(), self.text(MAIN, "frmSumora", "txtResult")),
                         ("cmd3x7", " 10"))

    def test_modes_operations_and_typing(self):
        self.launch()
        self.driver("click", "frmSumora", MAIN, "cmd3x7")
        self.assertEqual(self.text(MAIN, "frmSumora", "txtResult"), " 10")

        # Figure mode: a guess typed with real keys into the enabled box.
        self.driver("menu", "frmSumora", MAIN, "mnuFigure")
        main = self.dump("frmSumora", MAIN)
        self.assertFalse(main["by_name"]["txtYourGuess"]["style"] & WS_DISABLED)
        self.activate(MAIN)
        self.click_at(main, "txtYourGuess")
        DESKTOP.type_text("10")
        self.sync()
        self.assertEqual(self.text(MAIN, "frmSumora", "txtYourGuess"), "10")
        self.driver("click", "frmSumora", MAIN, "cmd3x7")
        self.assertEqual(self.text(MAIN, "frmSumora", "txtResult"), "Right!")
        self.driver("settext", "frmSumora", MAIN, "txtYourGuess", "010")
        self.driver("click", "frmSumora", MAIN, "cmd3x7")
        self.assertEqual(self.text(MAIN, "frmSumora", "txtResult"), "Try Again!")
        self.driver("menu", "frmSumora", MAIN, "mnuGive")
        self.assertFalse(self.state()["guess_enabled"])

        # An operation: the title and every caption follow; BM_CLICK and a real click agree.
        self.driver("click", "frmSumora", MAIN, "optMult")
        mult = "Sumora - Multiplication"
        main = self.dump("frmSumora", mult)
        self.assertEqual([n for n in OPTIONS if main["by_name"][n]["checked"]], ["optMult"])
        self.assertTrue(all(main["by_name"][f"cmd{a}x{b}"]["text"] == f"{a}x{b}"
                            for a in range(1, 11) for b in range(1, 11)))
        self.driver("click", "frmSumora", mult, "cmd4x6")
        by_message = self.text(mult, "frmSumora", "txtResult")
        self.driver("settext", "frmSumora", mult, "txtResult", "")
        self.click_at(main, "cmd4x6")
        # The real click comes through the X server, which the driver's sync cannot wait for.
        wait_until("the real click's answer",
                   lambda: self.text(mult, "frmSumora", "txtResult") != "")
        self.assertEqual((by_message, self.text(mult, "frmSumora", "txtResult")), (" 24", " 24"))
        self.click_at(main, "optAddition")
        state = self.state()
        self.assertEqual((state["title"], state["checked"], state["focus"]),
                         (MAIN, ["optAddition"], "optAddition"))
        # A second click soon after the first is a double click to the system, and a click all
        # the same: Down chooses Subtraction, the click on Addition chooses Addition again.
        c = main["by_name"]["optAddition"]["rect"]
        x, y = main["client"][0] + c[0] + c[2] // 2, main["client"][1] + c[1] + c[3] // 2
        subprocess.run(["xdotool", *DESKTOP.pointer_moves(x, y), "click", "1", "key", "Down",
                        "click", "1"], env=DESKTOP.env, check=True, timeout=20)
        # The real clicks come through the X server, which the driver's sync cannot wait for.
        wait_until("the click after Down", lambda: self.state()["title"] == MAIN)
        state = self.state()
        self.assertEqual((state["title"], state["checked"], state["focus"]),
                         (MAIN, ["optAddition"], "optAddition"))

    def assert_answer_readable(self, main, dpi=96):
        """An answer in the disabled Result box is readable: its darkest pixel has at least 4.5:1
        of contrast on the box's field."""
        self.driver("click", "frmSumora", MAIN, "cmd8x8")
        x0, y0 = main["client"][:2]
        r = main["by_name"]["txtResult"]["rect"]
        found = {}

        def answer_shown():
            found["shot"] = DESKTOP.screenshot()
            found["field"] = found["shot"].pixel(x0 + r[0] + 3, y0 + r[1] + 3)
            found["text"] = found["shot"].colours(x0 + r[0] + 3, y0 + r[1] + 3, r[2] - 6,
                                                  r[3] - 6) - {found["field"]}
            return bool(found["text"])

        wait_until("the answer on the screen", answer_shown)
        best = max(contrast(found["field"], colour) for colour in found["text"])
        print(f"the answer at {dpi} DPI: {best:.2f}:1 on {found['field']}")
        self.assertGreaterEqual(best, 4.5, f"the answer's contrast on {found['field']}")

    def test_colours_on_screen_and_captions_that_fit(self):
        self.launch()
        main = self.dump("frmSumora", MAIN)
        by = main["by_name"]
        shot = screenshot("main-window.png")
        x0, y0 = main["client"][:2]

        def colours(name, left=0, top=0, width=None, height=None):
            r = by[name]["rect"]
            return shot.colours(x0 + r[0] + left, y0 + r[1] + top, width or r[2] - left,
                                height or r[3] - top)

        self.assertEqual(shot.pixel(x0 + 4, y0 + 4), BROWN)
        label = colours("Label1")
        self.assertTrue(WHITE in label and BROWN in label, "Label1: white text on the brown")
        # The frame's caption along its top edge, and the option buttons' captions right of
        # their round boxes: white text on the brown, and no black anywhere in them.
        frame = colours("fraOper", left=5, width=50, height=11)
        self.assertTrue(WHITE in frame and BROWN in frame and BLACK not in frame,
                        f"the frame's caption is white on brown ({sorted(frame)[:8]})")
        for name in OPTIONS:
            caption = colours(name, left=17)
            self.assertTrue(WHITE in caption and BROWN in caption and BLACK not in caption,
                            f"{name}'s caption is white on brown")
        face = shot.pixel(x0 + by["cmdExit"]["rect"][0] + 4, y0 + by["cmdExit"]["rect"][1] + 4)
        self.assertNotEqual(face, BROWN, "push buttons keep the standard face colour")

        self.assert_answer_readable(main)

        self.assert_captions_fit("frmSumora", MAIN)
        self.driver("menu", "frmSumora", MAIN, "mnuAbout")
        wait_until("the About window", lambda: self.driver("count", ABOUT) == "1")
        self.assert_captions_fit("frmAbout", ABOUT)

    def test_at_192_dpi_places_and_captions_fit_and_the_title_bar_closes(self):
        program = self.launch(dpi=192)
        main = self.dump("frmSumora", MAIN, corner=[px(1245, 192), px(1755, 192)])
        self.assertEqual(main["client"][2:], [1006, 868])
        self.assert_answer_readable(main, dpi=192)
        for name in ("cmd1x5", "cmd10x10", "optAddition", "Label1", "fraOper"):
            twips = {**MAIN_BAND, **GRID}[name][2]
            self.assertEqual(main["by_name"][name]["rect"], rect(*twips, dpi=192), name)
        self.assert_captions_fit("frmSumora", MAIN)
        self.driver("menu", "frmSumora", MAIN, "mnuAbout")
        wait_until("the About window", lambda: self.driver("count", ABOUT) == "1")
        self.assert_captions_fit("frmAbout", ABOUT)

        # Closing the main window from its title bar (the window manager's Alt+F4) ends the
        # program, the About window with it.
        self.activate(MAIN)
        DESKTOP.key("alt+F4")
        self.wait_for_exit(program, "closing the main window")


class AboutWindow(WineTest):
    def open_about(self):
        self.driver("menu", "frmSumora", MAIN, "mnuAbout")
        wait_until("the About window", lambda: self.driver("count", ABOUT) == "1")
        self.sync()
        return self.dump("frmAbout", ABOUT, corner=[218, 236])

    def test_layout_and_stacking(self):
        self.launch()
        about = self.open_about()
        self.assertEqual(about["client"][2:], [212, 140])
        self.assertEqual(about["frame"][:2], [218, 236])
        self.assertTrue(about["style"] & WS_CAPTION == WS_CAPTION
                        and not about["style"] & WS_SYSMENU
                        and about["exstyle"] & WS_EX_TOOLWINDOW and about["owned"]
                        and not about["menu"],
                        "a captioned tool window without system menu, owned by the main window")
        self.assert_controls(about, ABOUT_CONTROLS)
        self.assertEqual(about["by_name"]["lblURL"]["text"], SITE_ADDRESS)
        self.assertEqual(about["by_name"]["cmdAboutClose"]["style"] & BS_TYPEMASK, BS_PUSHBUTTON)
        # Each lower line of labels lies in front of the line above, and all in front of the
        # frame (the window lists its children from the front).
        order = [c["name"] for c in about["controls"]]
        for front, behind in (("lblBy", "lblSumora"), ("lblBy", "lblVersion"),
                              ("lblDivision", "lblBy"), ("lblURL", "lblDivision"),
                              ("lblSumora", "fraAbout"), ("lblVersion", "fraAbout")):
            self.assertLess(order.index(front), order.index(behind), f"{front} before {behind}")
        shot = screenshot("about-window.png")
        self.assertEqual(shot.pixel(about["client"][0] + 2, about["client"][1] + 2), BROWN)
        link = about["by_name"]["lblURL"]["rect"]
        self.assertIn((192, 192, 0), shot.colours(about["client"][0] + link[0],
                                                 about["client"][1] + link[1], link[2], link[3]))

    def test_alt_f4_hides_it_and_leaves_the_main_window(self):
        self.launch()
        self.open_about()
        self.activate(ABOUT)
        self.keys("alt+F4")
        state = self.state()
        self.assertEqual((state["running"], state["about"]), (True, False),
                         "Alt+F4 hides the About window and leaves the main window")

    def test_pointer_link_and_showing_again(self):
        program = self.launch()
        self.driver("click", "frmSumora", MAIN, "cmd4x6")
        about = self.open_about()
        self.assertEqual(self.driver("focus", "frmAbout", ABOUT), "cmdAboutClose")
        self.open_about()
        self.assertEqual(self.driver("count", ABOUT), "1", "About chosen again leaves one window")

        # The hand over the link only: 32 by 32 with its hot spot at the finger's tip.
        def pointer_over(control, hand):
            c = about["by_name"][control]
            DESKTOP.move_pointer(about["client"][0] + c["rect"][0] + 8,
                                 about["client"][1] + c["rect"][1] + c["rect"][3] // 2)
            self.sync()
            found = {}

            def shaped():
                found["image"] = cursor_image()
                return (found["image"][:4] == (32, 32, 12, 1)) == hand

            try:
                wait_until(f"the pointer over {control}", shaped, timeout=5)
            except HarnessError:
                pass
            return found["image"]

        width, height, xhot, yhot, colours = pointer_over("lblURL", hand=True)
        self.assertEqual((width, height, xhot, yhot), (32, 32, 12, 1))
        self.assertTrue({0xFFFFFFFF, 0xFF000080, 0xFF0000FF} <= colours)
        self.assertNotEqual(pointer_over("lblBy", hand=False)[:4], (32, 32, 12, 1))

        # One click, then a double click: three requests; the window stays.
        self.click_at(about, "lblURL")
        c = about["by_name"]["lblURL"]
        DESKTOP.click(about["client"][0] + c["rect"][0] + c["rect"][2] // 2,
                      about["client"][1] + c["rect"][1] + c["rect"][3] // 2, repeat=2)
        def requests():
            if not os.path.exists(WINE.browser_log):
                return []
            with open(WINE.browser_log) as log:
                return [line.rstrip("/") for line in log.read().split()]

        wait_until("the open requests", lambda: len(requests()) >= 3)
        # And no more: once the program has handled the clicks (the sync's paint comes after
        # them), every request it made has left it, and none is under way to the browser.
        self.sync()
        wait_until("the requests under way", lambda: not requests_under_way())
        self.assertEqual(requests(), [SITE_ADDRESS.rstrip("/")] * 3)
        self.assertEqual(self.driver("count", ABOUT), "1")

        self.driver("click", "frmAbout", ABOUT, "cmdAboutClose")
        self.assertEqual(self.driver("count", ABOUT), "0", "Ok hides the About window")
        self.assertEqual(self.text(MAIN, "frmSumora", "txtResult"), " 10")
        again = self.open_about()
        self.assertEqual((again["controls"], again["frame"]), (about["controls"], about["frame"]),
                         "shown again: the same window with the same contents")

        # E&xit from the menu ends the process, the visible About window with it.
        self.driver("menu", "frmSumora", MAIN, "mnuExit")
        self.wait_for_exit(program, "Exit")


class Failure(WineTest):
    def test_a_window_that_cannot_be_built_is_reported_and_ends_the_program(self):
        program = start_program(PROBE)
        self.addCleanup(self.stop, program)
        title = os.path.splitext(os.path.basename(PROBE))[0]
        wait_until("the message box", lambda: self.driver("count", title) == "1", timeout=60)
        words = " ".join(WINE.driver.json("texts", title))
        self.assertIn("the stacking pairs of frmBroken form a cycle", words)
        DESKTOP.focus(DESKTOP.wait_for_window(title))
        DESKTOP.key("Return")
        try:
            status = program.wait(timeout=20)
        except subprocess.TimeoutExpired:
            status = None
        self.assertEqual(status, 1)
        with open(program.stderr_path, encoding="utf-8", errors="replace") as errors:
            self.assertIn(f"{title}: the stacking pairs of frmBroken form a cycle", errors.read())


class LayoutProbe(WineTest):
    """layout_probe's window, with what the program's own windows do not hold."""

    TITLE = "Layout probe"

    def test_nested_frames_and_aligned_text_boxes(self):
        program = start_program(LAYOUT_PROBE)
        self.addCleanup(self.stop, program)
        wait_until("the probe's window", lambda: self.driver("count", self.TITLE) == "1",
                   timeout=60)
        window = self.dump("frmProbe", self.TITLE)
        by = window["by_name"]
        # A frame's place adds to its frame's, however deep.
        self.assertEqual(by["fraInner"]["rect"], rect(120 + 240, 120 + 240, 2000, 800))
        self.assertEqual(by["lblDeep"]["rect"], rect(120 + 240 + 120, 120 + 240 + 300, 1200, 255))
        self.assertEqual(by["txtRight"]["style"] & (ES_CENTER | ES_RIGHT), ES_RIGHT)
        self.assertEqual(by["txtCentre"]["style"] & (ES_CENTER | ES_RIGHT), ES_CENTER)

        # On the screen: the text at the right end of one box, in the middle of the other.
        for name in ("txtRight", "txtCentre"):
            self.driver("settext", "frmProbe", self.TITLE, name, "88")
        self.sync()
        shot = screenshot("layout-probe.png")

        def inked(name, start, end):
            """Whether text shows between two fractions of the box's inside width."""
            x, y, width, height = by[name]["rect"]
            left, top = window["client"][0] + x + 3, window["client"][1] + y + 3
            field = shot.pixel(left, top)
            inside = width - 6
            return shot.colours(left + int(inside * start), top, int(inside * (end - start)),
                                height - 6) != {field}

        self.assertEqual([inked("txtRight", *part) for part in ((0, 0.5), (0.5, 1))],
                         [False, True], "the right-aligned text lies in the right half")
        self.assertEqual([inked("txtCentre", *part) for part in ((0, 0.3), (0.3, 0.7), (0.7, 1))],
                         [False, True, False], "the centred text lies in the middle")


class RandomWalk(WineTest):
    """Real keys and clicks chosen at random, and after each one the main window checked: the
    title and the hundred captions belong to the chosen operation, the guess box is enabled
    exactly in figure mode, no menu is left open, and the program runs unless the action was
    E&xit, when it must have ended (and is started again)."""

    LETTERS = "abcfghmoqxz0"
    EXITS_ARE_RARE = 0.15  # the share of would-be exits that the walk lets happen

    def test_seeded_walk_of_real_keys_and_clicks(self):
        seed = int(os.environ.get("SUMORA_WALK_SEED") or random.SystemRandom().randrange(2 ** 31))
        seconds = float(os.environ.get("SUMORA_WALK_SECONDS", "120"))
        print(f"note  random walk seed {seed} (replay with SUMORA_WALK_SEED={seed})", flush=True)
        rng = random.Random(seed)
        self.program = self.launch()
        self.main = self.dump("frmSumora", MAIN)
        self.about = None
        self.figure = False
        history = []
        started = time.monotonic()
        actions = exits = 0
        state = self.state()
        while actions < 500 or time.monotonic() - started < seconds:
            if state["active"] == "-":
                self.activate_any(state)
                state = self.state()
            action, ends = self.choose(rng, state)
            history.append(action["what"])
            action["do"]()
            actions += 1
            try:
                if ends:
                    self.wait_for_exit(self.program, action["what"])
                    exits += 1
                    self.program = self.launch()
                    self.figure = False
                    state = self.state()
                    continue
                state = self.settled()
                if "about" in action:
                    state = self.wait_for_about(action["about"], action["what"])
                state = self.check_read(state)
            except (AssertionError, HarnessError) as failure:
                screenshot("random-walk-failure.png")
                ended = self.program.poll()
                what = f"the program ended (status {ended})" if ended is not None else failure
                raise AssertionError(
                    f"random walk seed {seed}, action {actions} ({action['what']}): {what}; "
                    f"the actions before it: {history[-12:-1]}") from failure
        elapsed = time.monotonic() - started
        print(f"note  random walk: {actions} actions in {elapsed:.0f} s, {exits} of them ending "
              "the program", flush=True)
        self.check(self.state())

    def settled(self):
        """The state once the program has handled the input and the window manager's answer
        to it has arrived: a real click's activation reaches the program after the click, and
        an action sent by the driver next could otherwise be overtaken by it."""
        def agreed():
            self.sync()
            state = self.state()
            return state if state["active"] == state["foreground"] else None

        return wait_until("the active window and the foreground one to agree", agreed,
                          timeout=20)

    def wait_for_about(self, shown, what):
        """The state once the About window is shown and active, or hidden and no longer active,
        as the action must leave it. Which window is active follows the window manager's
        answer, which can come after the program has handled the input, more so on a busy
        machine; the next action is chosen by the window that is active."""
        def settled():
            self.sync()
            state = self.state()
            if shown:
                return state if state["about"] and state["active"] == "frmAbout" else None
            return state if not state["about"] and state["active"] != "frmAbout" else None

        return wait_until(f"the About window {'shown' if shown else 'hidden'} after {what}",
                          settled, timeout=20)

    def check_read(self, state):
        """Checks the main window as read, and returns the state to go on from. The sync waits
        for the input that has reached the program, but X can hand a click or key over to it a
        moment later, and the driver reads the controls one message at a time: such a read can
        fall into the program's handling of that input and see half of it (the option button
        clicked checked and the one before it not yet cleared). So a read that fails the check
        is read again until two reads in a row agree, and that state must pass; a fault that the
        program leaves standing fails as before."""
        try:
            self.check(state)
            return state
        except AssertionError:
            pass
        last = {"state": state}

        def steady():
            self.sync()
            again = self.state()
            if again == last["state"]:
                return again
            last["state"] = again
            return None

        state = wait_until("two reads of the main window in a row that agree", steady, timeout=20)
        self.check(state)
        return state

    def activate_any(self, state):
        """No window of the program has the keyboard: the main window is given it, as a user
        clicks its title bar."""
        DESKTOP.focus(DESKTOP.wait_for_window(state["title"]))
        self.sync()

    def check(self, state):
        self.assertTrue(state["running"], "the program runs")
        self.assertEqual(len(state["checked"]), 1, "one option button is chosen")
        title, symbol = OPERATIONS[state["checked"][0]]
        self.assertEqual(state["title"], title)
        self.assertEqual(state["captions"],
                         [f"{a}{symbol}{b}" for a in range(1, 11) for b in range(1, 11)])
        self.assertEqual(state["guess_enabled"], self.figure, "the guess box follows the mode")
        self.assertFalse(state["menu_mode"], "no menu is left open")

    def choose(self, rng, state):
        """An action fitting the program's state, and whether it ends the program."""
        kind = rng.choices(["letter", "alt", "key", "click", "menu"], [20, 20, 25, 27, 8])[0]
        active = state["active"]
        if kind == "letter":
            letter = rng.choice(self.LETTERS)
            return self.key_action(letter), False
        if kind == "alt":
            letter = rng.choice(self.LETTERS)
            if active == "frmSumora" and letter == "x" and rng.random() > self.EXITS_ARE_RARE:
                letter = "q"
            keys, ends = [f"alt+{letter}"], active == "frmSumora" and letter == "x"
            if active == "frmSumora" and letter in "mh":
                # An open menu takes the next key: an item's letter, or Esc twice to leave it.
                items = {"m": ["g", "f", "x", "Escape Escape"], "h": ["a", "Escape Escape"]}[letter]
                item = rng.choice(items)
                if item == "x" and rng.random() > self.EXITS_ARE_RARE:
                    item = "Escape Escape"
                keys += item.split()
                ends = item == "x"
                self.figure = {"g": False, "f": True}.get(item, self.figure)
                if item == "a":
                    return self.key_action(*keys, about=True), ends
            if active == "frmAbout" and letter == "o":
                return self.key_action(*keys, about=False), ends
            return self.key_action(*keys), ends
        if kind == "key":
            key = rng.choice(["Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Return",
                              "space", "Escape"])
            ends = (active == "frmSumora" and state["focus"] == "cmdExit"
                    and key in ("Return", "space"))
            if ends and rng.random() > self.EXITS_ARE_RARE:
                key = "Escape"
                ends = False
            if active == "frmAbout" and key in ("Return", "space"):
                # The About window's one button has the focus: either key presses it.
                return self.key_action(key, about=False), ends
            return self.key_action(key), ends
        if kind == "menu":
            item = rng.choices(["mnuGive", "mnuFigure", "mnuAbout", "mnuExit"], [4, 4, 3, 1])[0]
            self.figure = {"mnuGive": False, "mnuFigure": True}.get(item, self.figure)
            action = {"what": f"menu {item}",
                      "do": lambda: self.driver("menu", "frmSumora", state["title"], item)}
            if item == "mnuAbout":
                action["about"] = True
            return action, item == "mnuExit"
        return self.click_action(rng, state)

    def key_action(self, *keys, about=None):
        """Keys pressed; with about, whether they leave the About window shown."""
        action = {"what": " ".join(keys), "do": lambda: DESKTOP.key(*keys)}
        if about is not None:
            action["about"] = about
        return action

    def click_action(self, rng, state):
        """A real click on a control of either window; the About window, above the main window,
        takes the clicks that land on it."""
        about_frame = state["about_frame"]
        if state["about"] and rng.random() < 0.3:
            if self.about is None:
                self.about = self.dump("frmAbout", ABOUT, corner=[218, 236])
            window, name = self.about, rng.choice(list(ABOUT_CONTROLS))
        else:
            window, name = self.main, rng.choice(list({**MAIN_BAND, **GRID}))
            if name == "cmdExit" and rng.random() > self.EXITS_ARE_RARE:
                name = "cmdClear"
        c = window["by_name"][name]
        x = window["client"][0] + c["rect"][0] + c["rect"][2] // 2
        y = window["client"][1] + c["rect"][1] + c["rect"][3] // 2
        covered = (state["about"] and window is self.main
                   and about_frame[0] <= x < about_frame[0] + about_frame[2]
                   and about_frame[1] <= y < about_frame[1] + about_frame[3])
        ends = window is self.main and name == "cmdExit" and not covered
        action = {"what": f"click {name}", "do": lambda: DESKTOP.click(x, y)}
        if window is self.about and name == "cmdAboutClose":
            action["about"] = False
        return action, ends


if __name__ == "__main__":
    SUMORA, DRIVER, PROBE, LAYOUT_PROBE, SITE_ADDRESS = sys.argv[1:6]
    unittest.main(argv=[sys.argv[0], *sys.argv[6:]], verbosity=2)
