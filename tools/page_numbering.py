#!/usr/bin/env python3
"""Writes the page's module page_numbering.js from the C++ header that numbers the kinds and flags
that the program and the page's script hand each other (ui/toolkit/web/page_numbering.h), so that
each number is written once.

Each enumeration of the header becomes one exported object of the module, its enumerators' names
with their values. An enumeration that is not in the one shape read here, an enumerator that is
neither implicit nor a decimal number, or a mix of the two, fails the build rather than give the
page a number that the program does not mean.

Usage: page_numbering.py <header> <module>
"""

import pathlib
import re
import sys

ENUM_WORD = re.compile(r"\benum\b")
ENUMERATION = re.compile(
    r"\benum\s+class\s+([A-Za-z]\w*)\s*:\s*std::u?int32_t\s*\{([^{}]*)\}\s*;")
ENUMERATOR = re.compile(r"([A-Za-z]\w*)(?:\s*=\s*(0|[1-9][0-9]*))?")
LINE_COMMENT = re.compile(r"//[^\n]*")


def fail(header, message):
    sys.exit(f"{header}: {message}")


def enumerations(header):
    code = LINE_COMMENT.sub("", header.read_text(encoding="utf-8"))
    if "/*" in code:
        fail(header, "a block comment, which could hide an enumeration; use // comments")
    found = ENUMERATION.findall(code)
    if not found or len(found) != len(ENUM_WORD.findall(code)):
        fail(header, "an enumeration not in the shape "
             "`enum class <Name> : std::int32_t or std::uint32_t { ... };`")
    tables = {}
    for name, body in found:
        items = [item.strip() for item in body.split(",")]
        if items and not items[-1]:
            items.pop()
        values = {}
        matches = [ENUMERATOR.fullmatch(item) for item in items]
        if not matches or not all(matches):
            fail(header, f"{name}: an enumerator that is neither a name nor a name = number")
        explicit = {match[2] is not None for match in matches}
        if len(explicit) != 1:
            fail(header, f"{name}: every enumerator implicit or every one a number, not a mix")
        for index, match in enumerate(matches):
            value = int(match[2]) if match[2] is not None else index
            if match[1] in values or value in values.values():
                fail(header, f"{name}: {match[1]} repeats a name or a number")
            values[match[1]] = value
        if name in tables:
            fail(header, f"{name} twice")
        tables[name] = values
    return tables


def module(header, tables):
    lines = [f"// The numbering of {header.name}, written by the build (page_numbering.py)."]
    for name, values in tables.items():
        entries = ", ".join(f"{key}: {value}" for key, value in values.items())
        lines.append(f"export const {name} = Object.freeze({{ {entries} }});")
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[-1].strip())
    header, output = (pathlib.Path(argument) for argument in sys.argv[1:])
    output.write_text(module(header, enumerations(header)), encoding="utf-8", newline="\n")


if __name__ == "__main__":
    main()
