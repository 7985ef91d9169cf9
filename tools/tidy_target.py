#!/usr/bin/env python3
"""Runs clang-tidy once over all the sources of one build target.

Every source file of a target pulls in the same large headers (the standard library, Qt,
GoogleTest), and clang-tidy's time goes mostly to reading those. So the sources that share
their compiler flags and their .clang-tidy are joined into one file in the build folder and
checked together, in a fraction of the time that checking them one by one takes. Everything
stays in the main file, so checks that look at the main file only still see every line. Where
the build compiles a target from unity files, the sources they include are what is joined.

What clang-tidy reports is passed on with each place in the joined file turned back into the
source file and line it came from. A "duplicate include" of a header that an earlier file of
the group included is an artefact of the joining and is left out. One check reads the whole
file: a using-declaration counts as used when any later file of the group names what it
declares. Files with using-declarations or namespace aliases are therefore checked for those
alone, on their own, as well.

Usage: tidy_target.py <clang-tidy> <build folder> <target> <stamp file> [flag...]
The compiler flags come from the build's compile_commands.json; the flags given here go after
them (a cross build's target and the cross compiler's C++ headers, which clang does not find).
The stamp is written when everything is clean, so the build reruns this only when one of the
target's objects changes.
"""

import json
import re
import shlex
import subprocess
import sys
from pathlib import Path

GENERATED_COUNT = re.compile(r"^\d+ warnings? generated\.$")
LOCATION = re.compile(r"^(?P<path>[^:\s][^:]*):(?P<line>\d+):(?P<column>\d+): (?P<rest>.*)$")
DUPLICATE_INCLUDE = "duplicate include [readability-duplicate-include]"
USING_DECLARATION = re.compile(r"^\s*(using\s+(typename\s+)?[\w:]+::\w+|namespace\s+\w+\s*=)",
                               re.MULTILINE)
PRECOMPILED = re.compile(r"cmake_pch\.hxx$")
UNITY = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
UNITY_INCLUDE = re.compile(r'^#include "(?P<path>[^"]+)"$', re.MULTILINE)
PER_FILE_CHECKS = ("misc-unused-using-decls", "misc-unused-alias-decls")


class Chunk:
    """One source file inside the joined file."""

    def __init__(self, source: Path, first_line: int, lines: list[str]):
        self.source = source
        self.first_line = first_line  # line of the joined file that holds the source's line 1
        self.lines = lines


def command_of(entry: dict) -> list[str]:
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def flags_of(entry: dict) -> list[str]:
    """The compiler's flags for one entry, without the output, the source, -c and the compiler's
    precompiled header, which clang cannot read."""
    command = command_of(entry)
    flags, skip = [], False
    for number, arg in enumerate(command[1:], start=1):
        if skip:
            skip = False
            continue
        if arg == "-o" or (arg == "-include" and PRECOMPILED.search(command[number + 1])):
            skip = True
            continue
        if arg == "-Winvalid-pch":
            continue
        if arg == "-c" or arg == entry["file"] or arg.startswith("-o"):
            continue
        flags.append(arg)
    return flags


def config_of(source: Path) -> Path:
    """The .clang-tidy that clang-tidy itself would read for this source; the project's own for
    a file written into a build folder outside the tree."""
    for folder in source.parents:
        candidate = folder / ".clang-tidy"
        if candidate.is_file():
            return candidate
    return Path(__file__).resolve().parent.parent / ".clang-tidy"


def object_of(entry: dict) -> str:
    if "output" in entry:
        return entry["output"]
    command = command_of(entry)
    return command[command.index("-o") + 1] if "-o" in command else ""


def groups_of(build: Path, target: str) -> dict[tuple, list[Path]]:
    database = build / "compile_commands.json"
    try:
        entries = json.loads(database.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        sys.exit(f"tidy_target: cannot read {database}: {error}")
    marker = f"CMakeFiles/{target}.dir/"
    groups: dict[tuple, list[Path]] = {}
    for entry in entries:
        if marker not in object_of(entry) or PRECOMPILED.search(Path(entry["file"]).stem):
            continue
        flags = flags_of(entry)
        for source in sources_of(entry):
            key = (tuple(flags), str(config_of(source)))
            groups.setdefault(key, []).append(source)
    return groups


def sources_of(entry: dict) -> list[Path]:
    """The source files that an entry compiles: its own, or for a unity build's file, the
    sources that it includes."""
    compiled = (Path(entry["directory"]) / entry["file"]).resolve()
    if not UNITY.search(compiled.as_posix()):
        return [compiled]
    try:
        text = compiled.read_text(encoding="utf-8")
    except OSError as error:
        sys.exit(f"tidy_target: cannot read {compiled}: {error}")
    return [Path(match["path"]).resolve() for match in UNITY_INCLUDE.finditer(text)]


def join(sources: list[Path], joined: Path) -> list[Chunk]:
    chunks, text, line = [], [], 1
    for source in sorted(sources):
        lines = source.read_text(encoding="utf-8").splitlines()
        chunks.append(Chunk(source, line, lines))
        text.extend(lines)
        line += len(lines)
    joined.parent.mkdir(parents=True, exist_ok=True)
    content = "\n".join(text) + "\n"
    if not joined.exists() or joined.read_text(encoding="utf-8") != content:
        joined.write_text(content, encoding="utf-8")
    return chunks


def chunk_at(chunks: list[Chunk], line: int) -> Chunk:
    return next(chunk for chunk in reversed(chunks) if chunk.first_line <= line)


def report(output: str, main_file: Path, chunks: list[Chunk],
           seen: set[str]) -> tuple[list[str], bool]:
    """The lines to show, in the sources' own places, and whether any finding is left. A finding
    already in seen, shown by an earlier run, is left out with its notes."""
    shown, findings, dropping = [], False, False
    for text in output.splitlines():
        if not text.strip() or GENERATED_COUNT.match(text):
            continue
        place = LOCATION.match(text)
        if place:
            artefact = False
            if Path(place["path"]).resolve() == main_file:
                line = int(place["line"])
                chunk = chunk_at(chunks, line)
                local = line - chunk.first_line + 1
                text = f"{chunk.source}:{local}:{place['column']}: {place['rest']}"
                if place["rest"].endswith(DUPLICATE_INCLUDE):
                    include = chunk.lines[local - 1].strip()
                    artefact = include not in (entry.strip() for entry in chunk.lines[: local - 1])
            if not place["rest"].startswith("note:"):
                dropping = artefact or text in seen
                if not dropping:
                    seen.add(text)
                    findings = True
        if not dropping:
            shown.append(text)
    return shown, findings


def enabled_checks(tidy: str, config: str) -> list[str]:
    listing = subprocess.run([tidy, f"--config-file={config}", "--list-checks"],
                             capture_output=True, text=True, check=True).stdout
    names = {line.strip() for line in listing.splitlines()}
    return [check for check in PER_FILE_CHECKS if check in names]


def run_tidy(command: list[str], build: Path) -> subprocess.CompletedProcess:
    return subprocess.run(command, capture_output=True, text=True, check=False, cwd=build)


def using_declarations_alone(tidy: str, config: str, chunks: list[Chunk], flags: list[str],
                             build: Path) -> list[tuple]:
    """The files of a joined group that hold using-declarations or namespace aliases, each
    checked alone by the checks that read the whole file for their uses."""
    checks = enabled_checks(tidy, config)
    runs = []
    for chunk in chunks:
        if checks and USING_DECLARATION.search("\n".join(chunk.lines)):
            command = [tidy, "--quiet", f"--config-file={config}",
                       f"--checks=-*,{','.join(checks)}", str(chunk.source), "--", *flags]
            runs.append((run_tidy(command, build), chunk.source,
                         [Chunk(chunk.source, 1, chunk.lines)]))
    return runs


def main() -> int:
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    tidy, build, target, stamp = sys.argv[1], Path(sys.argv[2]), sys.argv[3], Path(sys.argv[4])
    extra = sys.argv[5:]
    groups = groups_of(build.resolve(), target)
    if not groups:
        sys.exit(f"tidy_target: {target} has no sources in {build}/compile_commands.json")
    failed, seen = False, set()
    for number, ((flags, config), sources) in enumerate(sorted(groups.items())):
        joined = (build / "tidy" / f"{target}.{number}.cpp").resolve()
        chunks = join(sources, joined)
        folders = sorted({str(source.parent) for source in sources})
        command = [tidy, "--quiet", f"--config-file={config}", str(joined), "--", *flags, *extra]
        command += [arg for folder in folders for arg in ("-iquote", folder)]
        runs = [(run_tidy(command, build), joined, chunks)]
        if len(chunks) > 1:
            runs += using_declarations_alone(tidy, config, chunks, [*flags, *extra], build)
        for run, main_file, its_chunks in runs:
            shown, findings = report(run.stdout + run.stderr, main_file, its_chunks, seen)
            if shown:
                print("\n".join(shown), file=sys.stderr)
            if findings or run.returncode != 0:
                failed = True
    if failed:
        print(f"clang-tidy found faults in {target}", file=sys.stderr)
        return 1
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
