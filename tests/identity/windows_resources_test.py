"""The program's Windows resources, read back with pefile from an executable they are linked into.

Usage: windows_resources_test.py <executable> <window icon .ico> <hand pointer .cur>
"""

import sys
import unittest

import pefile

from version_block import (RT_CURSOR, RT_GROUP_CURSOR, RT_GROUP_ICON, RT_ICON, RT_VERSION,
                           ProgramResourceChecks, resources)

EXE, ICO, CUR = sys.argv[1:4]


class WindowsResources(ProgramResourceChecks, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(EXE)
        cls.found = resources(cls.pe)
        with open(ICO, "rb") as ico, open(CUR, "rb") as cur:
            cls.ico = ico.read()
            cls.cur = cur.read()

    def test_the_executable_holds_exactly_these_resources(self):
        self.assertEqual(sorted(self.found), [(RT_CURSOR, 1), (RT_ICON, 30001),
                                              (RT_GROUP_CURSOR, 2), (RT_GROUP_ICON, 1),
                                              (RT_VERSION, 1)])

    def test_group_icon_1_holds_icon_30001_the_744_byte_image_of_the_ico(self):
        # The .ico's one image starts after its 6-byte directory and 16-byte entry.
        self.assertEqual(self.icon_image(), self.ico[22:22 + 744])

    def test_group_cursor_holds_the_hand_of_the_cur(self):
        self.assertEqual(self.pointer_image(), self.cur[22:22 + 744])


def readout(path):
    """What the executable carries, for the test log."""
    pe = pefile.PE(path)
    fixed = pe.VS_FIXEDFILEINFO[0]
    print(f"{path}:")
    for field in ("FileVersionMS", "FileVersionLS", "ProductVersionMS", "ProductVersionLS",
                  "FileFlagsMask", "FileFlags", "FileOS", "FileType", "FileSubtype",
                  "FileDateMS", "FileDateLS"):
        print(f"  {field} = 0x{getattr(fixed, field):08X}")
    for entry in pe.FileInfo[0]:
        for table in getattr(entry, "StringTable", []):
            print(f"  StringFileInfo {table.LangID.decode()}")
            for key, value in table.entries.items():
                print(f"    {key.decode()} = {value.decode()!r}")
        for var in getattr(entry, "Var", []):
            print(f"  VarFileInfo {var.entry}")
    for (kind, name), (language, data) in sorted(resources(pe).items()):
        print(f"  resource type {kind} id {name} language 0x{language:04X}: {len(data)} bytes")


if __name__ == "__main__":
    readout(EXE)
    unittest.main(argv=sys.argv[:1], verbosity=2)
