import unittest

from hlpwriter.numbers import compressed_long, compressed_ushort


class CompressedNumbers(unittest.TestCase):
    def test_values_and_their_bytes(self):
        cases = [
            (compressed_ushort, 0, "00"), (compressed_ushort, 11, "16"),
            (compressed_ushort, 127, "fe"), (compressed_ushort, 128, "0101"),
            (compressed_ushort, 200, "9101"), (compressed_ushort, 32767, "ffff"),
            (compressed_long, 0, "0080"), (compressed_long, 11, "1680"),
            (compressed_long, 28, "3880"), (compressed_long, -1, "fe7f"),
            (compressed_long, -16384, "0000"), (compressed_long, 16383, "feff"),
            (compressed_long, 16384, "01800080"),
        ]
        for encode, value, expected in cases:
            with self.subTest(encode=encode.__name__, value=value):
                self.assertEqual(encode(value).hex(), expected)

    def test_values_out_of_range_are_refused(self):
        cases = [(compressed_ushort, -1), (compressed_ushort, 32768),
                 (compressed_long, -16385), (compressed_long, 0x40000000)]
        for encode, value in cases:
            with self.subTest(encode=encode.__name__, value=value):
                with self.assertRaises(ValueError):
                    encode(value)


if __name__ == "__main__":
    unittest.main()
