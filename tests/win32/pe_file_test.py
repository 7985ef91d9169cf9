"""Sumora.exe as Windows sees it, read with pefile: a windowed 64-bit program that imports only
the system's DLLs, with its version block, program icon, hand pointer and manifest.

Usage: pe_file_test.py SUMORA_EXE
"""

import os
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import pefile

from version_block import (RT_CURSOR, RT_GROUP_CURSOR, RT_GROUP_ICON, RT_ICON, RT_MANIFEST,
                           RT_VERSION, ProgramResourceChecks, resources)

EXE = sys.argv[1]

IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
IMAGE_FILE_MACHINE_AMD64 = 0x8664

# DLLs that come with every Windows; the compiler's own runtime (libstdc++, libgcc,
# libwinpthread) must be linked in, never imported.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "shell32.dll",
               "uxtheme.dll", "msvcrt.dll", "advapi32.dll", "ole32.dll"}


class SumoraExe(ProgramResourceChecks, unittest.TestCase):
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

    def test_no_link_time_in_the_header(self):
        # It would make every build of the same commit, and so the packages, differ.
        self.assertEqual(self.pe.FILE_HEADER.TimeDateStamp, 0)

    def test_imports_only_system_dlls_and_the_shell_s_8_bit_open(self):
        self.assertLessEqual(set(self.imports), SYSTEM_DLLS)
        for dll in ("user32.dll", "gdi32.dll", "comctl32.dll", "shell32.dll"):
            self.assertIn(dll, self.imports)
        self.assertIn("ShellExecuteA", self.imports["shell32.dll"])

    def test_resources(self):
        self.assertEqual(sorted(self.found), [(RT_CURSOR, 1), (RT_ICON, 30001), (RT_GROUP_CURSOR, 2),
                                              (RT_GROUP_ICON, 1), (RT_VERSION, 1), (RT_MANIFEST, 1)])

    def test_group_icon_1_is_icon_30001_of_744_bytes(self):
        self.icon_image()

    def test_the_hand_pointer_is_32_by_32_with_its_hot_spot_at_the_finger_tip(self):
        self.pointer_image()

    def test_manifest_asks_for_common_controls_6_and_per_monitor_dpi(self):
        manifest = ElementTree.fromstring(self.found[(RT_MANIFEST, 1)][1])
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
