"""The Windows Installer package from installation to removal, in a fresh Wine prefix on a
private desktop: installed with `msiexec /i /qn`, the installed program started from its Start
menu shortcut, installed again, replaced by a package of a later version (made here from the
same inputs), refused when the older one is installed over it, and removed with `msiexec /x`.

Usage: msi_under_wine_test.py PACKAGE.msi SUMORA_EXE ICON.ico DRIVER_EXE SITE_ADDRESS
                              -- MSI_PACKAGE_ARGUMENTS...
where the arguments after "--" are those that tools/msi_package.py made the package from; the
later version's package is made from them with another version.

Expected values are written out here, independently of the package's source.
"""

import hashlib
import os
import re
import struct
import subprocess
import sys
import tempfile
import time

import msi_package
from sumora_e2e import Desktop, HarnessError, wait_until
from wine_prefix import WinePrefix

PACKAGE, SUMORA, ICON, DRIVER, SITE_ADDRESS = sys.argv[1:6]
PACKAGE_ARGUMENTS = sys.argv[sys.argv.index("--") + 1:]

VERSION, LATER_VERSION = "1.1.0.0", "1.2.0.0"
PROGRAM = r"C:\Program Files\Sumora\Sumora.exe"
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
# Where Windows Installer keeps what it knows of an installed product, by its packed code.
PRODUCTS = r"HKLM\Software\Classes\Installer\Products"
MAIN = "Sumora - Addition"
# msiexec's exit status when an install fails (ERROR_INSTALL_FAILURE), as Linux passes it on.
INSTALL_FAILURE = 1603 % 256
# The Windows Installer's own cache: the packages it keeps for removal and the entries' icons.
INSTALLER_CACHE = "windows/Installer"

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def eventually(condition, seconds):
    try:
        return bool(wait_until("the expected state", condition, timeout=seconds))
    except HarnessError:
        return False


def read(path):
    with open(path, "rb") as file:
        return file.read()


def packed(code):
    """A product or upgrade code as the Installer writes it into registry key names."""
    digits = code.strip("{}").replace("-", "").upper()
    swapped = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swapped


def shortcut(path):
    """The target, working folder and own icon location of a shell link (.lnk)."""
    data = read(path)
    flags, = struct.unpack_from("<I", data, 0x14)
    at = 0x4C
    if flags & 0x1:  # HasLinkTargetIDList
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x2:  # HasLinkInfo: the local base path, then the common path suffix
        size, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, at)
        if info_flags & 0x1:
            target = (data[at + base:data.index(b"\0", at + base)]
                      + data[at + suffix:data.index(b"\0", at + suffix)]).decode("latin-1")
        at += size
    strings = {}
    unicode = flags & 0x80
    for name, bit in (("name", 0x4), ("relative", 0x8), ("working", 0x10),
                      ("arguments", 0x20), ("icon", 0x40)):
        if flags & bit:
            count, = struct.unpack_from("<H", data, at)
            width = 2 if unicode else 1
            raw = data[at + 2:at + 2 + count * width]
            # Wine counts the string's terminating null as well.
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            at += 2 + count * width
    return target, strings.get("working"), strings.get("icon")


def sumora_entries(wine):
    """The uninstall entries named Sumora: {product code: values}."""
    return {key.rsplit("\\", 1)[1]: values for key, values in wine.registry(UNINSTALL).items()
            if values.get("DisplayName") == "Sumora"}


def installed_state(wine):
    """What the package may change: the files outside the Installer's cache, and the uninstall
    entries. The package's own files, all named for Sumora, count by their contents: installed
    again, Wine writes the shortcut anew, with the target's latest access time in it."""
    files = {}
    for path, state in wine.files().items():
        unix_path = os.path.join(wine.path, "drive_c", path)
        if path.lower().endswith(".lnk") and "sumora" in path.lower():
            state = shortcut(unix_path)
        elif state is not None and "sumora" in path.lower():
            state = hashlib.sha256(read(unix_path)).hexdigest()
        if not path.startswith(INSTALLER_CACHE):
            files[path] = state
    return files, sumora_entries(wine)


def msiexec(wine, *arguments):
    started = time.monotonic()
    status, output = wine.run("wine", "msiexec", *arguments, timeout=300)
    print(f"note  msiexec {' '.join(arguments[:1])} {os.path.basename(arguments[1])}: status "
          f"{status} in {time.monotonic() - started:.1f} s", flush=True)
    return status, output


def driver(wine, *command):
    status, output = wine.run("wine", DRIVER, *command)
    if status != 0:
        raise AssertionError(f"driver {command}: {output}")
    return output.strip()


def later_package(folder):
    """The same program in a package of a later version."""
    path = os.path.join(folder, "later.msi")
    arguments = msi_package.parse_args(PACKAGE_ARGUMENTS +
                                       ["--version", LATER_VERSION, "--output", path])
    msi_package.build(arguments)
    return path


def package_property(package, name):
    output = subprocess.run(["msiinfo", "export", package, "Property"], capture_output=True,
                            text=True, check=True).stdout
    return re.search(rf"^{name}\t(\S+)$", output, re.M).group(1)


def check_first_install(wine, before, code):
    files, entries = installed_state(wine)
    added = sorted(set(files) - set(before))
    # Wine 8 resolves ProgramMenuFolder to the user's Start menu even for a per-machine
    # package, where Windows takes the one of all users.
    start_menu = [p for p in added if p.endswith("/Start Menu/Programs/Sumora.lnk")]
    check(len(start_menu) == 1, f"one Start menu shortcut \"Sumora\" (found {start_menu})")
    expected = {"Program Files/Sumora", "Program Files/Sumora/Sumora.exe", *start_menu}
    check(set(added) == expected and all(files.get(p) == before[p] for p in before),
          f"the install adds the program's folder, the program and the shortcut, and changes "
          f"nothing else on drive C: outside the Installer's cache (added {added})")
    check(read(wine.unix_path(PROGRAM)) == read(SUMORA),
          f"{PROGRAM} is byte for byte the build's Sumora.exe")

    # The shortcut starts the installed program in its folder. It has no icon of its own, so
    # the shell shows the program's: the program icon of Sumora.exe.
    target, working, icon = shortcut(os.path.join(wine.path, "drive_c", start_menu[0]))
    check(target == PROGRAM, f"the shortcut points at {PROGRAM} (got {target!r})")
    check((working or "").rstrip("\\") == r"C:\Program Files\Sumora",
          f"the shortcut starts it in its folder (got {working!r})")
    check(icon in (None, PROGRAM), f"the shortcut shows the program's icon (got {icon!r})")

    check(list(entries) == [code],
          f"one uninstall entry named Sumora, {code} (got {list(entries)})")
    entry = entries.get(code, {})
    for name, value in (("DisplayName", "Sumora"), ("Publisher", "Orvel Software"),
                        ("DisplayVersion", VERSION), ("VersionMajor", "0x1"),
                        ("VersionMinor", "0x1"), ("URLInfoAbout", SITE_ADDRESS),
                        ("WindowsInstaller", "0x1")):
        check(entry.get(name) == value,
              f"the entry's {name} is {value!r} (got {entry.get(name)!r})")
    # The entry's icon: Windows Installer keeps the package's icon in its cache and names it
    # in the product's record; Wine 8 does not copy that name into the uninstall entry as
    # DisplayIcon, as Windows does, so the record is read.
    record = wine.registry(PRODUCTS + "\\" + packed(code))
    icon_path = next(iter(record.values()), {}).get("ProductIcon", "")
    display_icon = entry.get("DisplayIcon", icon_path)
    check(icon_path != "" and display_icon == icon_path
          and os.path.exists(wine.unix_path(icon_path))
          and read(wine.unix_path(icon_path)) == read(ICON),
          f"the entry's icon {icon_path!r} is the program icon")


def check_program_starts(wine, desktop, start_menu_link):
    started = time.monotonic()
    wine.start("wine", "start", "/unix", start_menu_link)
    shown = eventually(lambda: driver(wine, "count", MAIN) == "1", 120)
    check(shown, f"the shortcut starts the installed program: \"{MAIN}\" shows "
                 f"({time.monotonic() - started:.1f} s)")
    check(desktop.find_windows(MAIN) != [], f"\"{MAIN}\" is a visible window on the X display")
    if shown:
        driver(wine, "menu", "frmSumora", MAIN, "mnuExit")
    check(eventually(lambda: driver(wine, "count", MAIN) == "0", 60), "Exit ends the program")


def check_unchanged(before, after):
    files = sorted((path, before[0].get(path), after[0].get(path))
                   for path in set(before[0]) | set(after[0])
                   if before[0].get(path) != after[0].get(path))
    entries = {code: sorted(set(values.items()) ^ set(after[1].get(code, {}).items()))
               for code, values in before[1].items()}
    check(files == [] and set(before[1]) == set(after[1]) and not any(entries.values()),
          f"installing the same package again changes no file and no entry "
          f"(changed: {files} {entries})")


def check_nothing_left(wine, before, codes):
    wine.wait_until_idle()
    files = wine.files()
    named = [path for path in files if "sumora" in path.lower()]
    check(named == [], f"no file or folder named Sumora is left on drive C: (found {named})")
    added = sorted(set(files) - set(before))
    check(added in ([], [INSTALLER_CACHE]),
          f"nothing else the package added is left (found {added})")
    registry = (read(os.path.join(wine.path, "system.reg")) +
                read(os.path.join(wine.path, "user.reg"))).decode("utf-8", "replace").lower()
    left = [mark for mark in ["sumora", "orvel", *map(packed, codes)] if mark.lower() in registry]
    check(left == [], f"the registry names neither Sumora nor its codes (found {left})")


def main():
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="sumora-msi-") as scratch, \
            Desktop() as desktop, WinePrefix(desktop) as wine:
        print(f"note  Wine prefix made in {wine.setup_seconds:.1f} s", flush=True)
        later = later_package(scratch)
        code = package_property(PACKAGE, "ProductCode")
        later_code = package_property(later, "ProductCode")
        check(later_code != code, "the later version's package has its own product code")
        before = wine.files()

        status, output = msiexec(wine, "/i", PACKAGE, "/qn")
        check(status == 0, f"msiexec /i installs the package (status {status})"
                           + ("" if status == 0 else ": " + output))
        check_first_install(wine, before, code)
        for link in [p for p in wine.files() if p.endswith("/Start Menu/Programs/Sumora.lnk")]:
            check_program_starts(wine, desktop, os.path.join(wine.path, "drive_c", link))
        installed = installed_state(wine)

        status, _ = msiexec(wine, "/i", PACKAGE, "/qn")
        check(status == 0, f"installing the same package again succeeds (status {status})")
        check_unchanged(installed, installed_state(wine))

        status, _ = msiexec(wine, "/i", later, "/qn")
        entries = sumora_entries(wine)
        check(status == 0 and list(entries) == [later_code]
              and entries[later_code].get("DisplayVersion") == LATER_VERSION,
              f"version {LATER_VERSION} replaces {VERSION}, leaving one entry (status {status}, "
              f"entries {[(c, e.get('DisplayVersion')) for c, e in entries.items()]})")
        check(read(wine.unix_path(PROGRAM)) == read(SUMORA) and
              set(installed[0]) == set(installed_state(wine)[0]),
              "after the upgrade the same files are in place")

        status, _ = msiexec(wine, "/i", PACKAGE, "/qn")
        check(status == INSTALL_FAILURE and list(sumora_entries(wine)) == [later_code],
              f"version {VERSION} refuses to install over {LATER_VERSION} and leaves it "
              f"(status {status})")

        status, _ = msiexec(wine, "/x", later, "/qn")
        check(status == 0 and sumora_entries(wine) == {}
              and not os.path.exists(wine.unix_path(PROGRAM)),
              f"msiexec /x removes the program and its entry (status {status})")
        check_nothing_left(wine, before,
                           [code, later_code, package_property(PACKAGE, "UpgradeCode")])
    print(f"note  {time.monotonic() - started:.1f} s in all")
    print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
