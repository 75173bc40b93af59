import struct
import unittest

from hlpwriter.btree import btree


class OnePageTree(unittest.TestCase):
    def test_header_fields_the_viewer_reads(self):
        tree = btree(0x0402, 0x0400, "z4", [b"|A\0" + bytes(4)])
        magic, flags, page_size = struct.unpack_from("<HHH", tree, 0)
        self.assertEqual((magic, flags, page_size), (0x293B, 0x0402, 0x0400))
        self.assertEqual(tree[6:22], b"z4".ljust(16, b"\0"))
        must_be_zero, splits, root, minus_one, pages, levels, entries = struct.unpack_from(
            "<HHHHHHI", tree, 22)
        self.assertEqual((must_be_zero, splits, root, minus_one, pages, levels, entries),
                         (0, 0, 0, 0xFFFF, 1, 1, 1))
        self.assertEqual(len(tree), 38 + 0x0400)

    def test_leaf_page_counts_its_free_bytes(self):
        entries = [struct.pack("<iI", n, 0) for n in range(3)]
        page = btree(0x0002, 0x0800, "L4", entries)[38:]
        unused, count, prev, nxt = struct.unpack_from("<HHHH", page, 0)
        self.assertEqual((unused, count, prev, nxt), (0x0800 - 8 - 24, 3, 0xFFFF, 0xFFFF))
        self.assertEqual(page[8:32], b"".join(entries))
        self.assertEqual(page[32:], bytes(0x0800 - 32))

    def test_entries_that_do_not_fit_one_page_are_refused(self):
        full = [bytes(8)] * ((0x0800 - 8) // 8)
        self.assertEqual(len(btree(2, 0x0800, "L4", full)), 38 + 0x0800)
        with self.assertRaises(ValueError):
            btree(2, 0x0800, "L4", full + [bytes(8)])


if __name__ == "__main__":
    unittest.main()
