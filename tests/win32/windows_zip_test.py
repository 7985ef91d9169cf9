"""The portable zip, made twice with CPack as a user would make it: it holds Sumora.exe alone,
the build's own bytes, and the second zip is the same bytes as the first.

Usage: windows_zip_test.py CPACK BUILD_FOLDER SUMORA_EXE
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

CPACK, BUILD, SUMORA = sys.argv[1:4]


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
            time.sleep(1.1)  # the clock moves on between the two
            self.assertEqual(make_zip(second), ["Sumora-1.01-win64.zip"])
            with open(path, "rb") as one, open(os.path.join(second, "Sumora-1.01-win64.zip"),
                                               "rb") as other:
                self.assertEqual(one.read(), other.read(), "the two zips differ")
            print(f"the zip: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
