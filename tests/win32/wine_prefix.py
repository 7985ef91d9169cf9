"""A fresh Wine prefix on a private desktop of the end-to-end harness (sumora_e2e.Desktop: Xvfb,
openbox and a session D-Bus), for tests that install or run Windows programs.

    with Desktop() as desktop, WinePrefix(desktop) as wine:
        status, output = wine.run("wine", "msiexec", "/i", package, "/qn")
        values = wine.registry(r"HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")

A prefix reused from an earlier run has hung Wine's first start here, so every test makes its
own and removes it at the end, after stopping every Wine process that used it.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

from sumora_e2e import skip_unless_present

# The first start of Wine in a new prefix sets it up, which takes a loaded machine minutes.
SETUP_TIMEOUT = 300


class WineError(AssertionError):
    pass


class WinePrefix:
    def __init__(self, desktop):
        skip_unless_present({"wine": "wine", "wineboot": "wine", "wineserver": "wine"})
        self.root = tempfile.mkdtemp(prefix="sumora-wine-")
        self.path = os.path.join(self.root, "prefix")
        # No Mono or Gecko prompts, and no menu entries written to the desktop's home folder.
        self.env = dict(desktop.env, WINEPREFIX=self.path, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.setup_seconds = None

    def __enter__(self):
        try:
            started = time.monotonic()
            status, output = self.run("wineboot", "-i", timeout=SETUP_TIMEOUT)
            if status != 0:
                raise WineError(f"wineboot failed ({status}): {output}")
            self.setup_seconds = time.monotonic() - started
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, traceback):
        self.close()
        return False

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60, check=False)
        shutil.rmtree(self.root, ignore_errors=True)

    def run(self, *command, timeout=120):
        """Runs a command in the prefix to its end; returns its exit status and its output. The
        output goes through a file: Wine's helper processes inherit a pipe and would hold it
        open. An exit status is 8 bits on Linux: Windows' 1603 arrives as 1603 % 256."""
        with tempfile.TemporaryFile(mode="w+", errors="replace") as output:
            status = subprocess.run(list(command), env=self.env, stdout=output,
                                    stderr=subprocess.STDOUT, timeout=timeout).returncode
            output.seek(0)
            return status, output.read()

    def start(self, *command, stderr=subprocess.DEVNULL):
        """Starts a command in the prefix without waiting for it; its standard error goes to
        `stderr` (a file) when given."""
        return subprocess.Popen(list(command), env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.DEVNULL, stderr=stderr)

    def wait_until_idle(self, timeout=120):
        """Waits until every Wine process of the prefix has ended; the registry is then saved
        in the prefix's files."""
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=timeout, check=True)

    def unix_path(self, windows_path):
        """The file behind a path on drive C: of the prefix."""
        match = re.fullmatch(r"[Cc]:\\(.*)", windows_path)
        if not match:
            raise WineError(f"not a path on drive C: {windows_path!r}")
        parts = [part for part in match.group(1).split("\\") if part]
        return os.path.join(self.path, "drive_c", *parts)

    def files(self):
        """Every file and folder on drive C:, as paths relative to it with forward slashes,
        mapped to (size, modification time) for files and None for folders."""
        drive = os.path.join(self.path, "drive_c")
        found = {}
        for folder, folders, names in os.walk(drive):
            for name in folders + names:
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, drive).replace(os.sep, "/")
                if os.path.isdir(path) and not os.path.islink(path):
                    found[relative] = None
                else:
                    status = os.lstat(path)
                    found[relative] = (status.st_size, status.st_mtime_ns)
        return found

    def registry(self, key):
        """A registry key and every key below it, read with Wine's reg: {key path: {value name:
        value text}}, with key paths as reg writes them (HKEY_LOCAL_MACHINE\\...). Empty when
        the key does not exist."""
        status, output = self.run("wine", "reg", "query", key, "/s")
        if status != 0:
            return {}
        keys, current = {}, None
        for line in output.replace("\r", "").splitlines():
            if line.startswith("HKEY_"):
                current = keys.setdefault(line.strip(), {})
            elif current is not None and line.startswith("    "):
                fields = re.split(r" {4}", line.strip(), maxsplit=2)
                if len(fields) >= 2 and fields[1].startswith("REG_"):
                    current[fields[0]] = fields[2] if len(fields) == 3 else ""
        return keys
