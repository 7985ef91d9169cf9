#!/usr/bin/python3
"""Start-up benchmark: Sumora against a bare Qt window.

Builds the release preset, starts a private X server (Xvfb) with openbox and a D-Bus session,
then starts Sumora, the bare window and the bare window with one line of text in turn (A, B, C,
A, B, C, ...). For every start the probe measures, from outside the process, the time from exec
to the main window mapped and painted whole, and the peak resident memory (VmHWM) after that
first paint. On every start of Sumora it also opens the About window twice from the keyboard
(Alt+H, A) and times each showing.

Prints every run, then median, minimum and maximum per program and the ratios of the medians
to the bare window, which the goals are set against. Two floors help to read them: the bare
window with one line of text (the price of drawing any text at all) and the window manager's
time to show a plain window again (the part of a later About showing that no program controls).
The goals are reported, never enforced: the exit status only says whether the runs could be made.

Usage: bench/startup.py [--runs N] [--no-build] [--build-dir DIR]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
GOALS = {"start": 1.10, "memory": 1.10, "about1": 20.0, "about2": 5.0}


def build(build_dir: Path) -> None:
    if build_dir != SOURCE / "build" / "release":
        return
    for command in (
        ["cmake", "--preset", "release"],
        ["cmake", "--build", "--preset", "release", "--target", "Sumora", "sumora_bare_window",
         "startup_probe"],
    ):
        subprocess.run(command, cwd=SOURCE, check=True, stdout=subprocess.DEVNULL)


class Desktop:
    """A private X server with openbox and a D-Bus session bus, stopped on exit."""

    def __init__(self) -> None:
        self.processes: list[subprocess.Popen] = []
        self.runtime = tempfile.mkdtemp(prefix="sumora-bench-")
        self.env = dict(os.environ)

    def __enter__(self) -> "Desktop":
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-dpi", "96"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as display_pipe:
            display = display_pipe.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env.update({"DISPLAY": ":" + display, "XDG_RUNTIME_DIR": self.runtime})
        for variable in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                         "QT_ACCESSIBILITY", "DBUS_SESSION_BUS_ADDRESS"):
            self.env.pop(variable, None)

        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             "--address=unix:dir=" + self.runtime],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=self.env)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()

        self.processes.append(subprocess.Popen(
            ["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1.0)  # openbox takes over the screen
        return self

    def __exit__(self, *_: object) -> None:
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.runtime, ignore_errors=True)


def probe(desktop: Desktop, probe_path: Path, program: list[str],
          about: bool = False) -> dict[str, float]:
    command = [str(probe_path)] + (["--about"] if about else []) + program
    for _ in range(3):
        result = subprocess.run(command, env=desktop.env, capture_output=True, text=True,
                                timeout=60)
        if result.returncode == 0:
            return {key: float(value) for key, value in
                    (pair.split("=") for pair in result.stdout.split())}
        sys.stderr.write(f"retrying {' '.join(program)}: {result.stderr.strip()}\n")
    raise RuntimeError(f"{' '.join(program)} could not be measured")


def summary(values: list[float]) -> str:
    return (f"median {statistics.median(values):8.2f}  min {min(values):8.2f}  "
            f"max {max(values):8.2f}")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20, help="starts of each program (20)")
    parser.add_argument("--no-build", action="store_true", help="use the build as it is")
    parser.add_argument("--build-dir", type=Path, default=SOURCE / "build" / "release")
    args = parser.parse_args()

    # Other work on the machine spreads the figures: when allowed, the programs under test, their
    # X server and window manager run ahead of it. The same for both programs.
    try:
        os.nice(-10)
    except PermissionError:
        print("note: running at normal priority; figures spread more on a busy machine")

    build_dir = args.build_dir.resolve()
    if not args.no_build:
        build(build_dir)
    sumora = [str(build_dir / "app" / "Sumora")]
    bare = [str(build_dir / "bench" / "sumora_bare_window")]
    text = bare + ["--text"]
    probe_path = build_dir / "bench" / "startup_probe"

    with Desktop() as desktop:
        # One start of each, not counted: the first start reads the libraries from disk and
        # starts the accessibility bus, if the session has one to start.
        probe(desktop, probe_path, sumora, about=True)
        probe(desktop, probe_path, bare)
        probe(desktop, probe_path, text)
        window_manager = probe(desktop, probe_path, ["--window-manager"])["remap_ms"]
        runs = []
        print(f"{'run':>4}  {'Sumora ms':>9} {'bare ms':>8} {'ratio':>6} {'text ms':>8}  "
              f"{'Sumora KiB':>10} {'bare KiB':>9} {'ratio':>6} {'text KiB':>9}  "
              f"{'About 1st':>9} {'2nd':>6}")
        for run in range(1, args.runs + 1):
            a = probe(desktop, probe_path, sumora, about=True)
            b = probe(desktop, probe_path, bare)
            t = probe(desktop, probe_path, text)
            runs.append((a, b, t))
            print(f"{run:>4}  {a['paint_ms']:9.2f} {b['paint_ms']:8.2f} "
                  f"{a['paint_ms'] / b['paint_ms']:6.3f} {t['paint_ms']:8.2f}  "
                  f"{a['hwm_kb']:10.0f} {b['hwm_kb']:9.0f} {a['hwm_kb'] / b['hwm_kb']:6.3f} "
                  f"{t['hwm_kb']:9.0f}  {a['about1_map_ms']:9.2f} {a['about2_map_ms']:6.2f}",
                  flush=True)

    def column(side: int, key: str) -> list[float]:
        return [run[side][key] for run in runs]

    def ratio(key: str, floor: int, program: int = 0) -> float:
        return statistics.median(column(program, key)) / statistics.median(column(floor, key))

    print()
    print(f"runs: {args.runs} of each, in turn: Sumora, bare window, bare window with one line "
          "of text")
    rows = [
        ("start to mapped, Sumora (ms)", column(0, "map_ms")),
        ("start to mapped, bare   (ms)", column(1, "map_ms")),
        ("start to mapped, text   (ms)", column(2, "map_ms")),
        ("start to painted, Sumora (ms)", column(0, "paint_ms")),
        ("start to painted, bare   (ms)", column(1, "paint_ms")),
        ("start to painted, text   (ms)", column(2, "paint_ms")),
        ("peak memory, Sumora (KiB)", column(0, "hwm_kb")),
        ("peak memory, bare   (KiB)", column(1, "hwm_kb")),
        ("peak memory, text   (KiB)", column(2, "hwm_kb")),
        ("About, first: menu closed (ms)", column(0, "about1_menu_ms")),
        ("About, first showing mapped (ms)", column(0, "about1_map_ms")),
        ("About, first showing painted (ms)", column(0, "about1_paint_ms")),
        ("About, second: menu closed (ms)", column(0, "about2_menu_ms")),
        ("About, second showing mapped (ms)", column(0, "about2_map_ms")),
        ("About, second showing painted (ms)", column(0, "about2_paint_ms")),
    ]
    for name, values in rows:
        print(f"{name:<36} {summary(values)}")

    start_ratio = ratio("paint_ms", 1)
    memory_ratio = ratio("hwm_kb", 1)
    pair_ratios = [a["paint_ms"] / b["paint_ms"] for a, b, _ in runs]
    about1 = statistics.median(column(0, "about1_map_ms"))
    about2 = statistics.median(column(0, "about2_map_ms"))
    print()
    print(f"start-up time, ratio of medians   {start_ratio:6.3f}  (goal <= {GOALS['start']:.2f}; "
          f"median of pair ratios {statistics.median(pair_ratios):.3f})")
    print(f"peak memory, ratio of medians     {memory_ratio:6.3f}  (goal <= {GOALS['memory']:.2f})")
    print(f"About, first showing (median ms)  {about1:6.2f}  (goal < {GOALS['about1']:.0f})")
    print(f"About, second showing (median ms) {about2:6.2f}  (goal < {GOALS['about2']:.0f})")
    met = (start_ratio <= GOALS["start"], memory_ratio <= GOALS["memory"],
           about1 < GOALS["about1"], about2 < GOALS["about2"])
    print(f"goals met: {sum(met)} of {len(met)}")
    print()
    print("floors, for reading the figures above:")
    print(f"  one line of text against the bare window: time {ratio('paint_ms', 1, 2):.3f}, "
          f"memory {ratio('hwm_kb', 1, 2):.3f}")
    print(f"  Sumora against one line of text:          time {ratio('paint_ms', 2):.3f}, "
          f"memory {ratio('hwm_kb', 2):.3f}")
    print(f"  the window manager showing a plain window again: {window_manager:.2f} ms (median)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
