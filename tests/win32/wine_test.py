"""Sumora.exe under Wine on a private X display with openbox, looked into and driven by
sumora_driver.exe (another Windows program in the same Wine prefix) and by real xdotool
clicks and keys.

Usage: wine_test.py SUMORA_EXE DRIVER_EXE ARTIFACT_DIR SITE_ADDRESS

The link's open request is seen where Wine hands it to a Unix browser: the prefix names a small
script as its browser, which writes down each address it is given.

Expected places come from the layouts' twips at 96 DPI (15 twips to the pixel), written out
here independently of the program's own tables.
"""

import ctypes
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

SUMORA, DRIVER, ARTIFACTS, SITE_ADDRESS = sys.argv[1:5]
MAIN = "Sumora - Addition"
ABOUT = "About Sumora"

# Window and control styles (winuser.h).
WS_CHILD, WS_VISIBLE, WS_DISABLED = 0x40000000, 0x10000000, 0x08000000
WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX = 0x00020000, 0x00010000
WS_GROUP, WS_TABSTOP = 0x00020000, 0x00010000
WS_EX_TOOLWINDOW, WS_EX_APPWINDOW = 0x80, 0x40000
BS_TYPEMASK, BS_PUSHBUTTON, BS_DEFPUSHBUTTON = 0xF, 0x0, 0x1
BS_GROUPBOX, BS_AUTORADIOBUTTON = 0x7, 0x9
ES_AUTOHSCROLL, ES_MULTILINE = 0x80, 0x4
SS_TYPEMASK, SS_LEFT, SS_RIGHT, SS_LEFTNOWORDWRAP, SS_NOTIFY = 0x1F, 0x0, 0x2, 0xC, 0x100

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def px(twips, dpi=96):
    """The nearest pixel, halves rounded up."""
    return (twips * dpi + 720) // 1440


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
# frmAbout: the labels' places are the frame's (120, 120) plus their own.
ABOUT_CONTROLS = {
    "cmdAboutClose": ("Button", "&Ok!", (2040, 1680, 975, 375)),
    "fraAbout": ("Button", "", (120, 120, 2895, 1455)),
    "lblSumora": ("Static", "Sumora", (480, 360, 1215, 255)),
    "lblVersion": ("Static", "Version 1.01", (1800, 360, 975, 255)),
    "lblBy": ("Static", "By Orvel Software", (1080, 600, 1215, 255)),
    "lblDivision": ("Static", "A Division of Tarnwell Services", (720, 840, 1935, 255)),
    "lblURL": ("Static", SITE_ADDRESS, (360, 1080, 2535, 255)),
}


class Desktop:
    """Xvfb on a free display, openbox, a private Wine prefix and home folder."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="sumora-wine-")
        home = os.path.join(self.root, "home")
        os.mkdir(home)
        self.env = dict(os.environ, HOME=home, WINEPREFIX=os.path.join(self.root, "prefix"),
                        WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                        XDG_CONFIG_HOME=os.path.join(home, ".config"))
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displays:
            self.env["DISPLAY"] = ":" + displays.readline().strip()
        self.openbox = subprocess.Popen(["openbox"], env=self.env, stderr=subprocess.DEVNULL)
        self.wait_for(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")[1],
                      10, "openbox")

    def wait_for(self, condition, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return True
            time.sleep(0.1)
        raise RuntimeError("timed out waiting for " + what)

    def run(self, *command, timeout=60):
        """Runs a command to its end and returns its exit status and output. The output goes
        through a file: Wine's helper processes inherit a pipe and would hold it open."""
        with tempfile.TemporaryFile(mode="w+") as output:
            status = subprocess.run(list(command), env=self.env, stdout=output,
                                    stderr=subprocess.DEVNULL, timeout=timeout).returncode
            output.seek(0)
            return status, output.read()

    def close(self):
        self.run("wineserver", "-k")
        for process in (self.openbox, self.xvfb):
            process.terminate()
            process.wait()
        shutil.rmtree(self.root, ignore_errors=True)


def main():
    desktop = Desktop()
    sumora = None
    try:
        started = time.monotonic()
        desktop.run("wineboot", "-i", timeout=180)
        print(f"note  Wine prefix created in {time.monotonic() - started:.1f} s", flush=True)
        browser = os.path.join(desktop.root, "browser")
        with open(browser, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$@\" >> {desktop.root}/opened\n")
        os.chmod(browser, 0o755)
        desktop.run("wine", "reg", "add", r"HKCU\Software\Wine\WineBrowser", "/v", "Browsers",
                    "/d", browser, "/f")
        sumora = subprocess.Popen(["wine", SUMORA], env=desktop.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        scenario(desktop, sumora)
        # Again at 144 DPI: twips become more pixels.
        desktop.run("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                    "/t", "REG_DWORD", "/d", "144", "/f")
        sumora = subprocess.Popen(["wine", SUMORA], env=desktop.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        at_144_dpi(desktop, sumora)
    finally:
        if sumora is not None and sumora.poll() is None:
            sumora.kill()
        desktop.close()
    print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
    return 1 if failures else 0


def driver(desktop, *commands):
    """Runs the driver once for a list of commands; returns one output line per command."""
    argv = ["wine", DRIVER]
    for i, command in enumerate(commands):
        argv += ([";"] if i else []) + list(command)
    status, output = desktop.run(*argv)
    lines = output.replace("\r", "").splitlines()
    if status != 0 or len(lines) != len(commands):
        raise RuntimeError(f"driver {commands}: {output}")
    return lines


def one(desktop, *command):
    return driver(desktop, command)[0]


def text(desktop, title, form, control):
    return json.loads(one(desktop, "text", form, title, control))


def dump(desktop, form, title):
    window = json.loads(one(desktop, "dump", form, title))
    window["by_name"] = {c["name"]: c for c in window["controls"]}
    return window


def settled_dump(desktop, form, title, corner):
    """The window once it stands at `corner`: for a moment after a window is mapped, Wine can
    report the place of the X window inside the window manager's frame instead."""
    found = {}

    def placed():
        found["window"] = dump(desktop, form, title)
        return found["window"]["frame"][:2] == corner

    try:
        desktop.wait_for(placed, 5, f"{title} at {corner}")
    except RuntimeError:
        pass
    return found["window"]


def xdotool(desktop, *args):
    desktop.run("xdotool", *args)


def click_at(desktop, window, control):
    """A real mouse click in the middle of a control."""
    c = window["by_name"][control]
    x = window["client"][0] + c["rect"][0] + c["rect"][2] // 2
    y = window["client"][1] + c["rect"][1] + c["rect"][3] // 2
    xdotool(desktop, "mousemove", "--sync", str(x), str(y), "click", "--delay", "0", "1")


def settled(read, tries=20, expected=None, patience=15.0):
    """What `read` gives once real input has been worked off: Wine takes X events in
    asynchronously, so wait for the same answer twice in a row, 0.2 s apart. With `expected`,
    first give a busy machine up to `patience` seconds to get there: a long run of keys can
    pause halfway for longer than two reads."""
    last = read()
    deadline = time.monotonic() + patience
    while expected is not None and last != expected and time.monotonic() < deadline:
        time.sleep(0.2)
        last = read()
    for _ in range(tries):
        time.sleep(0.2)
        now = read()
        if now == last:
            return now
        last = now
    return last


def keys(desktop, *names):
    xdotool(desktop, "key", "--delay", "20", *names)


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def pointer_over(desktop, window, control):
    """The mouse pointer's size, hot spot and set of colours (ARGB) over a control, from the X
    server."""
    c = window["by_name"][control]
    x = window["client"][0] + c["rect"][0] + 8
    y = window["client"][1] + c["rect"][1] + c["rect"][3] // 2
    xdotool(desktop, "mousemove", "--sync", str(x), str(y))
    return settled(lambda: cursor_image(desktop))


def cursor_image(desktop):
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(desktop.env["DISPLAY"].encode())
    try:
        image = xfixes.XFixesGetCursorImage(display).contents
        colours = {image.pixels[i] & 0xFFFFFFFF for i in range(image.width * image.height)}
        return image.width, image.height, image.xhot, image.yhot, colours
    finally:
        xlib.XCloseDisplay(display)


def screenshot(desktop, name):
    os.makedirs(ARTIFACTS, exist_ok=True)
    path = os.path.join(ARTIFACTS, name)
    desktop.run("import", "-window", "root", path)
    ppm = subprocess.run(["convert", path, "ppm:-"], capture_output=True).stdout
    # P6 header: magic, width, height, maximum value, each followed by one white space.
    fields, at = [], 0
    while len(fields) < 4:
        while ppm[at:at + 1].isspace():
            at += 1
        start = at
        while not ppm[at:at + 1].isspace():
            at += 1
        fields.append(ppm[start:at])
    width = int(fields[1])
    pixels = ppm[at + 1:]

    def pixel(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])
    return pixel


def colours_in(pixel, window, control):
    c = window["by_name"][control]
    x0, y0 = window["client"][0] + c["rect"][0], window["client"][1] + c["rect"][1]
    return {pixel(x, y) for x in range(x0, x0 + c["rect"][2]) for y in range(y0, y0 + c["rect"][3])}


def check_controls(window, expected, what):
    for name, (cls, caption, twips) in expected.items():
        c = window["by_name"].get(name)
        if c is None:
            check(False, f"{what}: {name} exists")
            continue
        good = (c["class"] == cls and c["rect"] == rect(*twips) and c["parent_is_window"] and
                c["text"] == caption)
        check(good, f"{what}: {name} is a {cls} {caption!r} at {rect(*twips)}"
              + ("" if good else f" (got {c['class']} {c['text']!r} at {c['rect']})"))
    check(len(window["controls"]) == len(expected),
          f"{what} has {len(expected)} controls (got {len(window['controls'])})")


def scenario(desktop, sumora):
    desktop.wait_for(lambda: one(desktop, "count", MAIN) == "1", 60, "the main window")
    main = settled_dump(desktop, "frmSumora", MAIN, [83, 117])
    by = main["by_name"]

    # The window: client area 7545 x 6510, a sizable frame with a menu, in the task bar.
    check(main["client"][2:] == [503, 434], f"main client area 503x434 (got {main['client'][2:]})")
    check(main["frame"][:2] == [83, 117], f"main frame's corner at 83,117 (got {main['frame'][:2]})")
    needed = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX
    check(main["style"] & needed == needed, "main window has the system menu, sizing border and boxes")
    check(main["menu"] and not main["owned"] and not main["exstyle"] & WS_EX_TOOLWINDOW,
          "main window has a menu bar and is a task bar window")
    check_controls(main, {**MAIN_BAND, **GRID}, "main window")

    kinds = {name: c["style"] & BS_TYPEMASK for name, c in by.items() if c["class"] == "Button"}
    check(all(kinds[n] == BS_PUSHBUTTON for n in list(GRID) + ["cmdExit", "cmdClear"]),
          "the grid, Exit and Clear are plain push buttons, none the default")
    options = ["optAddition", "optMult", "optSubtract", "optDiv"]
    check(all(kinds[n] == BS_AUTORADIOBUTTON for n in options) and kinds["fraOper"] == BS_GROUPBOX,
          "option buttons are auto radio buttons in a group box")
    check([n for n in options if by[n]["checked"]] == ["optAddition"], "optAddition alone is chosen")
    order = [c["name"] for c in main["controls"]]
    first_option = min(order.index(n) for n in options)
    check(sorted(order[first_option:first_option + 4]) == sorted(options)
          and by[order[first_option]]["style"] & WS_GROUP
          and not any(by[n]["style"] & WS_GROUP for n in order[first_option + 1:first_option + 4])
          and by[order[first_option + 4]]["style"] & WS_GROUP,
          "the four option buttons are one group, WS_GROUP on the first only")
    check(all(order.index(n) < order.index("fraOper") for n in options)
          and order.index("optDiv") < order.index("optSubtract")
          and order.index("Label1") < order.index("lblResult"),
          "stacking: options before fraOper, optDiv before optSubtract, Label1 before lblResult")
    for name in ("txtYourGuess", "txtResult"):
        s = by[name]["style"]
        check(s & WS_DISABLED and s & ES_AUTOHSCROLL and not s & ES_MULTILINE and by[name]["text"] == "",
              f"{name} is an empty, disabled, one-line box")
    check(by["Label1"]["style"] & SS_TYPEMASK == SS_RIGHT and by["lblResult"]["style"] & SS_TYPEMASK
          in (SS_LEFT, SS_LEFTNOWORDWRAP), "Label1 is right-aligned, lblResult left-aligned")

    # The window icon, as Wine hands it to the X server: the digits 1 to 5 placed like the
    # spots of a die, each in its colour and box, on a transparent background.
    status, output = desktop.run("sh", "-c", f"xprop -id $(xdotool search --name '{MAIN}' | head -1)"
                                 " -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON")
    values = [int(v) for v in output.split("=", 1)[1].split(",")] if "=" in output else []
    icon = values[2:2 + 32 * 32] if values[:2] == [32, 32] else []
    boxes = {0xFFFF0000: (4, 6, 2, 10), 0xFFFF00FF: (24, 28, 2, 10), 0xFF00FF00: (14, 18, 10, 18),
             0xFFFFFF00: (4, 8, 20, 28), 0xFF0000FF: (24, 28, 20, 28)}
    seen = {}
    for i, argb in enumerate(icon):
        if argb >> 24:
            seen.setdefault(argb, set()).add((i % 32, i // 32))
    check(len(icon) == 1024 and set(seen) == set(boxes) and all(
        all(x0 <= x <= x1 and y0 <= y <= y1 for x, y in seen[c])
        for c, (x0, x1, y0, y1) in boxes.items()),
        "the window icon shows the five coloured digits in their boxes, the rest transparent")

    # Focus and the Tab order, with real keys. Focusable in give mode: the hundred grid buttons,
    # the option group once, Exit and Clear: 103 places.
    xdotool(desktop, "search", "--name", MAIN, "windowactivate", "--sync")
    check(one(desktop, "focus", "frmSumora", MAIN) == "cmd1x1", "focus starts on cmd1x1")
    tab_steps = [(1, "cmd1x2"), (16, "cmd2x9"), (1, "cmd3x1"), (1, "optAddition"), (1, "cmdExit"),
                 (1, "cmd3x2"), (8, "cmd1x10"), (73, "cmdClear"), (1, "cmd1x1")]
    for count, expected in tab_steps:
        keys(desktop, *["Tab"] * count)
        got = settled(lambda: one(desktop, "focus", "frmSumora", MAIN), expected=expected)
        check(got == expected, f"{count} more Tab(s) lead to {expected} (got {got})")

    # Enter presses the focused button, Esc nothing.
    keys(desktop, "Return")
    check(settled(lambda: text(desktop, MAIN, "frmSumora", "txtResult"), expected=" 2") == " 2", "Enter on cmd1x1 shows \" 2\"")
    keys(desktop, "Escape")
    check(settled(lambda: driver(desktop, ("count", MAIN), ("text", "frmSumora", MAIN, "txtResult")))
          == ["1", '" 2"'],
          "Esc presses nothing in the main window")

    # The arrow keys move across the grid and stop at its edges.
    for key, count, expected in (("Right", 1, "cmd1x2"), ("Down", 1, "cmd2x2"), ("Left", 5, "cmd2x1"),
                                 ("Up", 3, "cmd1x1"), ("Down", 12, "cmd10x1"), ("Up", 9, "cmd1x1")):
        keys(desktop, *[key] * count)
        got = settled(lambda: one(desktop, "focus", "frmSumora", MAIN), expected=expected)
        check(got == expected, f"{count} x {key} lead to {expected} (got {got})")

    # Give mode: the sum, written with its leading space.
    one(desktop, "click", "frmSumora", MAIN, "cmd3x7")
    check(text(desktop, MAIN, "frmSumora", "txtResult") == " 10", "3+7 shows \" 10\"")

    # Figure mode: a guess typed with real keys into the enabled box.
    one(desktop, "menu", "frmSumora", MAIN, "mnuFigure")
    main = dump(desktop, "frmSumora", MAIN)
    check(not main["by_name"]["txtYourGuess"]["style"] & WS_DISABLED, "figure mode enables the guess box")
    click_at(desktop, main, "txtYourGuess")
    settled(lambda: one(desktop, "focus", "frmSumora", MAIN))
    xdotool(desktop, "type", "--delay", "20", "10")
    check(settled(lambda: text(desktop, MAIN, "frmSumora", "txtYourGuess"), expected="10") == "10",
          "the typed guess reads \"10\"")
    for key, expected in (("shift+Tab", "cmdClear"), ("Tab", "txtYourGuess"), ("Tab", "cmd1x1")):
        keys(desktop, key)
        got = settled(lambda: one(desktop, "focus", "frmSumora", MAIN), expected=expected)
        check(got == expected, f"figure mode: {key} leads to {expected} (got {got})")
    one(desktop, "click", "frmSumora", MAIN, "cmd3x7")
    check(text(desktop, MAIN, "frmSumora", "txtResult") == "Right!", "guess \"10\" on 3+7 is \"Right!\"")
    one(desktop, "settext", "frmSumora", MAIN, "txtYourGuess", "010")
    one(desktop, "click", "frmSumora", MAIN, "cmd3x7")
    check(text(desktop, MAIN, "frmSumora", "txtResult") == "Try Again!",
          "guess \"010\" on 3+7 is \"Try Again!\"")
    keys(desktop, "alt+c")
    check(settled(lambda: driver(desktop, ("text", "frmSumora", MAIN, "txtResult"),
                                 ("text", "frmSumora", MAIN, "txtYourGuess")),
                  expected=['""', '""']) == ['""', '""'],
          "Alt+C clears both boxes")
    one(desktop, "menu", "frmSumora", MAIN, "mnuGive")

    # An operation: the title and every caption follow; BM_CLICK and a real click agree.
    one(desktop, "click", "frmSumora", MAIN, "optMult")
    mult = "Sumora - Multiplication"
    check(one(desktop, "count", mult) == "1", "choosing Multiplication sets the title")
    main = dump(desktop, "frmSumora", mult)
    check(all(main["by_name"][f"cmd{a}x{b}"]["text"] == f"{a}x{b}" for a in range(1, 11)
              for b in range(1, 11)), "all hundred captions read AxB")
    check([n for n in options if main["by_name"][n]["checked"]] == ["optMult"],
          "optMult alone is chosen")
    one(desktop, "click", "frmSumora", mult, "cmd4x6")
    by_message = text(desktop, mult, "frmSumora", "txtResult")
    one(desktop, "settext", "frmSumora", mult, "txtResult", "")
    click_at(desktop, main, "cmd4x6")
    by_mouse = settled(lambda: text(desktop, mult, "frmSumora", "txtResult"))
    check(by_message == " 24" and by_mouse == by_message,
          f"4x6 shows \" 24\" by BM_CLICK ({by_message!r}) and by a mouse click ({by_mouse!r})")
    click_at(desktop, main, "optAddition")
    check(settled(lambda: one(desktop, "count", MAIN)) == "1",
          "a mouse click on Addition brings its title back")

    # The About window: one, a captioned tool window without system menu, owned, not resizable.
    one(desktop, "menu", "frmSumora", MAIN, "mnuAbout")
    desktop.wait_for(lambda: one(desktop, "count", ABOUT) == "1", 10, "the About window")
    about = settled_dump(desktop, "frmAbout", ABOUT, [218, 236])
    check(about["client"][2:] == [212, 140], f"About client area 212x140 (got {about['client'][2:]})")
    check(about["frame"][:2] == [218, 236], f"About frame's corner at 218,236 (got {about['frame'][:2]})")
    check(about["style"] & WS_CAPTION == WS_CAPTION and not about["style"] & WS_SYSMENU
          and about["exstyle"] & WS_EX_TOOLWINDOW and about["owned"] and not about["menu"],
          "About is a captioned tool window without system menu, owned by the main window")
    check_controls(about, ABOUT_CONTROLS, "About window")
    check(about["by_name"]["cmdAboutClose"]["style"] & BS_TYPEMASK == BS_PUSHBUTTON,
          "Ok is a plain push button")
    check(one(desktop, "focus", "frmAbout", ABOUT) == "cmdAboutClose", "the focus is on Ok")
    one(desktop, "menu", "frmSumora", MAIN, "mnuAbout")
    check(one(desktop, "count", ABOUT) == "1", "About chosen again leaves one About window")

    pixel = screenshot(desktop, "main-and-about.png")
    client = main["client"]
    background = pixel(client[0] + 4, client[1] + 4)
    check(background == (128, 64, 64), f"main background is 128,64,64 (got {background})")
    check((255, 255, 255) in colours_in(pixel, main, "Label1")
          and (128, 64, 64) in colours_in(pixel, main, "Label1"),
          "Label1 shows white text on the window's colour")
    check((255, 255, 255) in colours_in(pixel, main, "optDiv"), "option captions are white")
    face = pixel(client[0] + by["cmdExit"]["rect"][0] + 4, client[1] + by["cmdExit"]["rect"][1] + 4)
    print(f"note  a push button's face is {face}", flush=True)
    check(face != (128, 64, 64), "push buttons keep the standard face colour")
    check((192, 192, 0) in colours_in(pixel, about, "lblURL"), "the link's text is 192,192,0")
    about_bg = pixel(about["client"][0] + 2, about["client"][1] + 2)
    check(about_bg == (128, 64, 64), f"About background is 128,64,64 (got {about_bg})")

    # The hand over the link only; each click on it one open request, the window staying.
    width, height, xhot, yhot, colours = pointer_over(desktop, about, "lblURL")
    check((width, height, xhot, yhot) == (32, 32, 12, 1) and
          {0xFFFFFFFF, 0xFF000080, 0xFF0000FF} <= colours,
          f"over the link the pointer is the hand, hot spot 12,1 (got {width}x{height} at {xhot},{yhot})")
    hand = (width, height, xhot, yhot)
    other = pointer_over(desktop, about, "lblBy")[:4]
    check(other != hand, f"over another label the pointer is the default one (got {other})")
    # One click, then a double click: three requests.
    click_at(desktop, about, "lblURL")
    xdotool(desktop, "click", "--repeat", "2", "--delay", "80", "1")
    opened = os.path.join(desktop.root, "opened")
    desktop.wait_for(lambda: os.path.exists(opened) and len(open(opened).read().split()) >= 3, 20,
                     "the open requests")
    time.sleep(1)
    requests = [line.rstrip("/") for line in open(opened).read().split()]
    check(requests == [SITE_ADDRESS.rstrip("/")] * 3,
          f"three quick clicks on the link ask the shell three times to open {SITE_ADDRESS} "
          f"(got {requests})")
    check(one(desktop, "count", ABOUT) == "1", "the About window stays after the link's click")

    one(desktop, "click", "frmAbout", ABOUT, "cmdAboutClose")
    check(one(desktop, "count", ABOUT) == "0", "Ok hides the About window")
    check(text(desktop, MAIN, "frmSumora", "txtResult") == " 24",
          "showing and hiding About leaves the main window's result as it was")

    # Shown again: the same window with the same contents. Keys go to the window that has the X
    # input focus, which a window shown by another process's message does not get by itself.
    one(desktop, "menu", "frmSumora", MAIN, "mnuAbout")
    again = settled_dump(desktop, "frmAbout", ABOUT, about["frame"][:2])
    check(again["controls"] == about["controls"] and again["frame"] == about["frame"],
          "About shown again is the same window with the same contents")
    xdotool(desktop, "search", "--name", ABOUT, "windowactivate", "--sync")
    keys(desktop, "Escape")
    check(settled(lambda: one(desktop, "count", ABOUT)) == "1", "Esc presses nothing")
    keys(desktop, "Tab")
    check(settled(lambda: one(desktop, "focus", "frmAbout", ABOUT)) == "cmdAboutClose",
          "Tab leaves the focus on Ok")
    keys(desktop, "alt+o")
    check(settled(lambda: one(desktop, "count", ABOUT), expected="0") == "0", "Alt+O presses Ok")
    one(desktop, "menu", "frmSumora", MAIN, "mnuAbout")
    xdotool(desktop, "search", "--name", ABOUT, "windowactivate", "--sync")
    keys(desktop, "alt+F4")
    check(settled(lambda: driver(desktop, ("count", ABOUT), ("count", MAIN)),
                  expected=["0", "1"]) == ["0", "1"],
          "Alt+F4 hides the About window and leaves the main window")
    one(desktop, "menu", "frmSumora", MAIN, "mnuAbout")

    # E&xit from the menu ends the process with status 0, the visible About window with it.
    one(desktop, "menu", "frmSumora", MAIN, "mnuExit")
    try:
        status = sumora.wait(timeout=15)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"Exit ends the process with status 0 (got {status})")


def at_144_dpi(desktop, sumora):
    desktop.wait_for(lambda: one(desktop, "count", MAIN) == "1", 60, "the main window")
    main = settled_dump(desktop, "frmSumora", MAIN, [px(1245, 144), px(1755, 144)])
    check(main["client"][2:] == [755, 651], f"at 144 DPI the client area is 755x651 "
          f"(got {main['client'][2:]})")
    for name in ("cmd1x5", "cmd10x10", "optAddition", "Label1"):
        _, _, twips = {**MAIN_BAND, **GRID}[name]
        got = main["by_name"][name]["rect"]
        check(got == rect(*twips, dpi=144), f"at 144 DPI {name} is at {rect(*twips, dpi=144)} "
              f"(got {got})")

    # Closing the main window from its title bar (the window manager's Alt+F4) ends the program.
    xdotool(desktop, "search", "--name", MAIN, "windowactivate", "--sync")
    keys(desktop, "alt+F4")
    try:
        status = sumora.wait(timeout=15)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"closing the main window ends the process with status 0 (got {status})")


if __name__ == "__main__":
    if os.environ.get("SUMORA_WINE_BUS") != "1":
        # One private D-Bus session for Wine and everything else.
        os.environ["SUMORA_WINE_BUS"] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, "-B",
                                       *sys.argv])
    sys.exit(main())
