"""The portable zip, made twice with CPack as a user would make it: it holds Sumora.exe alone,
the build's own bytes, its every time stamp is the source date, not the time it was made nor
the program's file time, and the second zip is the same bytes as the first.

Usage: windows_zip_test.py CPACK BUILD_FOLDER SUMORA_EXE SOURCE_DATE_EPOCH
where SOURCE_DATE_EPOCH is the one the build was configured with; one in the environment
takes its place, as it does for CPack.
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

CPACK, BUILD, SUMORA = sys.argv[1:4]
EPOCH = int(os.environ.get("SOURCE_DATE_EPOCH", sys.argv[4]))
EXTENDED_TIMESTAMP = 0x5455  # the "UT" extra field: Unix times of the member


def unix_times(extra):
    """The Unix times (modification, and access and creation where given) in a member's
    extended time stamp field."""
    while len(extra) >= 4:
        tag, size = struct.unpack_from("<HH", extra)
        if tag == EXTENDED_TIMESTAMP:
            count = (size - 1) // 4  # after the flags
            return list(struct.unpack_from(f"<{count}I", extra, 5))
        extra = extra[4 + size:]
    return []


def make_zip(folder):
    subprocess.run([CPACK, "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", folder],
                   check=True, stdout=subprocess.DEVNULL)
    return sorted(name for name in os.listdir(folder) if name.endswith(".zip"))


class PortableZip(unittest.TestCase):
    def test_holds_the_program_alone_and_is_made_the_same_every_time(self):
        with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second:
            self.assertEqual(make_zip(first), ["Sumora-1.01-win64.zip"])
            path = os.path.join(first, "Sumora-1.01-win64.zip")
            with zipfile.ZipFile(path) as archive, open(SUMORA, "rb") as program:
                self.assertEqual(archive.namelist(), ["Sumora.exe"])
                self.assertIsNone(archive.testzip(), "a member fails its checksum")
                self.assertEqual(archive.read("Sumora.exe"), program.read())
                # The zip's own date and time are local times in steps of two seconds.
                stamped = time.localtime(EPOCH)
                source_date = (*stamped[:5], stamped.tm_sec // 2 * 2)
                for member in archive.infolist():
                    self.assertEqual(member.date_time, source_date, member.filename)
                    times = unix_times(member.extra)
                    self.assertTrue(times, f"{member.filename} has no Unix time stamp")
                    self.assertEqual(times, [EPOCH] * len(times), member.filename)
            self.assertEqual(make_zip(second), ["Sumora-1.01-win64.zip"])
            with open(path, "rb") as one, open(os.path.join(second, "Sumora-1.01-win64.zip"),
                                               "rb") as other:
                self.assertEqual(one.read(), other.read(), "the two zips differ")
            print(f"the zip: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
