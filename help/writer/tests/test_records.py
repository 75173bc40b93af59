import struct
import unittest

from hlpwriter.context_hash import context_hash
from hlpwriter.records import (LineBreak, Link, Paragraph, Text, TEXT_RECORD,
                               paragraph_linkdata, record)


def split_strings(linkdata2):
    return linkdata2.split(b"\0")[:-1]


class TextRecords(unittest.TestCase):
    def test_welcome_record_byte_for_byte(self):
        linkdata1, linkdata2 = paragraph_linkdata(
            Paragraph(0, [Text("Welcome to Quenzar! Help.")]), context_hash)
        self.assertEqual(linkdata1.hex(" "), "38 80 38 00 80 00 00 00 00 80 00 00 82 ff")
        self.assertEqual(linkdata2, b"\0Welcome to Quenzar! Help.\0\0")
        data = record(TEXT_RECORD, linkdata1, linkdata2, -1, -1)
        block_size, datalen2, prev, nxt, datalen1, kind = struct.unpack_from("<IIiiIB", data)
        self.assertEqual((block_size, datalen2, datalen1, kind), (63, 28, 35, 0x20))
        self.assertEqual((prev, nxt), (-1, -1))
        self.assertEqual(len(data), 63)

    def test_commands_and_strings_of_spans(self):
        h = struct.pack("<i", context_hash("idh_start")).hex()
        cases = [
            ("jump hotspot",
             [Text("See "), Link("Starting a program", "idh_start"), Text(".")],
             "800000" + "e3" + h + "89" + "82ff",
             [b"", b"See ", b"Starting a program", b".", b""]),
            ("link first and last", [Link("Go", "idh_start")],
             "800000" + "e3" + h + "89" + "82ff", [b"", b"", b"Go", b"", b""]),
            ("line breaks", [Text("one"), LineBreak(), Text("two")],
             "800000" + "81" + "82ff", [b"", b"one", b"two", b""]),
            ("empty paragraph", [], "800000" + "82ff", [b"", b"", b""]),
        ]
        for name, spans, commands, strings in cases:
            with self.subTest(name):
                linkdata1, linkdata2 = paragraph_linkdata(Paragraph(0, spans), context_hash)
                self.assertEqual(linkdata1[9:].hex(), commands)
                self.assertEqual(split_strings(linkdata2), strings)

    def test_font_number_and_long_text(self):
        text = "x" * 300
        linkdata1, linkdata2 = paragraph_linkdata(Paragraph(2, [Text(text)]), context_hash)
        self.assertEqual(len(linkdata2), 303)
        # 303 needs the two-byte ushort and still the two-byte long.
        self.assertEqual(linkdata1[:4].hex(), "5e82" + "5f02")
        self.assertEqual(linkdata1[10:13].hex(), "800200")

    def test_windows_characters_and_refusals(self):
        _, linkdata2 = paragraph_linkdata(Paragraph(0, [Text("caf\u00e9 \u2022")]), context_hash)
        self.assertEqual(split_strings(linkdata2)[1], b"caf\xe9 \x95")
        for bad in ["nul\0inside", "\u4e00"]:
            with self.subTest(bad=bad):
                with self.assertRaises(ValueError):
                    paragraph_linkdata(Paragraph(0, [Text(bad)]), context_hash)


if __name__ == "__main__":
    unittest.main()
