"""The Linux desktop integration as `cmake --install` lays it out in a fresh prefix: the
executable, the .desktop entry, the AppStream metainfo and the hicolor icons, checked with the
desktop's own validators and against the program icon's .ico.

Usage: desktop_test.py <cmake> <build folder> <window icon .ico>
"""

import configparser
import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from png_file import read_png

CMAKE, BUILD, ICO = sys.argv[1:4]
APP_ID = "com.orvelsoftware.sumora"
ICON_SIZES = (32, 64, 128, 256)


def ico_pixels(path):
    """The 32x32 4-bit image of an .ico as rows of (r, g, b, a), transparent where masked."""
    with open(path, "rb") as ico:
        data = ico.read()
    image = data[22:]
    palette = [tuple(image[40 + i * 4 + 2 - c] for c in range(3)) for i in range(16)]
    xor, mask = image[40 + 64:40 + 64 + 512], image[40 + 64 + 512:]
    rows = []
    for y in range(32):
        bottom_up = 31 - y
        row = []
        for x in range(32):
            if mask[bottom_up * 4 + x // 8] & (0x80 >> (x % 8)):
                row.append((0, 0, 0, 0))
            else:
                pair = xor[bottom_up * 16 + x // 2]
                row.append(palette[pair >> 4 if x % 2 == 0 else pair & 0x0F] + (255,))
        rows.append(row)
    return rows


class DesktopIntegration(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.prefix = cls.scratch.name
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        cls.share = os.path.join(cls.prefix, "share")
        cls.desktop = os.path.join(cls.share, "applications", APP_ID + ".desktop")
        cls.metainfo = os.path.join(cls.share, "metainfo", APP_ID + ".metainfo.xml")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def validate(self, *command):
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_executable_is_installed(self):
        executable = os.path.join(self.prefix, "bin", "Sumora")
        self.assertTrue(os.access(executable, os.X_OK), executable)

    def test_desktop_entry_is_valid_and_starts_the_program(self):
        self.validate("desktop-file-validate", self.desktop)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.desktop, encoding="utf-8")
        fields = dict(entry["Desktop Entry"])
        self.assertEqual(fields["Type"], "Application")
        self.assertEqual(fields["Name"], "Sumora")
        self.assertTrue(fields["Comment"].strip())
        self.assertEqual(fields["Exec"], "Sumora")
        self.assertEqual(fields["Icon"], APP_ID)
        self.assertEqual(fields["Terminal"], "false")
        self.assertEqual(fields["Categories"], "Education;Math;")

    def test_metainfo_is_valid_and_describes_the_program(self):
        self.validate("appstreamcli", "validate", "--no-net", self.metainfo)
        # The whole tree: the metainfo's launchable must name the installed .desktop entry.
        self.validate("appstreamcli", "validate-tree", "--no-net", self.prefix)
        component = ElementTree.parse(self.metainfo).getroot()
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("name"), "Sumora")
        self.assertTrue(component.findtext("summary").strip())
        self.assertTrue(component.findall("description/p"))
        self.assertEqual(component.findtext("project_license"), "MIT")
        self.assertEqual(component.findtext("developer_name"), "Orvel Software")
        self.assertEqual(component.findtext("developer/name"), "Orvel Software")
        self.assertEqual(component.find("launchable").get("type"), "desktop-id")
        self.assertEqual(component.findtext("launchable"), APP_ID + ".desktop")
        self.assertIsNotNone(component.find("content_rating"))
        self.assertEqual([r.get("version") for r in component.findall("releases/release")],
                         ["1.01"])
        self.assertEqual(component.findtext("provides/binary"), "Sumora")

    def test_icons_are_the_program_icon_enlarged_without_blur(self):
        icon = ico_pixels(ICO)
        for size in ICON_SIZES:
            path = os.path.join(self.share, "icons", "hicolor", f"{size}x{size}", "apps",
                                APP_ID + ".png")
            width, height, rows = read_png(path)
            self.assertEqual((width, height), (size, size), path)
            factor = size // 32
            expected = [[icon[y // factor][x // factor] for x in range(size)]
                        for y in range(size)]
            self.assertEqual(rows, expected, path)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
