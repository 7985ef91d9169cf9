"""End-to-end test harness: the real executable on a private X display.

Desktop() starts, in this order, a private Xvfb (a free display number from -displayfd), the
openbox window manager, a session D-Bus and its accessibility bus; launch() then starts the
program with Qt's accessibility switched on. Everything started here is stopped when the
`with` block ends, whether the test passed or not.

    with Desktop(scale=2) as desktop:
        program = desktop.launch(executable)
        window = desktop.wait_for_window("Sumora - Addition")
        assert desktop.client_geometry(window)[2:] == (1006, 868)

Screenshots are read as raw pixels (no imaging library needed): shot.pixel(x, y) -> (r, g, b).
"""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEFAULT_TIMEOUT = 20.0

# CTest reports a test that exits with this code as skipped (SKIP_RETURN_CODE).
SKIP_CODE = 77

# The display tools the harness runs, with the Debian package of each.
DISPLAY_TOOLS = {
    "Xvfb": "xvfb",
    "xdpyinfo": "x11-utils",
    "xprop": "x11-utils",
    "xwininfo": "x11-utils",
    "openbox": "openbox",
    "xdotool": "xdotool",
    "import": "imagemagick",
    "dbus-daemon": "dbus",
    "dbus-send": "dbus",
}


def skip_unless_present(tools):
    """Ends the test as skipped, with the reason, when one of the tools is not installed: a
    machine without a display server cannot run it, which says nothing about the program."""
    missing = sorted({package for tool, package in tools.items() if shutil.which(tool) is None})
    if missing:
        print(f"skipped: the display tools are missing (install {' '.join(missing)})")
        sys.exit(SKIP_CODE)


class HarnessError(AssertionError):
    pass


def wait_until(what, probe, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Calls probe() until it returns something other than None/False; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise HarnessError(f"timed out after {timeout:.0f} s waiting for {what}")
        # What is probed (the screen, the bus, files) signals no change: it is polled, paced.
        time.sleep(interval)


class Screenshot:
    """The whole screen as 8-bit RGB, read from ImageMagick's PPM output."""

    def __init__(self, ppm):
        match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not match or int(match.group(3)) != 255:
            raise HarnessError("unexpected screenshot format")
        self.width = int(match.group(1))
        self.height = int(match.group(2))
        self._pixels = ppm[match.end():]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self._pixels[offset:offset + 3])

    def colours(self, x, y, width, height):
        """The set of distinct colours in a rectangle."""
        return {self.pixel(x + dx, y + dy) for dy in range(height) for dx in range(width)}

    def count(self, colour, x, y, width, height, tolerance=0):
        """Pixels in a rectangle within `tolerance` of the colour in every channel."""
        return sum(
            1 for dy in range(height) for dx in range(width)
            if all(abs(a - b) <= tolerance for a, b in zip(self.pixel(x + dx, y + dy), colour))
        )


class Desktop:
    def __init__(self, scale=1, screen=(1280, 1024), artifacts=None):
        """scale 2 sets the screen to 192 DPI (Xft.dpi) so that Qt draws everything twice as
        large; artifacts names a folder that receives a screenshot when the test fails."""
        self.scale = scale
        self.screen = screen
        self.artifacts = artifacts or os.environ.get("SUMORA_E2E_ARTIFACTS")
        self.env = dict(os.environ)
        self._processes = []
        self._programs = []
        self._tmp = tempfile.mkdtemp(prefix="sumora-e2e-")
        self._atspi = None

    # -- start and stop ---------------------------------------------------------------------

    def __enter__(self):
        skip_unless_present(DISPLAY_TOOLS)
        try:
            self._start_x()
            self._start_window_manager()
            self._start_buses()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None and self.artifacts:
            try:
                os.makedirs(self.artifacts, exist_ok=True)
                name = os.path.join(self.artifacts, f"failure-{os.getpid()}.png")
                self._run(["import", "-window", "root", name])
                print(f"screenshot of the failure: {name}", file=sys.stderr)
            except Exception:  # noqa: BLE001 - the test's own failure matters more
                pass
        self.close()
        return False

    def _spawn(self, argv, env=None, **kwargs):
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(argv, env=env or self.env, start_new_session=True, **kwargs)
        self._processes.append(process)
        return process

    def _start_x(self):
        read_end, write_end = os.pipe()
        dpi = 96 * self.scale
        width, height = self.screen
        self._spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-dpi", str(dpi), "-nolisten", "tcp", "-noreset",
             # No auto-repeat: on a busy machine xdotool can be kept from releasing a key for
             # longer than the usual half second, and the server would press it again.
             "-ardelay", "60000"],
            pass_fds=(write_end,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                raise HarnessError("Xvfb did not report its display")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise HarnessError("Xvfb exited before reporting its display")
            number += chunk
        os.close(read_end)
        self.display = f":{int(number)}"
        self.env["DISPLAY"] = self.display
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "XAUTHORITY"):
            self.env.pop(variable, None)
        wait_until("the X server", lambda: self._run(["xdpyinfo"], check=False).returncode == 0)
        if self.scale != 1:
            # Qt takes the screen's logical DPI from the Xft.dpi resource.
            self._run(["xprop", "-root", "-format", "RESOURCE_MANAGER", "8s", "-set",
                       "RESOURCE_MANAGER", f"Xft.dpi:\t{dpi}\n"])

    def _start_window_manager(self):
        config = os.path.join(self._tmp, "openbox")
        os.makedirs(config)
        self.env["XDG_CONFIG_HOME"] = self._tmp
        self.env["HOME"] = self._tmp
        # A desktop session has a private runtime folder; without one Qt warns at every start.
        if not self.env.get("XDG_RUNTIME_DIR"):
            runtime = os.path.join(self._tmp, "session-runtime")
            os.makedirs(runtime, mode=0o700)
            self.env["XDG_RUNTIME_DIR"] = runtime
        self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)

        def managed():
            out = self._run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False).stdout
            return "window id" in out

        wait_until("openbox", managed)

    def _start_buses(self):
        daemon = self._spawn(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
        )
        address = daemon.stdout.readline().decode().strip()
        if not address:
            raise HarnessError("the session D-Bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus must be up before the program registers on it.
        self._run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"])

    def own_bus_name(self, name):
        """Owns a well-known name on the session bus until the desktop closes, as the service
        behind it would (a desktop's global menu bar owns com.canonical.AppMenu.Registrar)."""
        helper = self._spawn([sys.executable, "-B", "-c", _OWN_BUS_NAME, name],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        if helper.stdout.readline().strip() != "1":  # DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER
            raise HarnessError(f"could not own {name} on the session bus")

    def start_wayland(self):
        """Starts a headless Wayland compositor (weston) beside the X server and returns what a
        client's environment needs to reach it."""
        runtime = os.path.join(self._tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        socket = "wayland-sumora"
        wayland = {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": socket}
        self._spawn(["weston", "--no-config", "--backend=headless-backend.so",
                     "--shell=kiosk-shell.so", f"--socket={socket}", "--idle-time=0"],
                    env={**self.env, "XDG_RUNTIME_DIR": runtime},
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("weston's socket", lambda: os.path.exists(os.path.join(runtime, socket)))
        return wayland

    def close(self):
        for process in reversed(self._processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self._processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
            for stream in (process.stdin, process.stdout, process.stderr):
                if stream:
                    stream.close()
        self._processes.clear()
        shutil.rmtree(self._tmp, ignore_errors=True)

    def _run(self, argv, check=True, timeout=DEFAULT_TIMEOUT, **kwargs):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                                timeout=timeout, **kwargs)
        if check and result.returncode != 0:
            raise HarnessError(f"{argv[0]} failed ({result.returncode}): {result.stderr.strip()}")
        return result

    # -- the program ----------------------------------------------------------------------

    def launch(self, executable, *args, env=None):
        """Starts the program with accessibility on; returns its Popen (stdout/stderr piped)."""
        program_env = dict(self.env)
        program_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        program_env.update(env or {})
        process = subprocess.Popen(
            [executable, *args], env=program_env, start_new_session=True,
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
        )
        self._processes.append(process)
        return process

    @staticmethod
    def wait_for_exit(process, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end; returns (status, stdout, stderr)."""
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired as error:
            raise HarnessError(f"the program did not end within {timeout:.0f} s") from error
        return process.returncode, out.decode(errors="replace"), err.decode(errors="replace")

    # -- windows ----------------------------------------------------------------------------

    def find_windows(self, title):
        result = self._run(["xdotool", "search", "--onlyvisible", "--name",
                            "^" + re.escape(title) + "$"], check=False)
        return [int(line) for line in result.stdout.split()]

    def wait_for_window(self, title, timeout=DEFAULT_TIMEOUT):
        """The X window id of the visible window with exactly this title."""
        windows = wait_until(f"a window titled {title!r}", lambda: self.find_windows(title), timeout)
        return windows[0]

    def wait_until_gone(self, title, timeout=DEFAULT_TIMEOUT):
        wait_until(f"the window {title!r} to close", lambda: not self.find_windows(title), timeout)

    def client_geometry(self, window):
        """(x, y, width, height) of the window's client area in screen pixels."""
        out = self._run(["xwininfo", "-id", str(window)]).stdout

        def field(label):
            return int(re.search(label + r":\s+(-?\d+)", out).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def wait_for_paint(self, window, background, timeout=DEFAULT_TIMEOUT):
        """A screenshot taken once the window shows its client background (a window is mapped
        before it is painted, which a loaded machine makes visible)."""
        def probe():
            shot = self.screenshot()
            return shot if self._menu_bar_end(window, background, shot) is not None else None

        return wait_until(f"the window painted in {background}", probe, timeout)

    def _menu_bar_end(self, window, background, shot):
        x, y, width, height = self.client_geometry(window)
        column = x + width - 2
        for row in range(y, y + height):
            if shot.pixel(column, row) == tuple(background):
                return x, row, width, y + height - row
        return None

    def area_below_menu_bar(self, window, background, shot=None):
        """(x, y, width, height) of the client area below the window's menu bar: the first row,
        going down the window's right-hand column, in the background colour starts it. (The
        accessibility bus gives Qt's extents in unscaled pixels at other scales, so the
        screen's pixels decide.) Without a screenshot, waits for the window to be painted."""
        area = self._menu_bar_end(window, background,
                                  shot or self.wait_for_paint(window, background))
        if area is None:
            raise HarnessError(f"no pixel of colour {background} in the window's right-hand column")
        return area

    def frame_extents(self, window):
        """(left, right, top, bottom) that the window manager's frame adds."""
        out = self._run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).stdout
        numbers = re.findall(r"\d+", out.split("=", 1)[-1])
        return tuple(int(n) for n in numbers) if len(numbers) == 4 else (0, 0, 0, 0)

    def window_property(self, window, name):
        """xprop's text for one property of the window."""
        return self._run(["xprop", "-id", str(window), name]).stdout.strip()

    def screenshot(self, save_as=None):
        result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                env=self.env, capture_output=True, timeout=DEFAULT_TIMEOUT)
        if result.returncode != 0:
            raise HarnessError("import failed: " + result.stderr.decode(errors="replace"))
        if save_as:
            self._run(["import", "-window", "root", save_as])
        return Screenshot(result.stdout)

    # -- input ------------------------------------------------------------------------------

    def focus(self, window):
        self._run(["xdotool", "windowactivate", "--sync", str(window)], check=False)
        self._run(["xdotool", "windowfocus", "--sync", str(window)])

    def key(self, *keys):
        """xdotool key names: "Tab", "alt+c", "Return", "Escape"."""
        self._run(["xdotool", "key", "--delay", "30", *keys])

    def type_text(self, text):
        self._run(["xdotool", "type", "--delay", "20", text])

    def pointer_moves(self, x, y):
        """xdotool's arguments that put the pointer at screen pixel (x, y) and wait until it is
        there; none when it is there already, since xdotool would then wait for a move that never
        comes."""
        where = self._run(["xdotool", "getmouselocation", "--shell"]).stdout
        fields = dict(line.split("=", 1) for line in where.split())
        if (int(fields["X"]), int(fields["Y"])) == (x, y):
            return []
        return ["mousemove", "--sync", str(x), str(y)]

    def click(self, x, y, button=1, repeat=1):
        """Clicks at screen pixel (x, y); with repeat 2, a double click."""
        self._run(["xdotool", *self.pointer_moves(x, y),
                   "click", "--repeat", str(repeat), "--delay", "80" if repeat > 1 else "0",
                   str(button)])

    def move_pointer(self, x, y):
        moves = self.pointer_moves(x, y)
        if moves:
            self._run(["xdotool", *moves])

    # -- accessibility ----------------------------------------------------------------------

    def application(self, name, timeout=DEFAULT_TIMEOUT):
        """The program named `name` on this desktop's accessibility bus."""
        if self._atspi is None:
            # pyatspi binds to the first bus it meets for the life of the process, so the
            # queries run in a helper process of this desktop.
            server = self._spawn([sys.executable, "-B", os.path.abspath(__file__),
                                  "--atspi-server"],
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            self._atspi = server
        app = Application(self, name)
        app.request("app", timeout=timeout)
        return app

    def _atspi_request(self, request):
        self._atspi.stdin.write(json.dumps(request) + "\n")
        self._atspi.stdin.flush()
        line = self._atspi.stdout.readline()
        if not line:
            raise HarnessError("the accessibility helper ended")
        reply = json.loads(line)
        if "error" in reply:
            raise HarnessError(reply["error"])
        return reply["ok"]


class Accessible:
    """What the accessibility bus told about one object at the moment of asking."""

    def __init__(self, data):
        self.name = data["name"]
        self.role = data["role"]  # "push button", "text", "label", "menu item", ...
        self.states = set(data["states"])  # "focused", "enabled", "checked", ...
        self.extents = tuple(data["extents"])  # x, y, width, height on the screen
        self.text = data["text"]  # a text box's contents; None without a text interface

    def __repr__(self):
        return f"<{self.role} {self.name!r} {sorted(self.states)} {self.extents}>"


class Application:
    def __init__(self, desktop, name):
        self._desktop = desktop
        self.name = name

    def request(self, op, **fields):
        return self._desktop._atspi_request({"op": op, "app": self.name, **fields})

    def find(self, name=None, role=None, timeout=DEFAULT_TIMEOUT):
        """The first object (breadth first) with this name and/or role; waits for it."""
        return Accessible(self.request("find", name=name, role=role, timeout=timeout))

    def all(self):
        """Every object of the program, breadth first."""
        return [Accessible(data) for data in self.request("all")]

    def focused(self):
        """The object with the keyboard focus, or None."""
        data = self.request("focused")
        return Accessible(data) if data else None

    def wait_for_focus(self, name, timeout=DEFAULT_TIMEOUT):
        return wait_until(f"the focus on {name!r}",
                          lambda: (lambda f: f if f and f.name == name else None)(self.focused()),
                          timeout)

    def listen(self, *event_types):
        """Starts recording the program's accessibility events of these types
        ("object:text-changed", "object:state-changed:focused", ...)."""
        self.request("listen", types=list(event_types))

    def events(self, until=None, timeout=10.0):
        """The recorded events since the last call: dicts with type, name and role of the
        source, detail1, detail2 and any_data. With `until` (such fields, the type as a prefix),
        first waits up to `timeout` seconds for an event that matches it; after that time the
        events are returned all the same, for the caller's assertion to list them."""
        return self.request("events", until=until, timeout=timeout)

    def do_action(self, name, role=None, action=0):
        """Runs an object's action (by index or name), as assistive technology would."""
        self.request("action", name=name, role=role, action=action)


# Run by own_bus_name() in a helper process: asks the bus for the name (flag 4: do not queue),
# prints the reply and keeps the connection, and with it the name, until its input closes.
_OWN_BUS_NAME = """
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (sys.argv[1], 4)),
                      GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, -1, None)
print(reply.unpack()[0], flush=True)
sys.stdin.read()
"""


def _atspi_server():
    import pyatspi  # noqa: PLC0415 - only in the helper process

    def snapshot(node):
        try:
            text = node.queryText().getText(0, -1)
        except NotImplementedError:
            text = None
        try:
            box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            extents = [box.x, box.y, box.width, box.height]
        except NotImplementedError:
            extents = [0, 0, 0, 0]
        states = [pyatspi.stateToString(state) for state in node.getState().getStates()]
        return {"name": node.name, "role": node.getRoleName(), "states": states,
                "extents": extents, "text": text}

    def walk(root):
        queue = [root]
        while queue:
            node = queue.pop(0)
            yield node
            queue.extend(child for child in node if child is not None)

    def application(name):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None

    def need_app(request):
        app = application(request["app"])
        if app is None:
            raise HarnessError(f"no application {request['app']!r} on the accessibility bus")
        return app

    def find(request):
        def matches(node):
            return ((request["name"] is None or node.name == request["name"])
                    and (request["role"] is None or node.getRoleName() == request["role"]))

        def probe():
            app = application(request["app"])
            return next((n for n in walk(app) if matches(n)), None) if app else None

        return snapshot(wait_until(f"{request['role'] or 'an object'} named {request['name']!r}",
                                   probe, request["timeout"]))

    def action(request):
        node = find({**request, "timeout": DEFAULT_TIMEOUT})  # noqa: F841 - waits for it
        app = need_app(request)
        target = next(n for n in walk(app) if n.name == request["name"]
                      and (request["role"] is None or n.getRoleName() == request["role"]))
        actions = target.queryAction()
        index = request["action"]
        if isinstance(index, str):
            names = [actions.getName(i) for i in range(actions.nActions)]
            index = names.index(index)
        actions.doAction(index)
        return True

    recorded = []

    def record(event):
        source = event.source
        recorded.append({
            "type": event.type, "name": source.name if source else None,
            "role": source.getRoleName() if source else None,
            "detail1": event.detail1, "detail2": event.detail2,
            "any_data": event.any_data if isinstance(event.any_data, (str, int)) else None,
        })

    def listen(request):
        for event_type in request["types"]:
            pyatspi.Registry.registerEventListener(record, event_type)
        return True

    def matches(event, until):
        return all(event["type"].startswith(value) if field == "type" else event[field] == value
                   for field, value in until.items())

    def events(request):
        from gi.repository import GLib  # noqa: PLC0415

        # The bus delivers events through the main context: it is run until the awaited one
        # has been recorded or the time is up, blocked in between, without polling.
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        until = request["until"]
        if until is not None:
            expired = []

            def expire():
                expired.append(True)
                return GLib.SOURCE_REMOVE

            timer = GLib.timeout_add(int(request["timeout"] * 1000), expire)
            while not expired and not any(matches(event, until) for event in recorded):
                context.iteration(True)
            if not expired:
                GLib.source_remove(timer)
        result = list(recorded)
        recorded.clear()
        return result

    handlers = {
        "listen": listen,
        "events": events,
        "app": lambda r: wait_until(f"the application {r['app']!r} on the accessibility bus",
                                    lambda: application(r["app"]) is not None,
                                    r["timeout"]),
        "find": find,
        "all": lambda r: [snapshot(n) for n in walk(need_app(r))],
        "focused": lambda r: next((snapshot(n) for n in walk(need_app(r))
                                   if n.getState().contains(pyatspi.STATE_FOCUSED)), None),
        "action": action,
    }
    for line in sys.stdin:
        request = json.loads(line)
        try:
            reply = {"ok": handlers[request["op"]](request)}
        except Exception as error:  # noqa: BLE001 - reported to the test
            reply = {"error": f"{type(error).__name__}: {error}"}
        sys.stdout.write(json.dumps(reply) + "\n")
        sys.stdout.flush()


def main_args():
    """The executable under test: the first command-line argument."""
    if len(sys.argv) < 2:
        raise SystemExit(f"usage: {sys.argv[0]} EXECUTABLE")
    return sys.argv[1]


if __name__ == "__main__" and sys.argv[1:] == ["--atspi-server"]:
    _atspi_server()
