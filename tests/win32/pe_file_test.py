"""Sumora.exe as Windows sees it, read with pefile: a windowed 64-bit program that imports only
the system's DLLs, with its version block, program icon, hand pointer and manifest.

Usage: pe_file_test.py SUMORA_EXE
"""

import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

EXE = sys.argv[1]

RT_CURSOR, RT_ICON, RT_GROUP_CURSOR, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 1, 3, 12, 14, 16, 24
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
IMAGE_FILE_MACHINE_AMD64 = 0x8664

# DLLs that come with every Windows; the compiler's own runtime (libstdc++, libgcc,
# libwinpthread) must be linked in, never imported.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "shell32.dll",
               "uxtheme.dll", "msvcrt.dll", "advapi32.dll", "ole32.dll"}


def resources(pe):
    """{(type, id): bytes}"""
    found = {}
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            for language in name.directory.entries:
                entry = language.data.struct
                found[(kind.id, name.id)] = pe.get_data(entry.OffsetToData, entry.Size)
    return found


class SumoraExe(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(EXE)
        cls.found = resources(cls.pe)
        cls.imports = {entry.dll.decode().lower(): [i.name.decode() for i in entry.imports if i.name]
                       for entry in cls.pe.DIRECTORY_ENTRY_IMPORT}

    def test_a_stripped_64_bit_windowed_program(self):
        self.assertEqual(self.pe.FILE_HEADER.Machine, IMAGE_FILE_MACHINE_AMD64)
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI)
        self.assertEqual(self.pe.FILE_HEADER.PointerToSymbolTable, 0, "symbols not stripped")

    def test_imports_only_system_dlls_and_the_shell_s_8_bit_open(self):
        self.assertLessEqual(set(self.imports), SYSTEM_DLLS)
        for dll in ("user32.dll", "gdi32.dll", "comctl32.dll", "shell32.dll"):
            self.assertIn(dll, self.imports)
        self.assertIn("ShellExecuteA", self.imports["shell32.dll"])

    def test_resources(self):
        self.assertEqual(sorted(self.found), [(RT_CURSOR, 1), (RT_ICON, 30001), (RT_GROUP_CURSOR, 2),
                                              (RT_GROUP_ICON, 1), (RT_VERSION, 1), (RT_MANIFEST, 1)])

    def test_version_block(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual(
            [fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS,
             fixed.ProductVersionLS, fixed.FileFlagsMask, fixed.FileFlags, fixed.FileOS,
             fixed.FileType, fixed.FileSubtype, fixed.FileDateMS, fixed.FileDateLS],
            [0x00010001, 0, 0x00010001, 0, 0, 0, 4, 1, 0, 0, 0])
        info = {entry.Key: entry for entry in self.pe.FileInfo[0]}
        (table,) = info[b"StringFileInfo"].StringTable
        self.assertEqual(table.LangID, b"040904B0")
        self.assertEqual(list(table.entries.items())[:7], [
            (b"CompanyName", b"Orvel Software"),
            (b"FileDescription", b"Sumora v 1.01"),
            (b"ProductName", b"Sumora"),
            (b"FileVersion", b"1.01"),
            (b"ProductVersion", b"1.01"),
            (b"InternalName", b"Sumora"),
            (b"OriginalFilename", b"Sumora.exe"),
        ])
        self.assertEqual([var.entry for var in info[b"VarFileInfo"].Var],
                         [{b"Translation": "0x0409 0x04b0"}])

    def test_group_icon_1_is_icon_30001_of_744_bytes(self):
        group = self.found[(RT_GROUP_ICON, 1)]
        self.assertEqual(struct.unpack("<HHH", group[:6]), (0, 1, 1))
        self.assertEqual(struct.unpack("<BBBBHHIH", group[6:]), (32, 32, 16, 0, 1, 4, 744, 30001))
        image = self.found[(RT_ICON, 30001)]
        self.assertEqual(len(image), 744)
        self.assertEqual(struct.unpack("<IiiHH", image[:16]), (40, 32, 64, 1, 4))

    def test_the_hand_pointer_is_32_by_32_with_its_hot_spot_at_the_finger_tip(self):
        group = self.found[(RT_GROUP_CURSOR, 2)]
        self.assertEqual(struct.unpack("<HHH", group[:6]), (0, 2, 1))
        width, height, _, _, _, image_id = struct.unpack("<HHHHIH", group[6:])
        self.assertEqual((width, height), (32, 64))
        image = self.found[(RT_CURSOR, image_id)]
        self.assertEqual(struct.unpack("<HH", image[:4]), (12, 1))
        self.assertEqual(struct.unpack("<IiiHH", image[4:20]), (40, 32, 64, 1, 4))

    def test_manifest_asks_for_common_controls_6_and_per_monitor_dpi(self):
        manifest = ElementTree.fromstring(self.found[(RT_MANIFEST, 1)])
        names = {e.get("name"): e.get("version") for e in manifest.iter()
                 if e.tag.endswith("assemblyIdentity")}
        self.assertEqual(names.get("Microsoft.Windows.Common-Controls"), "6.0.0.0")
        awareness = [e.text for e in manifest.iter() if e.tag.endswith("}dpiAwareness")]
        self.assertEqual(awareness, ["PerMonitorV2, PerMonitor"])


if __name__ == "__main__":
    pe = pefile.PE(EXE)
    print(f"{os.path.basename(EXE)}: {os.path.getsize(EXE)} bytes")
    for entry in pe.DIRECTORY_ENTRY_IMPORT:
        print(f"  imports {entry.dll.decode()}: {len(entry.imports)} functions")
    unittest.main(argv=sys.argv[:1], verbosity=2)
