"""The program's Windows resources, read back with pefile from an executable they are linked into.

Usage: windows_resources_test.py <executable> <window icon .ico> <hand pointer .cur>
"""

import struct
import sys
import unittest

import pefile

RT_CURSOR, RT_ICON, RT_GROUP_CURSOR, RT_GROUP_ICON, RT_VERSION = 1, 3, 12, 14, 16
ENGLISH_US = 0x0409

EXE, ICO, CUR = sys.argv[1:4]


def resources(pe):
    """{(type, id): (language, bytes)} for every resource of the executable."""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                found[(kind.id, name.id)] = (language.id,
                                             pe.get_data(entry.OffsetToData, entry.Size))
    return found


class WindowsResources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(EXE)
        cls.found = resources(cls.pe)
        with open(ICO, "rb") as ico, open(CUR, "rb") as cur:
            cls.ico = ico.read()
            cls.cur = cur.read()

    def test_the_executable_holds_exactly_these_resources_in_english(self):
        self.assertEqual(sorted(self.found), [(RT_CURSOR, 1), (RT_ICON, 30001),
                                              (RT_GROUP_CURSOR, 2), (RT_GROUP_ICON, 1),
                                              (RT_VERSION, 1)])
        for key, (language, _) in self.found.items():
            self.assertEqual(language, ENGLISH_US, key)

    def test_version_block_fixed_part(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual(fixed.Signature, 0xFEEF04BD)
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010001, 0))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010001, 0))
        self.assertEqual((fixed.FileFlags, fixed.FileFlagsMask), (0, 0))
        self.assertEqual(fixed.FileOS, 4)
        self.assertEqual((fixed.FileType, fixed.FileSubtype), (1, 0))
        self.assertEqual((fixed.FileDateMS, fixed.FileDateLS), (0, 0))

    def test_version_block_texts_in_order_and_translation(self):
        info = {entry.Key: entry for entry in self.pe.FileInfo[0]}
        self.assertEqual(sorted(info), [b"StringFileInfo", b"VarFileInfo"])
        tables = info[b"StringFileInfo"].StringTable
        self.assertEqual([table.LangID for table in tables], [b"040904B0"])
        strings = list(tables[0].entries.items())
        self.assertEqual(strings[:7], [
            (b"CompanyName", b"Orvel Software"),
            (b"FileDescription", b"Sumora v 1.01"),
            (b"ProductName", b"Sumora"),
            (b"FileVersion", b"1.01"),
            (b"ProductVersion", b"1.01"),
            (b"InternalName", b"Sumora"),
            (b"OriginalFilename", b"Sumora.exe"),
        ])
        self.assertEqual([key for key, _ in strings[7:]], [b"LegalCopyright"])
        self.assertIn(b"Orvel Software", strings[7][1])
        self.assertEqual([var.entry for var in info[b"VarFileInfo"].Var],
                         [{b"Translation": "0x0409 0x04b0"}])

    def test_group_icon_1_holds_icon_30001_the_744_byte_image_of_the_ico(self):
        _, group = self.found[(RT_GROUP_ICON, 1)]
        self.assertEqual(struct.unpack("<HHH", group[:6]), (0, 1, 1))
        self.assertEqual(struct.unpack("<BBBBHHIH", group[6:]), (32, 32, 16, 0, 1, 4, 744, 30001))
        _, image = self.found[(RT_ICON, 30001)]
        self.assertEqual(len(image), 744)
        # The .ico's one image starts after its 6-byte directory and 16-byte entry.
        self.assertEqual(image, self.ico[22:22 + 744])
        self.assertEqual(struct.unpack("<IiiHH", image[:16]), (40, 32, 64, 1, 4))

    def test_group_cursor_holds_the_hand_with_its_hot_spot(self):
        _, group = self.found[(RT_GROUP_CURSOR, 2)]
        self.assertEqual(struct.unpack("<HHH", group[:6]), (0, 2, 1))
        # Width, height of image and mask, size with the hot spot, id; the resource compiler
        # writes planes and bit count of its own (Windows reads them from the image itself).
        width, height, _, _, size, image_id = struct.unpack("<HHHHIH", group[6:])
        self.assertEqual((width, height, size), (32, 64, 748))
        _, image = self.found[(RT_CURSOR, image_id)]
        self.assertEqual(struct.unpack("<HH", image[:4]), (12, 1))
        self.assertEqual(image[4:], self.cur[22:22 + 744])
        self.assertEqual(struct.unpack("<IiiHH", image[4:20]), (40, 32, 64, 1, 4))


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
