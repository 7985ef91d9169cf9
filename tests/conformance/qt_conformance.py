"""The conformance table on the Qt backend: the real program under Xvfb with openbox (the
end-to-end harness, tests/e2e/sumora_e2e.py), keys and clicks through xdotool, what it shows
read over the accessibility bus, where a control is known by its role and the name that a
screen reader reads (its caption, or its label's for a text box).

Usage: qt_conformance.py SUMORA"""

import sys

import conformance
from sumora_e2e import Desktop, HarnessError, main_args, wait_until

# The xdotool name of each key of the table.
XDOTOOL = {"Tab": "Tab", "Shift+Tab": "shift+Tab", "Enter": "Return", "Esc": "Escape",
           "Space": "space", "Up": "Up", "Down": "Down", "Left": "Left", "Right": "Right",
           "Home": "Home", "End": "End", "PageUp": "Prior", "PageDown": "Next",
           "Alt+M": "alt+m", "Alt+H": "alt+h", "Alt+C": "alt+c", "Alt+X": "alt+x",
           "Alt+O": "alt+o", "A": "a", "F": "f", "G": "g"}

# Controls other than the grid, by (role, accessible name).
NAMED = {("push button", "Exit"): "cmdExit", ("push button", "Clear"): "cmdClear",
         ("push button", "Ok!"): "cmdAboutClose", ("text", "Enter your guess:"): "txtYourGuess",
         ("text", "Result:"): "txtResult",
         **{("radio button", caption): name for name, caption in conformance.OPTIONS.items()}}
MAIN_TITLE = "Sumora - "
ABOUT_TITLE = "About Sumora"


def control_name(node):
    if node["role"] == "push button" and conformance.grid_name(node["name"]):
        return conformance.grid_name(node["name"])
    return NAMED.get((node["role"], node["name"]), f"{node['role']} {node['name']!r}")


class QtDriver:
    def __init__(self, executable):
        self.executable = executable
        self.desktop = None
        self.program = None
        self.app = None

    def start(self):
        if self.desktop is None:
            self.desktop = Desktop().__enter__()
        self.program = self.desktop.launch(self.executable)
        window = self.desktop.wait_for_window("Sumora - Addition")
        self.app = self.desktop.application("Sumora")
        self.desktop.focus(window)

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.program is not None:
            # Its windows go with its connection to the X server, soon after it ends.
            pid = str(self.program.pid)
            wait_until("the program's windows to go", lambda: not self.desktop._run(
                ["xdotool", "search", "--onlyvisible", "--pid", pid], check=False).stdout.strip())
        self.program = None

    def close(self):
        self.stop()
        if self.desktop is not None:
            self.desktop.close()
        self.desktop = None

    def nodes(self):
        return [node for node in self.app.request("all")]

    def state(self):
        if self.program is None or self.program.poll() is not None:
            return {"running": False}
        try:
            nodes = self.nodes()
        except HarnessError:
            if self.program.poll() is not None:
                return {"running": False}
            raise
        frames = {node["name"]: node for node in nodes if node["role"] == "frame"}
        main = next((node for name, node in frames.items() if name.startswith(MAIN_TITLE)), None)
        about = frames.get(ABOUT_TITLE)
        active = [name for name, node in (("frmSumora", main), ("frmAbout", about))
                  if node and "active" in node["states"]]
        focused = [node for node in nodes if "focused" in node["states"]
                   and node["role"] not in ("frame", "menu bar")]
        texts = {NAMED.get((node["role"], node["name"])): node for node in nodes
                 if node["role"] == "text"}
        items = {node["name"]: node for node in nodes if node["role"] in ("menu item",
                                                                          "check menu item",
                                                                          "radio menu item")}
        options = [name for name, caption in conformance.OPTIONS.items()
                   if any(node["role"] == "radio button" and node["name"] == caption
                          and "checked" in node["states"] for node in nodes)]
        guess = texts.get("txtYourGuess")
        return {
            "running": True,
            "active": active[0] if len(active) == 1 else active or None,
            "about": bool(about and "showing" in about["states"]),
            "title": main["name"] if main else None,
            "focus": control_name(focused[0]) if len(focused) == 1
            else [control_name(node) for node in focused] or None,
            "option": options[0] if len(options) == 1 else options,
            "guess": guess["text"] if guess else None,
            "result": texts["txtResult"]["text"] if "txtResult" in texts else None,
            "guess_enabled": bool(guess and "enabled" in guess["states"]),
            "give": "checked" in items.get("Give Answer", {"states": []})["states"],
            "figure": "checked" in items.get("Figure Answer", {"states": []})["states"],
        }

    def keys(self, names):
        self.desktop.key(*[XDOTOOL[name] for name in names])

    def type_text(self, text):
        self.desktop.type_text(text)

    def click_node(self, node):
        x, y, width, height = node["extents"]
        self.desktop.click(x + width // 2, y + height // 2)

    def click(self, control):
        for node in self.nodes():
            if control_name(node) == control and "showing" in node["states"]:
                self.click_node(node)
                return
        raise HarnessError(f"no control {control} on the screen")

    def menu(self, item):
        title, caption = conformance.MENU_ITEMS[item]

        def shown(name):
            return lambda: next((node for node in self.nodes() if node["name"] == name
                                 and "menu item" in node["role"] and "showing" in node["states"]
                                 and node["extents"][2] > 0), None)

        self.click_node(wait_until(f"the menu title {title}", shown(title)))
        self.click_node(wait_until(f"the menu item {caption}", shown(caption)))


if __name__ == "__main__":
    conformance.main(lambda: QtDriver(main_args()), "qt")
