"""The Windows Installer package as its tables say, read back with msiinfo and msiextract
(msitools): the product, where the program goes, the shortcut, the upgrade rules, and that it
holds nothing else. Also that its time stamps are the source date, not the time it was built,
and that a second build of it from the same inputs is the same bytes.

Usage: msi_tables_test.py PACKAGE.msi SUMORA_EXE ICON.ico SITE_ADDRESS -- MSI_PACKAGE_ARGUMENTS...
where the arguments after "--" are those that tools/msi_package.py made the package from.

Expected values are written out here, independently of the package's source.
"""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import msi_package

PACKAGE, SUMORA, ICON, SITE_ADDRESS = sys.argv[1:5]
PACKAGE_ARGUMENTS = sys.argv[sys.argv.index("--") + 1:]

# Tables that may hold rows: the product, its files, shortcut, icon and upgrade rules, and
# the standard actions. Anything else (registry values, custom actions, services, folders
# created or files removed elsewhere, COM registrations) would write more than the program.
ALLOWED_TABLES = {
    "Property", "Directory", "Component", "File", "MsiFileHash",
    "Feature", "FeatureComponents", "Media", "Shortcut", "Icon", "Upgrade", "LaunchCondition",
    "InstallExecuteSequence", "InstallUISequence", "AdminExecuteSequence", "AdminUISequence",
    "AdvtExecuteSequence",
}
msidbComponentAttributes64bit = 0x100
msidbUpgradeAttributesOnlyDetect = 0x2


def msiinfo(*arguments, binary=False):
    result = subprocess.run(["msiinfo", *arguments], capture_output=True, check=True,
                            text=not binary)
    return result.stdout


def table(name):
    """The rows of a table as dicts; msiinfo writes the column names, their types and the
    table's name and keys before them."""
    lines = msiinfo("export", PACKAGE, name).splitlines()
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:]]


def cabinet_files(cabinet):
    """The files of a cabinet (the format's CFHEADER and CFFILE records), each with its date
    and time as the cabinet writes them: two 16-bit words in the layout of FAT directories."""
    if cabinet[:4] != b"MSCF":
        raise AssertionError("the package's cabinet is not a cabinet")
    at, = struct.unpack_from("<I", cabinet, 16)
    count, = struct.unpack_from("<H", cabinet, 28)
    files = {}
    for _ in range(count):
        date, clock = struct.unpack_from("<HH", cabinet, at + 10)
        end = cabinet.index(b"\0", at + 16)
        files[cabinet[at + 16:end].decode()] = (date, clock)
        at = end + 1
    return files


def read(path):
    with open(path, "rb") as file:
        return file.read()


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.properties = {row["Property"]: row["Value"] for row in table("Property")}

    def test_named_for_the_product_its_version_and_architecture(self):
        self.assertEqual(os.path.basename(PACKAGE), "Sumora-1.01-x64.msi")
        summary = msiinfo("suminfo", PACKAGE)
        self.assertIn("Template: x64;1033", summary)
        self.assertIn("Author: Orvel Software", summary)

    def test_product_properties(self):
        for name, value in (("ProductName", "Sumora"), ("Manufacturer", "Orvel Software"),
                            ("ProductVersion", "1.1.0.0"),
                            ("UpgradeCode", "{5EE89F2B-F07F-4083-80DF-6648D0E94F64}"),
                            ("ALLUSERS", "1"), ("ARPPRODUCTICON", "Sumora.ico"),
                            ("ARPURLINFOABOUT", SITE_ADDRESS)):
            with self.subTest(name):
                self.assertEqual(self.properties.get(name), value)
        self.assertRegex(self.properties["ProductCode"], r"^\{[0-9A-F-]{36}\}$")

    def test_holds_nothing_but_the_program_its_shortcut_and_its_entry(self):
        # Names starting with "_" are the database's own, not tables of the package.
        filled = {name for name in msiinfo("tables", PACKAGE).split()
                  if not name.startswith("_") and table(name)}
        self.assertLessEqual(filled, ALLOWED_TABLES)
        self.assertEqual([row["FileName"] for row in table("File")], ["Sumora.exe"])
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["msiextract", "-C", folder, PACKAGE], check=True,
                           stdout=subprocess.DEVNULL)
            found = [os.path.relpath(os.path.join(root, name), folder)
                     for root, _, names in os.walk(folder) for name in names]
            self.assertEqual(found, [os.path.join("Sumora", "Sumora.exe")])
            self.assertEqual(read(os.path.join(folder, found[0])), read(SUMORA),
                             "the packed program differs from the build's Sumora.exe")

    def test_the_program_goes_into_the_64_bit_program_files(self):
        directories = {row["Directory"]: row for row in table("Directory")}
        components = table("Component")
        self.assertEqual(len(components), 1)
        program = components[0]
        folder = directories[program["Directory_"]]
        self.assertEqual((folder["DefaultDir"], folder["Directory_Parent"]),
                         ("Sumora", "ProgramFiles64Folder"))
        self.assertTrue(int(program["Attributes"]) & msidbComponentAttributes64bit)
        self.assertEqual(program["KeyPath"], table("File")[0]["File"])

    def test_start_menu_shortcut_to_the_program(self):
        shortcuts = table("Shortcut")
        self.assertEqual(len(shortcuts), 1)
        shortcut = shortcuts[0]
        self.assertEqual((shortcut["Name"], shortcut["Directory_"]),
                         ("Sumora", "ProgramMenuFolder"))
        # Not advertised: it names the program's file, not a feature, and so shows its icon.
        self.assertEqual(shortcut["Target"], "[#" + table("File")[0]["File"] + "]")
        self.assertEqual(shortcut["Icon_"], "")

    def test_entry_icon_is_the_program_icon(self):
        self.assertEqual([row["Name"] for row in table("Icon")], ["Sumora.ico"])
        self.assertEqual(msiinfo("extract", PACKAGE, "Icon.Sumora.ico", binary=True), read(ICON))

    def test_later_versions_replace_it_and_it_replaces_no_later_one(self):
        upgrade_code = self.properties["UpgradeCode"]
        rules = table("Upgrade")
        self.assertTrue(all(rule["UpgradeCode"] == upgrade_code for rule in rules))
        # Earlier versions are found to be removed; later ones only to be detected.
        earlier = [r for r in rules if r["VersionMax"] == "1.1.0.0" and r["VersionMin"] == ""]
        later = [r for r in rules if r["VersionMin"] == "1.1.0.0" and r["VersionMax"] == ""]
        self.assertEqual(len(earlier), 1)
        self.assertEqual(len(later), 1)
        self.assertFalse(int(earlier[0]["Attributes"]) & msidbUpgradeAttributesOnlyDetect)
        self.assertTrue(int(later[0]["Attributes"]) & msidbUpgradeAttributesOnlyDetect)
        actions = [row["Action"] for row in table("InstallExecuteSequence")]
        self.assertIn("RemoveExistingProducts", actions)
        conditions = {row["Condition"]: row["Description"] for row in table("LaunchCondition")}
        self.assertEqual(conditions, {
            "NOT " + later[0]["ActionProperty"]:
                "A newer version of Sumora is already installed. To install this version, "
                "first remove the newer one."})

    def test_stamped_with_the_source_date_not_the_time_it_was_built(self):
        arguments = msi_package.parse_args(PACKAGE_ARGUMENTS + ["--output", PACKAGE])
        epoch = int(os.environ.get("SOURCE_DATE_EPOCH", arguments.epoch))
        # msiinfo writes the package's times as local times.
        summary = subprocess.run(["msiinfo", "suminfo", PACKAGE], capture_output=True,
                                 check=True, text=True, env=dict(os.environ, TZ="UTC")).stdout
        source_date = time.strftime("%a %b %e %H:%M:%S %Y", time.gmtime(epoch))
        for field in ("Created", "Last saved"):
            self.assertIn(f"{field}: {source_date}\n", summary)
        # The cabinet's files carry date and time in steps of two seconds, as UTC.
        cabinet = table("Media")[0]["Cabinet"].lstrip("#")
        utc = time.gmtime(epoch)
        expected = ((utc.tm_year - 1980) << 9 | utc.tm_mon << 5 | utc.tm_mday,
                    utc.tm_hour << 11 | utc.tm_min << 5 | utc.tm_sec // 2)
        files = cabinet_files(msiinfo("extract", PACKAGE, cabinet, binary=True))
        self.assertEqual(len(files), 1)
        for name, stamp in files.items():
            self.assertEqual(stamp, expected, name)

    def test_built_again_from_the_same_inputs_it_is_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            again = os.path.join(folder, "again.msi")
            msi_package.build(msi_package.parse_args(PACKAGE_ARGUMENTS + ["--output", again]))
            self.assertEqual(read(again), read(PACKAGE))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
