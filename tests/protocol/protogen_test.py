"""Runs tools/protogen.py on small schemas."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[2] / "tools" / "protogen.py"


class ProtogenTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("records/Item", "record obj_item: i32 itemId, count")

    def write(self, area, text):
        path = self.folder / f"{area}.schema"
        path.parent.mkdir(exist_ok=True)
        path.write_text(text)

    def run_generator(self, *arguments):
        command = [sys.executable, "-B", GENERATOR, "--schema", self.folder, *arguments]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_lists_keys_and_layouts(self):
        self.write("messages/Bag", "3/0 req_bag\n3/0 ack_bag: i64 gold; f32 unused2..3  # a: b\n  vec<obj_item> items")
        self.assertEqual(self.run_generator("--list").stdout.splitlines(),
                         ["obj_item\t-\t-\ti32,i32", "req_bag\t3\t0\t", "ack_bag\t3\t0\ti64,f32,f32,vec<obj_item>"])

    def test_an_error_names_file_and_line(self):
        cases = {
            "3 ack_b": "expected 'TYPE/ID NAME'",
            "3/70000 ack_b": "does not fit the key",
            "3/2 ack_a": "already declared",
            "3/1 ack_b": "could not tell 'ack_b' from 'ack_a'",
            "  i32": "expected 'TYPE NAME",
            "  vec<f32> values": "unknown type 'vec<f32>'",
            "  i32 a b": "not a field name",
            "  str gold": "already has a member 'gold'",
            "  i32 type": "already has a member 'type'",
            "  i32 unused3": "stands at position 2",
            "  secret i32 pin": "only a str can be secret",
        }
        for line, error in cases.items():
            with self.subTest(line):
                self.write("messages/Bag", f"# The bag.\n3/1 ack_a: i32 gold\n{line}\n")
                result = self.run_generator("--list")
                self.assertEqual(result.returncode, 1)
                self.assertIn("Bag.schema:3: error: ", result.stderr)
                self.assertIn(error, result.stderr)

    def test_rewrites_only_what_changed(self):
        out = self.folder / "out"
        self.write("messages/Mail", "21/1 req_mail")
        self.write("messages/Bag", "3/1 ack_bag: i32 gold")
        self.run_generator("--out", out)
        files = list(out.rglob("*.*"))
        for path in files:
            os.utime(path, (0, 0))

        self.write("messages/Bag", "3/1 ack_bag: i32 silver")
        self.run_generator("--out", out)
        self.assertEqual({path.name for path in files if path.stat().st_mtime}, {"Bag.h", "Bag.cpp"})


if __name__ == "__main__":
    unittest.main()
