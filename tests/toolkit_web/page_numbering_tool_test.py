"""tools/page_numbering.py refuses a header that it cannot read whole, so that a change of the
header's shape fails the web build rather than give the page numbers that the program does not
mean; a header that it reads comes out as one exported object per enumeration.

Usage: page_numbering_tool_test.py <page_numbering.py>
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOL = None

REFUSED = {
    "a mix of implicit and set values": "enum class A : std::int32_t { X, Y = 2 };",
    "another underlying type": "enum class A : int { X };",
    "a plain enum": "enum A { X };",
    "a value with a suffix": "enum class A : std::uint32_t { X = 1U };",
    "a value given twice": "enum class A : std::uint32_t { X = 1, Y = 1 };",
    "a value as an expression": "enum class A : std::uint32_t { X = 1 << 2 };",
    "no enumeration": "// nothing",
    "an enumeration behind a block comment": "/* */ enum class A : std::int32_t { X };",
    "one enumeration of two unread": "enum class A : std::int32_t { X };\n"
                                     "enum struct B : std::int32_t { Y };",
}


class PageNumberingTool(unittest.TestCase):
    def run_tool(self, header_text):
        with tempfile.TemporaryDirectory() as folder:
            header = pathlib.Path(folder) / "numbering.h"
            module = pathlib.Path(folder) / "numbering.js"
            header.write_text(header_text, encoding="utf-8")
            done = subprocess.run([sys.executable, TOOL, header, module],
                                  capture_output=True, text=True, check=False)
            written = module.read_text(encoding="utf-8") if module.exists() else None
            return done, written

    def test_a_header_it_cannot_read_whole_fails_and_writes_nothing(self):
        for case, header in REFUSED.items():
            with self.subTest(case):
                done, written = self.run_tool(header)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn("numbering.h", done.stderr)
                self.assertIsNone(written)

    def test_each_enumeration_becomes_an_object_of_its_values(self):
        done, written = self.run_tool(
            "// Kinds.\n"
            "enum class Kind : std::int32_t { First, Second };\n"
            "enum class Flag : std::uint32_t {\n    Low = 1,\n    High = 16,\n};\n")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(written.splitlines()[1:], [
            "export const Kind = Object.freeze({ First: 0, Second: 1 });",
            "export const Flag = Object.freeze({ Low: 1, High: 16 });",
        ])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.split("\n\n")[-1].strip())
    TOOL = sys.argv.pop()
    unittest.main(verbosity=2)
