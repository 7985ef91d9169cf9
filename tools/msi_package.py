#!/usr/bin/env python3
"""Builds a Windows Installer package (MSI) with wixl, the same bytes from the same inputs.

    msi_package.py --wixl WIXL --arch x64 --wxs SOURCE.wxs --file NAME=PATH... --epoch SECONDS
                   --version 1.1.0.0 --output PACKAGE.msi

The WiX source names its files by NAME (Source="Sumora.exe") and takes two wixl variables:
$(var.Version), the numeric version, and $(var.ProductCode). The product code is derived from
the source's upgrade code and the version, so that every version has its own and a rebuild of
one version keeps it.

wixl stamps each package with the time it was built and a random package code, and the
cabinet inside with the files' modification times. Here the files are copied into a scratch
folder with SOURCE_DATE_EPOCH (from the environment, else --epoch) as their time, and the
package's summary information is rewritten afterwards: its creation and save times become that
time, and its package code is derived from everything the package is made of.
"""

import argparse
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import uuid
import xml.etree.ElementTree as ElementTree

WIX = "{http://schemas.microsoft.com/wix/2006/wi}"

# Summary information properties (the Windows Installer's names) and property types.
PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM = 9, 12, 13
VT_LPSTR, VT_FILETIME = 30, 64
SUMMARY_STREAM = "\x05SummaryInformation"
# FILETIME counts 100 ns steps from 1601-01-01; Unix time counts seconds from 1970-01-01.
FILETIME_UNIX_EPOCH = 116444736000000000


class PackageError(Exception):
    pass


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wixl", required=True)
    parser.add_argument("--arch", required=True)
    parser.add_argument("--wxs", required=True)
    parser.add_argument("--file", action="append", default=[], metavar="NAME=PATH",
                        help="a file the source names, and where it is")
    parser.add_argument("--epoch", type=int, required=True,
                        help="the time stamp when SOURCE_DATE_EPOCH is not set")
    parser.add_argument("--version", required=True, help="the numeric version, such as 1.1.0.0")
    parser.add_argument("--output", required=True)
    args = parser.parse_args(argv)
    args.files = dict(item.split("=", 1) for item in args.file)
    return args


def upgrade_code(wxs):
    product = ElementTree.parse(wxs).getroot().find(WIX + "Product")
    if product is None or not product.get("UpgradeCode"):
        raise PackageError(f"{wxs} has no Product with an UpgradeCode")
    return uuid.UUID(product.get("UpgradeCode"))


def product_code(upgrade, version):
    return uuid.uuid5(upgrade, "ProductCode " + version)


def package_code(upgrade, version, stage, names):
    """Changes whenever anything in the package does."""
    digest = hashlib.sha256(version.encode())
    for name in names:
        with open(os.path.join(stage, name), "rb") as part:
            digest.update(name.encode() + b"\0" + hashlib.sha256(part.read()).digest())
    return uuid.uuid5(upgrade, "PackageCode " + digest.hexdigest())


def guid_text(code):
    return "{" + str(code).upper() + "}"


class CompoundFile:
    """Just enough of the compound file format that an MSI is stored in to rewrite the bytes of
    a stream in place: the header, the sector allocation tables, the directory and the mini
    stream that holds the small streams."""

    SIGNATURE = bytes.fromhex("D0CF11E0A1B11AE1")
    END_OF_CHAIN = 0xFFFFFFFE

    def __init__(self, data):
        if data[:8] != self.SIGNATURE:
            raise PackageError("not a compound file")
        self.data = data
        sector_shift, mini_shift = struct.unpack_from("<HH", data, 0x1E)
        self.sector_size, self.mini_size = 1 << sector_shift, 1 << mini_shift
        fat_sectors, directory_start = struct.unpack_from("<II", data, 0x2C)
        (self.mini_cutoff, minifat_start, _, difat_start,
         _) = struct.unpack_from("<IIIII", data, 0x38)
        # The sectors of the allocation table: 109 in the header, the rest in a chain of
        # DIFAT sectors whose last entry points at the next.
        fat_list = list(struct.unpack_from("<109I", data, 0x4C))
        per_sector = self.sector_size // 4
        while difat_start < self.END_OF_CHAIN:
            entries = struct.unpack_from(f"<{per_sector}I", data, self.offset(difat_start))
            fat_list += entries[:-1]
            difat_start = entries[-1]
        self.fat = []
        for sector in fat_list[:fat_sectors]:
            self.fat += struct.unpack_from(f"<{per_sector}I", data, self.offset(sector))
        self.minifat = []
        for sector in self.chain(minifat_start, self.fat):
            self.minifat += struct.unpack_from(f"<{per_sector}I", data, self.offset(sector))
        directory = b"".join(self.sector(s) for s in self.chain(directory_start, self.fat))
        self.entries = {}
        for at in range(0, len(directory), 128):
            name_length, = struct.unpack_from("<H", directory, at + 0x40)
            name = directory[at:at + max(name_length - 2, 0)].decode("utf-16-le")
            start, size = struct.unpack_from("<IQ", directory, at + 0x74)
            if self.sector_size == 512:
                size &= 0xFFFFFFFF  # the high half is not used in files of this version
            self.entries.setdefault(name, (start, size))
        # The first entry is the root, whose stream is the mini stream.
        root_start, = struct.unpack_from("<I", directory, 0x74)
        self.mini_stream = self.chain(root_start, self.fat)

    def offset(self, sector):
        return (sector + 1) * self.sector_size

    def sector(self, sector):
        return self.data[self.offset(sector):self.offset(sector) + self.sector_size]

    def chain(self, start, table):
        sectors = []
        while start < self.END_OF_CHAIN:
            if start >= len(table) or len(sectors) > len(table):
                raise PackageError("broken sector chain")
            sectors.append(start)
            start = table[start]
        return sectors

    def stream_offsets(self, name):
        """The file offset of every byte of a stream."""
        if name not in self.entries:
            raise PackageError(f"no stream {name!r}")
        start, size = self.entries[name]
        offsets = []
        if size < self.mini_cutoff:
            for mini in self.chain(start, self.minifat):
                at = mini * self.mini_size
                base = self.offset(self.mini_stream[at // self.sector_size])
                offsets += range(base + at % self.sector_size,
                                 base + at % self.sector_size + self.mini_size)
        else:
            for sector in self.chain(start, self.fat):
                offsets += range(self.offset(sector), self.offset(sector) + self.sector_size)
        return offsets[:size]

    def read(self, name):
        return bytes(self.data[at] for at in self.stream_offsets(name))

    def write(self, name, content):
        offsets = self.stream_offsets(name)
        if len(content) != len(offsets):
            raise PackageError(f"stream {name!r} would change its size")
        for at, byte in zip(offsets, content):
            self.data[at] = byte


def restamp_summary(summary, code, epoch):
    """The summary information property set with the package code and both times replaced."""
    summary = bytearray(summary)
    section, = struct.unpack_from("<I", summary, 44)
    count, = struct.unpack_from("<I", summary, section + 4)
    seen = set()
    for index in range(count):
        pid, offset = struct.unpack_from("<II", summary, section + 8 + 8 * index)
        at = section + offset
        kind, = struct.unpack_from("<I", summary, at)
        if pid in (PID_CREATE_DTM, PID_LASTSAVE_DTM) and kind == VT_FILETIME:
            struct.pack_into("<Q", summary, at + 4, FILETIME_UNIX_EPOCH + epoch * 10_000_000)
            seen.add(pid)
        elif pid == PID_REVNUMBER and kind == VT_LPSTR:
            length, = struct.unpack_from("<I", summary, at + 4)
            text = guid_text(code).encode("ascii") + b"\0"
            if len(text) != length:
                raise PackageError("the package code has an unexpected length")
            summary[at + 8:at + 8 + length] = text
            seen.add(pid)
    if seen != {PID_REVNUMBER, PID_CREATE_DTM, PID_LASTSAVE_DTM}:
        raise PackageError(f"the summary information lacks {sorted({9, 12, 13} - seen)}")
    return bytes(summary)


def build(args):
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", args.epoch))
    upgrade = upgrade_code(args.wxs)
    with tempfile.TemporaryDirectory(prefix="msi-package-") as stage:
        shutil.copyfile(args.wxs, os.path.join(stage, "package.wxs"))
        for name, path in args.files.items():
            shutil.copyfile(path, os.path.join(stage, name))
        for name in os.listdir(stage):
            os.utime(os.path.join(stage, name), (epoch, epoch))
        msi = os.path.join(stage, "package.msi")
        # The cabinet's times are written as local times: UTC makes them the same everywhere.
        result = subprocess.run(
            [args.wixl, "-a", args.arch, "-D", "Version=" + args.version,
             "-D", "ProductCode=" + str(product_code(upgrade, args.version)).upper(),
             "-o", msi, "package.wxs"],
            cwd=stage, env=dict(os.environ, TZ="UTC"), capture_output=True, text=True)
        if result.returncode != 0 or not os.path.exists(msi):
            raise PackageError(f"wixl failed ({result.returncode}): {result.stderr.strip()}")
        with open(msi, "rb") as package:
            data = bytearray(package.read())
        storage = CompoundFile(data)
        code = package_code(upgrade, args.version, stage, ["package.wxs", *sorted(args.files)])
        storage.write(SUMMARY_STREAM, restamp_summary(storage.read(SUMMARY_STREAM), code, epoch))
        partial = args.output + ".partial"
        with open(partial, "wb") as package:
            package.write(data)
        os.replace(partial, args.output)


def main(argv):
    try:
        build(parse_args(argv))
    except (OSError, PackageError) as error:
        print(f"msi_package.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
