"""The whole help file as the build makes it, read back as the viewer reads it."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

from hlpwriter.build import build_help
from hlpwriter.context_hash import context_hash
from hlpwriter.source import parse_source
from tests.hlp_reader import context_entries, internal_files, records

WRITERS = [os.path.join(os.path.dirname(__file__), "..", name)
           for name in ("write_help.py", "write_help_page.py")]
SOURCE = os.path.join(os.path.dirname(__file__), "..", "..", "quenzar_help.txt")


def read_source():
    with open(SOURCE, encoding="utf-8") as source:
        return parse_source(source.read())


def system_records(system):
    found, at = [], 12
    while at < len(system):
        kind, size = struct.unpack_from("<HH", system, at)
        found.append((kind, system[at + 4:at + 4 + size]))
        at += 4 + size
    return found


class QuenzarHelp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.source = read_source()
        cls.files = internal_files(build_help(cls.source))

    def test_holds_the_files_the_viewer_needs(self):
        self.assertEqual(sorted(self.files), ["|CONTEXT", "|FONT", "|SYSTEM", "|TOPIC"])

    def test_system_names_title_contents_buttons_and_caption(self):
        system = self.files["|SYSTEM"]
        self.assertEqual(struct.unpack_from("<HHHIH", system), (0x036C, 21, 1, 0, 4))
        found = dict(system_records(system))
        self.assertEqual(found[1], b"Quenzar! Help\0")
        self.assertEqual(found[3], struct.pack("<I", 0))
        self.assertEqual(found[4], b"BrowseButtons()\0")
        window = found[6]
        self.assertEqual(len(window), 90)
        self.assertEqual(struct.unpack_from("<H", window)[0], 0x0006)
        self.assertEqual(window[12:21].rstrip(b"\0"), b"main")
        self.assertEqual(window[21:72].rstrip(b"\0"), b"Quenzar! Help")

    def test_font_table(self):
        font = self.files["|FONT"]
        faces, descriptors, faces_at, descriptors_at = struct.unpack_from("<HHHH", font)
        self.assertEqual((faces, descriptors, faces_at), (2, 3, 8))
        self.assertEqual(descriptors_at, 8 + 32 * faces)
        self.assertEqual(font[8:40].rstrip(b"\0"), b"Arial")
        self.assertEqual(len(font), descriptors_at + 11 * descriptors)

    def test_its_pictures_are_the_page_s_alone(self):
        # The same help file with the source's picture lines and without.
        with open(SOURCE, encoding="utf-8") as source:
            text = source.read()
        plain = "".join(line for line in text.splitlines(keepends=True)
                        if not line.startswith("@picture "))
        self.assertNotEqual(plain, text, "the help names no picture")
        self.assertEqual(build_help(parse_source(plain)), build_help(self.source))

    def test_every_topic_is_in_context_and_reached_from_the_contents(self):
        entries = context_entries(self.files["|CONTEXT"])
        self.assertEqual([key for key, _ in entries], sorted(key for key, _ in entries))
        by_hash = dict(entries)
        topics = self.source.topics
        self.assertEqual(sorted(by_hash), sorted(context_hash(t.context) for t in topics))
        found = records(self.files["|TOPIC"])
        headers = [r for r in found if r.kind == 0x02]
        self.assertEqual(len(headers), len(topics))
        # The contents topic links to every other topic. (How << and >> walk
        # the topics is checked with the topic layout.)
        contents_links = {link.context for p in topics[0].paragraphs for link in p.spans
                          if type(link).__name__ == "Link"}
        self.assertEqual(contents_links, {t.context for t in topics[1:]})

    def test_launch_log_sample_line(self):
        text = b"".join(r.linkdata2 for r in records(self.files["|TOPIC"]))
        self.assertIn(b"Launching : c:\\windows\\calc.exe, Return value is : 33 (OK if above 32)",
                      text)


class WriterCommand(unittest.TestCase):
    def run_writer(self, writer, source_text, env=None):
        with tempfile.TemporaryDirectory() as directory:
            source = os.path.join(directory, "help.txt")
            output = os.path.join(directory, "OUT")
            with open(source, "w", encoding="utf-8") as f:
                f.write(source_text)
            result = subprocess.run([sys.executable, writer, source, output],
                                    capture_output=True, text=True, env=env)
            exists = os.path.exists(output)
            self.written = b""
            if exists:
                with open(output, "rb") as f:
                    self.written = f.read()
            return result, exists, sorted(os.listdir(directory))

    def test_writes_the_file_or_reports_the_line_and_writes_nothing(self):
        for writer in WRITERS:
            with self.subTest(os.path.basename(writer)):
                result, exists, _ = self.run_writer(writer, "@title T\n@topic a A\nText.\n")
                self.assertEqual((result.returncode, exists), (0, True))
                result, exists, names = self.run_writer(
                    writer, "@title T\n@topic a A\nsee [x](nowhere)\n")
                self.assertEqual((result.returncode, exists, names), (1, False, ["help.txt"]))
                self.assertIn("line 3", result.stderr)

    def test_header_carries_the_build_date(self):
        env = dict(os.environ, SOURCE_DATE_EPOCH="1234567890")
        result, exists, _ = self.run_writer(WRITERS[0], "@title T\n@topic a A\nText.\n", env)
        self.assertEqual((result.returncode, exists), (0, True), result.stderr)
        system = internal_files(self.written)["|SYSTEM"]
        self.assertEqual(struct.unpack_from("<I", system, 6)[0], 1234567890)
        # A date that is no number stops the build, with nothing written.
        env["SOURCE_DATE_EPOCH"] = "tomorrow"
        result, exists, names = self.run_writer(WRITERS[0], "@title T\n@topic a A\nText.\n", env)
        self.assertEqual((result.returncode, exists, names), (1, False, ["help.txt"]))
        self.assertIn("SOURCE_DATE_EPOCH", result.stderr)


if __name__ == "__main__":
    unittest.main()
