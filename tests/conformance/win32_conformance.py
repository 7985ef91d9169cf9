"""The conformance table on the Windows backend: Sumora.exe under Wine on the end-to-end desktop
(Xvfb, openbox), in a Wine prefix of its own, keys and clicks through xdotool, what it shows read
by sumora_driver.exe, a Windows program in the same prefix (tests/win32/sumora_driver.cpp).
A menu item is chosen by its command, as the window's menu sends it: Wine cannot read another
process's menu, so where its items lie is not known from outside.

Usage: win32_conformance.py SUMORA_EXE DRIVER_EXE"""

import sys

import conformance
from sumora_e2e import Desktop, HarnessError, wait_until
from wine_prefix import WinePrefix
import wine_test

START_TITLE = "Sumora - Addition"
ABOUT_TITLE = "About Sumora"


class Win32Driver:
    def __init__(self, sumora, driver):
        self.sumora = sumora
        self.driver_exe = driver
        self.desktop = self.wine = self.driver = self.program = None

    def start(self):
        if self.desktop is None:
            self.desktop = Desktop().__enter__()
            self.wine = WinePrefix(self.desktop).__enter__()
            # The Windows tests' driver process, which runs the executable its module names.
            wine_test.DRIVER = self.driver_exe
            self.driver = wine_test.Driver(self.wine.env)
        self.program = self.wine.start("wine", self.sumora)
        wait_until("the main window", lambda: self.driver("count", START_TITLE) == "1",
                   timeout=60)
        self.desktop.focus(self.desktop.wait_for_window(START_TITLE))
        self.driver("sync")

    def stop(self):
        if self.program is not None and self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        if self.program is not None:
            wait_until("the program to end", lambda: not self.raw_state()["running"])
        self.program = None

    def close(self):
        try:
            self.stop()
        finally:
            if self.driver is not None:
                self.driver.close()
            if self.wine is not None:
                self.wine.close()
            if self.desktop is not None:
                self.desktop.close()
            self.desktop = self.wine = self.driver = None

    def raw_state(self):
        return self.driver.json("state")

    def state(self):
        if self.program is None:
            return {"running": False}
        if self.program.poll() is None:
            try:
                self.driver("sync")
            except (HarnessError, AssertionError):
                pass  # the program ended meanwhile, or was busy: the state below tells
        raw = self.raw_state()
        if not raw["running"]:
            return {"running": False}
        return {
            "running": True,
            # Active in the program's thread and the foreground window alike, or the two told.
            "active": (None if raw["active"] == "-" else raw["active"])
            if raw["active"] == raw["foreground"]
            else f"{raw['active']} in its thread, {raw['foreground']} in the foreground",
            "about": raw["about"],
            "title": raw["title"],
            "focus": None if raw["focus"] == "-" else raw["focus"],
            "option": raw["checked"][0] if len(raw["checked"]) == 1 else raw["checked"],
            "grid_3x7": raw["captions"][2 * 10 + 6],
            "guess": raw["guess"],
            "result": raw["result"],
            "guess_enabled": raw["guess_enabled"],
        }

    def keys(self, names):
        self.desktop.key(*[conformance.xdotool_key(name) for name in names])

    def type_text(self, text):
        self.desktop.type_text(text)

    def click(self, control):
        title, form = ((ABOUT_TITLE, "frmAbout") if control == "cmdAboutClose"
                       else (self.raw_state()["title"], "frmSumora"))
        window = self.driver.json("dump", form, title)
        place = next(c["rect"] for c in window["controls"] if c["name"] == control)
        self.desktop.click(window["client"][0] + place[0] + place[2] // 2,
                           window["client"][1] + place[1] + place[3] // 2)

    def activate(self, form):
        title = ABOUT_TITLE if form == "frmAbout" else self.raw_state()["title"]
        self.desktop.focus(self.desktop.wait_for_window(title))

    def menu(self, item):
        self.driver("menu", "frmSumora", self.raw_state()["title"], item)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(f"usage: {sys.argv[0]} SUMORA_EXE DRIVER_EXE")
    conformance.main(lambda: Win32Driver(sys.argv[1], sys.argv[2]), "windows")
