"""The conformance table on the core alone: the program's forms on the core's own desktop, with no
platform behind it (core_desktop_host), driven through its standard input. The same scenarios as
every platform's column, in a second or two, with no display.

Usage: core_conformance.py HOST_EXECUTABLE"""

import json
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "conformance"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))

import conformance  # noqa: E402


class CoreDriver:
    def __init__(self, host):
        self.host = host
        self.process = None

    def ask(self, line):
        if self.process is None:
            self.process = subprocess.Popen([self.host], stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, text=True, bufsize=1)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().rstrip("\n")
        if not answer:
            raise AssertionError(f"the host ended at {line!r}")
        if answer.startswith("error"):
            raise AssertionError(f"{line!r}: {answer}")
        return answer

    def start(self):
        self.ask("start")

    def stop(self):
        if self.process is not None:
            self.ask("stop")

    def close(self):
        if self.process is not None:
            self.process.stdin.close()
            self.process.wait(timeout=10)
            self.process = None

    def state(self):
        return json.loads(self.ask("state"))

    def keys(self, names):
        self.ask("keys " + " ".join(names))

    def type_text(self, text):
        self.ask("type " + text)

    def click(self, control):
        self.ask("click " + control)

    def menu(self, item):
        self.ask("menu " + item)

    def activate(self, form):
        self.ask("activate " + form)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} HOST_EXECUTABLE")
    conformance.main(lambda: CoreDriver(sys.argv[1]), "core")
