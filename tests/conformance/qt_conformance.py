"""The conformance table on the Qt backend: the real program under Xvfb with openbox (the
end-to-end harness, tests/e2e/sumora_e2e.py), keys and clicks through xdotool, what it shows
read over the accessibility bus, where a control is known by its role and the name that a
screen reader reads (its caption, or its label's for a text box).

Usage: qt_conformance.py SUMORA"""

import json
import os
import subprocess
import sys

import conformance
from sumora_e2e import Desktop, HarnessError, main_args, wait_until

# Controls other than the grid, by (role, accessible name).
NAMED = {("push button", "Exit"): "cmdExit", ("push button", "Clear"): "cmdClear",
         ("push button", "Ok!"): "cmdAboutClose", ("text", "Enter your guess:"): "txtYourGuess",
         ("text", "Result:"): "txtResult",
         **{("radio button", caption): name for name, caption in conformance.OPTIONS.items()}}
ABOUT_TITLE = "About Sumora"


def control_name(node):
    if node["role"] == "push button" and conformance.grid_name(node["name"]):
        return conformance.grid_name(node["name"])
    return NAMED.get((node["role"], node["name"]), f"{node['role']} {node['name']!r}")


class QtDriver:
    def __init__(self, executable):
        self.executable = executable
        self.desktop = self.program = self.reader = None

    def start(self):
        if self.desktop is None:
            self.desktop = Desktop().__enter__()
            # pyatspi binds to the first bus it meets, so the reads run in a helper process on
            # the desktop's session bus.
            self.reader = subprocess.Popen(
                [sys.executable, "-B", os.path.abspath(__file__), "--reader"],
                env=self.desktop.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.program = self.desktop.launch(self.executable)
        window = self.desktop.wait_for_window("Sumora - Addition")
        wait_until("the program on the accessibility bus", lambda: self.ask("state") is not None)
        self.desktop.focus(window)

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.program is not None:
            # Its windows go with its connection to the X server, soon after it ends.
            pid = str(self.program.pid)
            wait_until("the program's windows to go", lambda: not subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", pid], env=self.desktop.env,
                capture_output=True, text=True, check=False).stdout.strip())
        self.program = None

    def close(self):
        try:
            self.stop()
        finally:
            if self.reader is not None:
                self.reader.stdin.close()
                self.reader.wait()
                self.reader.stdout.close()
            if self.desktop is not None:
                self.desktop.close()
            self.desktop = self.reader = None

    def ask(self, op, **fields):
        """The reader's answer about the program; None while it is not (yet) on the bus."""
        self.reader.stdin.write(json.dumps({"op": op, "pid": self.program.pid, **fields}) + "\n")
        self.reader.stdin.flush()
        line = self.reader.stdout.readline()
        if not line:
            raise HarnessError("the accessibility reader ended")
        return json.loads(line)

    def state(self):
        if self.program is None or self.program.poll() is not None:
            return {"running": False}
        read = self.ask("state")
        return {"running": True, **read} if read else {"running": True}

    def keys(self, names):
        self.desktop.key(*[conformance.xdotool_key(name) for name in names])

    def type_text(self, text):
        self.desktop.type_text(text)

    def click_at(self, extents):
        x, y, width, height = extents
        self.desktop.click(x + width // 2, y + height // 2)

    def click(self, control):
        extents = self.ask("place", control=control)
        if not extents:
            raise HarnessError(f"no control {control} on the screen")
        self.click_at(extents)

    def activate(self, form):
        title = ABOUT_TITLE if form == "frmAbout" else self.state()["title"]
        self.desktop.focus(self.desktop.wait_for_window(title))

    def menu(self, item):
        title, caption = conformance.MENU_ITEMS[item]
        for entry in (title, caption):
            self.click_at(wait_until(f"the menu entry {entry!r} on the screen",
                                     lambda e=entry: self.ask("place", control=e)))


def reader():
    """Answers one request a line about the program with the given process id. Its objects are
    found once per program and window (a walk costs a round trip per object and link), after
    that a read asks each object only for its states."""
    import pyatspi  # noqa: PLC0415 - only in the helper process

    found = {}

    def objects(pid):
        app = next((a for a in pyatspi.Registry.getDesktop(0)
                    if a is not None and a.get_process_id() == pid), None)
        if app is None:
            return None
        key = (pid, app.childCount)
        if key not in found:
            found.clear()
            nodes, queue = [], [app]
            while queue:
                node = queue.pop(0)
                role = node.getRoleName()
                nodes.append((node, role, node.name if role != "frame" else None))
                queue.extend(child for child in node if child is not None)
            found[key] = [(node, role, name, control_name({"role": role, "name": name or ""}))
                          for node, role, name in nodes]
        return found[key]

    def state(request):
        nodes = objects(request["pid"])
        if nodes is None:
            return None
        read = {"active": [], "about": False, "title": None, "focus": [], "option": [],
                "give": None, "figure": None}
        for node, role, name, control in nodes:
            states = node.getState()
            if role == "frame":
                title = node.name
                window = "frmAbout" if title == ABOUT_TITLE else "frmSumora"
                if window == "frmSumora":
                    read["title"] = title
                elif states.contains(pyatspi.STATE_SHOWING):
                    read["about"] = True
                if states.contains(pyatspi.STATE_ACTIVE):
                    read["active"].append(window)
            elif states.contains(pyatspi.STATE_FOCUSED) and role != "menu bar":
                read["focus"].append(control)
            if role == "radio button" and states.contains(pyatspi.STATE_CHECKED):
                read["option"].append(control)
            if "menu item" in role and name in ("Give Answer", "Figure Answer"):
                read["give" if name == "Give Answer" else "figure"] = states.contains(
                    pyatspi.STATE_CHECKED)
            if control == "txtYourGuess":
                read["guess"] = node.queryText().getText(0, -1)
                read["guess_enabled"] = states.contains(pyatspi.STATE_ENABLED)
            if control == "cmd3x7":
                read["grid_3x7"] = node.name
            if control == "txtResult":
                read["result"] = node.queryText().getText(0, -1)
        for field in ("active", "focus", "option"):
            if len(read[field]) < 2:
                read[field] = read[field][0] if read[field] else None
        return read

    def place(request):
        """The screen rectangle of a control, or of a menu entry by its words, while shown."""
        for node, role, name, control in objects(request["pid"]) or []:
            wanted = (name == request["control"] and "menu item" in role) or (
                control == request["control"] and "menu item" not in role)
            if wanted and node.getState().contains(pyatspi.STATE_SHOWING):
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if box.width > 0:
                    return [box.x, box.y, box.width, box.height]
        return None

    for line in sys.stdin:
        request = json.loads(line)
        try:
            reply = {"state": state, "place": place}[request["op"]](request)
        except Exception:  # noqa: BLE001 - an object that went away: read again
            found.clear()
            reply = None
        sys.stdout.write(json.dumps(reply) + "\n")
        sys.stdout.flush()


if __name__ == "__main__" and sys.argv[1:] == ["--reader"]:
    reader()
elif __name__ == "__main__":
    conformance.main(lambda: QtDriver(main_args()), "qt")
