"""The conformance table's shared part: the scenarios (scenarios.json beside this file), the
names that every backend's driver translates, and the run that gives each scenario one row.

A driver is a small class per backend with these methods, all in the vocabulary below:

    start()            the program started afresh, its main window active
    stop()             the program ended (a start afterwards may reuse the desktop or browser)
    close()            the program and everything the driver started for it ended
    state()            what the user sees now: a dict of the fields of scenarios.json's "start"
                       (the fields the backend cannot read, listed under "unreadable", left out)
    keys(names)        real key strokes, one after the other ("Tab", "Shift+Tab", "Alt+M", ...)
    type_text(text)    real typing
    click(control)     a real mouse click in the middle of a control of either window
    menu(item)         a menu item chosen as a user chooses it ("mnuFigure", "mnuAbout", ...)
    activate(form)     the window made active as a user does it on that platform, by its title
                       bar or the window manager ("frmSumora", "frmAbout")

run(driver, backend) runs every scenario, restarting the program only where the scenario before
did not bring it back to the start state, prints one line per scenario and writes the rows to
conformance-BACKEND.json in the folder SUMORA_CONFORMANCE_RESULTS names (table.py joins those
files into one table with a column per backend). It returns the process's exit status: 1 when a
row FAILs.
"""

import json
import os
import pathlib
import sys
import time

SCENARIOS = pathlib.Path(__file__).with_name("scenarios.json")
# How long a step's effect may take to show before the step counts as failed: generous, since
# it only costs time on a failing row, which waits it out once.
PATIENCE = 10.0

# The keys by name. A key of the table is one of them or a letter or digit key, by its capital
# ("X", "1"), alone or after "Shift+" ("Shift+Tab", "Shift+X": the capital typed) or, a letter or
# digit, after "Alt+" ("Alt+M"): split_key tells them apart. "Alt" alone is the Alt key pressed
# and let go with nothing between.
KEYS = ("Tab", "Enter", "Esc", "Space", "Up", "Down", "Left", "Right", "Home", "End", "PageUp",
        "PageDown", "F10", "Alt")

# Each menu item: its menu's title and its own caption, as the user reads them.
MENU_ITEMS = {
    "mnuGive": ("Mode", "Give Answer"),
    "mnuFigure": ("Mode", "Figure Answer"),
    "mnuExit": ("Mode", "Exit"),
    "mnuAbout": ("Help", "About...."),
}

OPTIONS = {"optAddition": "Addition", "optSubtract": "Subtraction",
           "optMult": "Multiplication", "optDiv": "Division"}
SYMBOLS = {"optAddition": "+", "optSubtract": "-", "optMult": "x", "optDiv": "/"}


def load():
    with open(SCENARIOS, encoding="utf-8") as file:
        data = json.load(file)
    for scenario in data["scenarios"]:
        for step in scenario["steps"]:
            step["keys"] = expand(step.get("keys", []))
            unknown = [key for key in step["keys"] if split_key(key) is None]
            if unknown:
                raise ValueError(f"{scenario['name']}: unknown keys {unknown}")
            unknown = set(step.get("expect", {})) - set(data["start"])
            if unknown:
                raise ValueError(f"{scenario['name']}: unknown fields {sorted(unknown)}")
    return data


def split_key(name):
    """A key of the table as (modifier, key): modifier None, "Shift" or "Alt"; key a name of KEYS,
    or a letter or digit in lower case (the key's own character). None for no such key."""
    modifier, _, key = name.rpartition("+")
    letter = len(key) == 1 and "A" <= key <= "Z"
    digit = len(key) == 1 and key.isdigit()
    allowed = {"": key in KEYS or letter or digit, "Shift": key in KEYS or letter,
               "Alt": letter or digit}
    if not allowed.get(modifier):
        return None
    return modifier or None, key if key in KEYS else key.lower()


# The xdotool names of the named keys, for the drivers that type through the X server.
XDOTOOL = {"Tab": "Tab", "Enter": "Return", "Esc": "Escape", "Space": "space", "Up": "Up",
           "Down": "Down", "Left": "Left", "Right": "Right", "Home": "Home", "End": "End",
           "PageUp": "Prior", "PageDown": "Next", "F10": "F10", "Alt": "alt"}


def xdotool_key(name):
    """A key of the table as xdotool names it: "Tab", "alt+m", "shift+x", "1"."""
    modifier, key = split_key(name)
    key = XDOTOOL.get(key, key)
    return f"{modifier.lower()}+{key}" if modifier else key


def expand(keys):
    """"Tab*3" stands for three Tabs."""
    out = []
    for key in keys:
        name, _, count = key.partition("*")
        out.extend([name] * int(count or 1))
    return out


def grid_name(caption):
    """cmdAxB for a grid caption such as "3+7" or "10/2" under any operation, else None."""
    for symbol in SYMBOLS.values():
        row, found, column = caption.partition(symbol)
        if found and row.isdigit() and column.isdigit():
            return f"cmd{int(row)}x{int(column)}"
    return None


def differences(expected, state):
    """The fields whose value differs, as 'field: VALUE, expected VALUE'."""
    return [f"{field}: {state.get(field)!r}, expected {value!r}"
            for field, value in expected.items() if state.get(field) != value]


class StepFailed(AssertionError):
    pass


def readable(expected, unreadable):
    return {field: value for field, value in expected.items() if field not in unreadable}


def wait_for(driver, expected, what):
    """Reads the state until the expected fields show; the first difference otherwise."""
    # The harness is the drivers' (table.py, which only joins results, runs without it).
    from sumora_e2e import HarnessError, wait_until  # noqa: PLC0415

    seen = {}

    def shown():
        seen["state"] = driver.state()
        return not differences(expected, seen["state"])

    try:
        wait_until(what, shown, timeout=PATIENCE)
    except HarnessError:
        raise StepFailed(f"after {what}: {differences(expected, seen['state'])[0]}") from None
    return seen["state"]


def describe(step):
    parts = [" ".join(step["keys"])] if step["keys"] else []
    for kind in ("type", "click", "menu", "activate"):
        if kind in step:
            parts.append(f"{kind} {step[kind]}")
    return ", ".join(parts) or "the start"


def run_scenario(driver, scenario, unreadable):
    for number, step in enumerate(scenario["steps"], 1):
        if step["keys"]:
            driver.keys(step["keys"])
        if "type" in step:
            driver.type_text(step["type"])
        if "click" in step:
            driver.click(step["click"])
        if "menu" in step:
            driver.menu(step["menu"])
        if "activate" in step:
            driver.activate(step["activate"])
        expected = readable(step.get("expect", {}), unreadable)
        if expected:
            wait_for(driver, expected, f"step {number} ({describe(step)})")


def run(driver, backend):
    data = load()
    unreadable = data.get("unreadable", {}).get(backend, {})
    start = readable(data["start"], unreadable)
    for field, reason in sorted(unreadable.items()):
        print(f"note  {backend} does not read '{field}': {reason}", flush=True)
    rows = []
    started = time.monotonic()
    running = False  # whether the program was started and has not been stopped since
    try:
        for scenario in data["scenarios"]:
            limit = scenario.get("limits", {}).get(backend)
            if limit:
                rows.append((scenario["name"], f"LIMIT {limit}"))
                print(f"{scenario['name']:58} LIMIT {limit}", flush=True)
                continue
            began = time.monotonic()
            try:
                if not running or differences(start, driver.state()):
                    driver.stop()
                    running = False
                    driver.start()
                    running = True
                    wait_for(driver, start, "the program's start")
                run_scenario(driver, scenario, unreadable)
                verdict = "PASS"
            except Exception as error:  # noqa: BLE001 - the row reports it, the next one runs
                verdict = f"FAIL {error}"
                try:
                    driver.stop()
                except Exception:  # noqa: BLE001 - the driver itself broke: all of it anew
                    driver.close()
                running = False
            rows.append((scenario["name"], verdict))
            print(f"{scenario['name']:58} {verdict}  ({time.monotonic() - began:.1f} s)",
                  flush=True)
    finally:
        driver.close()
    seconds = time.monotonic() - started
    print(f"{backend}: {sum(v == 'PASS' for _, v in rows)} of {len(rows)} scenarios pass, "
          f"{seconds:.0f} s", flush=True)
    folder = os.environ.get("SUMORA_CONFORMANCE_RESULTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"conformance-{backend}.json"), "w",
                  encoding="utf-8") as file:
            json.dump({"backend": backend, "seconds": round(seconds, 1), "rows": rows}, file,
                      indent=1)
    return 1 if any(v.startswith("FAIL") for _, v in rows) else 0


def main(make_driver, backend):
    """Runs the table on one backend and ends the process with its status."""
    sys.exit(run(make_driver(), backend))
