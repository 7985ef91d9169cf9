"""What every Windows build of Sumora carries in its resources, read back with pefile: the
version block, group icon 1 holding icon 30001, and the hand pointer. Shared by the test of the
resource script alone and the test of Sumora.exe."""

import struct

import pefile

RT_CURSOR, RT_ICON, RT_GROUP_CURSOR, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 1, 3, 12, 14, 16, 24
ENGLISH_US = 0x0409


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


class ProgramResourceChecks:
    """Test methods for a unittest.TestCase whose setUpClass sets `pe` (a pefile.PE) and
    `found` (resources(pe))."""

    pe: pefile.PE
    found: dict

    def test_every_resource_is_in_english(self):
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

    def icon_image(self):
        """Group icon 1 holds one entry, icon 30001: 32 by 32, 16 colours, 744 bytes."""
        _, group = self.found[(RT_GROUP_ICON, 1)]
        self.assertEqual(struct.unpack("<HHH", group[:6]), (0, 1, 1))
        self.assertEqual(struct.unpack("<BBBBHHIH", group[6:]), (32, 32, 16, 0, 1, 4, 744, 30001))
        _, image = self.found[(RT_ICON, 30001)]
        self.assertEqual(len(image), 744)
        self.assertEqual(struct.unpack("<IiiHH", image[:16]), (40, 32, 64, 1, 4))
        return image

    def pointer_image(self):
        """Group cursor 2 holds the hand: 32 by 32 with its hot spot at the finger tip (12, 1).
        Returns the 4-bpp image after the hot spot."""
        _, group = self.found[(RT_GROUP_CURSOR, 2)]
        self.assertEqual(struct.unpack("<HHH", group[:6]), (0, 2, 1))
        # Width, height of image and mask, size with the hot spot, id; the resource compiler
        # writes planes and bit count of its own (Windows reads them from the image itself).
        width, height, _, _, size, image_id = struct.unpack("<HHHHIH", group[6:])
        self.assertEqual((width, height, size), (32, 64, 748))
        _, image = self.found[(RT_CURSOR, image_id)]
        self.assertEqual(struct.unpack("<HH", image[:4]), (12, 1))
        self.assertEqual(struct.unpack("<IiiHH", image[4:20]), (40, 32, 64, 1, 4))
        return image[4:]
