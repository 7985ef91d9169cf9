#!/usr/bin/env python3
"""Turns a picture kept as text into what the build needs.

The text form: lines starting with '#' are comments; then

    size <width> <height>
    legend <char> transparent
    legend <char> <palette index> <red>,<green>,<blue> <colour name>   (one per colour used)
    hotspot <x> <y>                                 (pointers only)
    pixels
    <height lines of width characters>

The palette is the standard 16-colour palette of 4-bit pictures; the colour written in the
legend must be that index's colour, so the text cannot say one colour and mean another.

Outputs (each optional):
    --cpp FILE       C++ defining the picture as static toolkit data, with the id of
                     the Windows resource that carries it (--resource-id, default 0: none)
    --ico FILE       Windows icon file, one 32x32 4-bit image with an AND mask
    --cur FILE       Windows cursor file, the same image with the hot spot
    --dib FILE       the bare image (header, palette, XOR and AND bitmaps) as an icon resource
                     holds it
    --png FILE[:N]   RGBA PNG, scaled by the integer factor N (nearest neighbour, default 1)
"""

import argparse
import struct
import sys
import zlib

# The standard 16-colour palette, 0xRRGGBB in palette order: black, maroon, green, olive, navy,
# purple, teal, silver, grey, red, lime, yellow, blue, magenta, cyan, white.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]
TRANSPARENT = None


class Picture:
    def __init__(self, width, height, pixels, hotspot):
        self.width = width
        self.height = height
        self.pixels = pixels  # palette index or TRANSPARENT, row by row from the top
        self.hotspot = hotspot

    def at(self, x, y):
        return self.pixels[y * self.width + x]


def fail(path, line_number, message):
    sys.exit(f"{path}:{line_number}: {message}")


def parse(path):
    with open(path, encoding="ascii") as source:
        lines = source.read().splitlines()
    size = None
    legend = {}
    hotspot = None
    rows = None
    for number, line in enumerate(lines, start=1):
        if rows is not None:
            if line.startswith("#") or not line:
                continue
            rows.append((number, line))
            continue
        if line.startswith("#") or not line.strip():
            continue
        words = line.split()
        if words[0] == "size" and len(words) == 3:
            size = (int(words[1]), int(words[2]))
        elif words[0] == "legend" and len(words) == 3 and words[2] == "transparent":
            legend[words[1]] = TRANSPARENT
        elif words[0] == "legend" and len(words) >= 4:
            char, index = words[1], int(words[2])
            if len(char) != 1 or not 0 <= index < 16:
                fail(path, number, f"bad legend line: {line}")
            red, green, blue = (int(part) for part in words[3].split(","))
            if PALETTE[index] != (red << 16) | (green << 8) | blue:
                fail(path, number, f"palette index {index} is not ({words[3]})")
            legend[char] = index
        elif words[0] == "hotspot" and len(words) == 3:
            hotspot = (int(words[1]), int(words[2]))
        elif words[0] == "pixels" and len(words) == 1:
            rows = []
        else:
            fail(path, number, f"cannot read: {line}")
    if size is None or rows is None:
        fail(path, len(lines), "needs a size line and a pixels section")
    width, height = size
    if len(rows) != height:
        fail(path, len(lines), f"{len(rows)} pixel rows, the size says {height}")
    pixels = []
    for number, row in rows:
        if len(row) != width:
            fail(path, number, f"{len(row)} pixels, the size says {width}")
        for char in row:
            if char not in legend:
                fail(path, number, f"'{char}' is not in the legend")
            pixels.append(legend[char])
    if hotspot is not None and not (0 <= hotspot[0] < width and 0 <= hotspot[1] < height):
        fail(path, len(lines), "the hot spot lies outside the picture")
    return Picture(width, height, pixels, hotspot)


def dib(picture):
    """The image as icon and cursor resources hold it: a BITMAPINFOHEADER of twice the height
    (XOR and AND bitmaps stacked), the palette, the 4-bit XOR bitmap and the 1-bit AND mask, both
    bottom row first. A transparent pixel is black in the XOR bitmap and set in the mask, so it
    shows the screen unchanged; no pixel inverts the screen."""
    width, height = picture.width, picture.height
    xor_stride = (width * 4 + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor_bits = bytearray()
    and_bits = bytearray()
    for y in reversed(range(height)):
        xor_row = bytearray(xor_stride)
        and_row = bytearray(and_stride)
        for x in range(width):
            index = picture.at(x, y)
            if index is TRANSPARENT:
                and_row[x // 8] |= 0x80 >> (x % 8)
            else:
                xor_row[x // 2] |= index << (4 if x % 2 == 0 else 0)
        xor_bits += xor_row
        and_bits += and_row
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0,
                         len(xor_bits) + len(and_bits), 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", rgb & 0xFF, (rgb >> 8) & 0xFF, rgb >> 16, 0)
                       for rgb in PALETTE)
    return header + palette + bytes(xor_bits) + bytes(and_bits)


def icon_file(picture, cursor):
    """An .ico (type 1) or .cur (type 2) file holding the one image. In a cursor the entry's
    planes and bit count fields hold the hot spot instead."""
    image = dib(picture)
    if cursor:
        field1, field2 = picture.hotspot
    else:
        field1, field2 = 1, 4
    directory = struct.pack("<HHH", 0, 2 if cursor else 1, 1)
    entry = struct.pack("<BBBBHHII", picture.width % 256, picture.height % 256, 16, 0,
                        field1, field2, len(image), 6 + 16)
    return directory + entry + image


def png(picture, scale):
    width, height = picture.width * scale, picture.height * scale
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # filter: none
        for x in range(width):
            index = picture.at(x // scale, y // scale)
            if index is TRANSPARENT:
                raw += b"\0\0\0\0"
            else:
                rgb = PALETTE[index]
                raw += bytes((rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, 255))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def cpp(picture, header, namespace, function, source_name, resource_id, line_name):
    cells = ["T" if index is TRANSPARENT else str(index) for index in picture.pixels]
    rows = [", ".join(cells[y * picture.width:(y + 1) * picture.width])
            for y in range(picture.height)]
    palette = ",\n        ".join(", ".join(f"0x{rgb:06X}" for rgb in PALETTE[i:i + 8]) for i in (0, 8))
    if picture.hotspot is None:
        kind = "IndexedImage"
        value = (f"{{{picture.width}, {picture.height},\n    {{{palette}}},\n    kPixels, "
                 f"{resource_id}}}")
    else:
        kind = "PointerImage"
        image = f"{{{picture.width}, {picture.height},\n    {{{palette}}},\n    kPixels, 0}}"
        value = f"{{{image}, {picture.hotspot[0]}, {picture.hotspot[1]}, {resource_id}}}"
    pixel_lines = "\n".join(f"    {row}," for row in rows)
    # The name the compiler gives this file where it writes one into the executable (the
    # sanitizers do), the same in every build folder.
    line = f'#line 3 "{line_name}"\n' if line_name else ""
    return f"""// Generated from {source_name}; edit the picture there.
{line}#include "{header}"

#include <array>
#include <cstdint>

namespace {namespace} {{
namespace {{

constexpr std::uint8_t T = toolkit::IndexedImage::kTransparent;

constexpr std::array<std::uint8_t, {len(cells)}> kPixels{{
{pixel_lines}
}};

constexpr toolkit::{kind} kPicture{value};

}}  // namespace

const toolkit::{kind}& {function}() {{ return kPicture; }}

}}  // namespace {namespace}
"""


def write(path, data):
    mode = "w" if isinstance(data, str) else "wb"
    with open(path, mode, **({"encoding": "ascii", "newline": "\n"} if mode == "w" else {})) as out:
        out.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("picture")
    parser.add_argument("--cpp")
    parser.add_argument("--header", help="header that declares the function (for --cpp)")
    parser.add_argument("--namespace", help="namespace of the function (for --cpp)")
    parser.add_argument("--function", help="name of the function that returns the picture")
    parser.add_argument("--resource-id", type=int, default=0,
                        help="the Windows resource that carries the picture (for --cpp)")
    parser.add_argument("--line-name",
                        help="the name the C++ gives itself for the compiler (for --cpp)")
    parser.add_argument("--ico")
    parser.add_argument("--cur")
    parser.add_argument("--dib")
    parser.add_argument("--png", action="append", default=[])
    args = parser.parse_args()

    picture = parse(args.picture)
    if (args.ico or args.cur or args.dib) and (picture.width, picture.height) != (32, 32):
        sys.exit(f"{args.picture}: icons and cursors are made from 32x32 pictures")
    if args.cur and picture.hotspot is None:
        sys.exit(f"{args.picture}: a cursor needs a hotspot line")
    if args.cpp:
        if not (args.header and args.namespace and args.function):
            sys.exit("--cpp needs --header, --namespace and --function")
        source_name = args.picture.replace("\\", "/").rsplit("/", 1)[-1]
        write(args.cpp, cpp(picture, args.header, args.namespace, args.function, source_name,
                            args.resource_id, args.line_name))
    if args.ico:
        write(args.ico, icon_file(picture, cursor=False))
    if args.cur:
        write(args.cur, icon_file(picture, cursor=True))
    if args.dib:
        write(args.dib, dib(picture))
    for spec in args.png:
        path, _, factor = spec.partition(":")
        write(path, png(picture, int(factor or "1")))


if __name__ == "__main__":
    main()
