import struct
import unittest

from hlpwriter.container import directory_order, help_file
from tests.hlp_reader import internal_files


class Container(unittest.TestCase):
    def test_directory_order_is_byte_order(self):
        names = ["|TOPIC", "|SYSTEM", "|Phrases", "|FONT", "|CONTEXT"]
        self.assertEqual(directory_order(names),
                         ["|CONTEXT", "|FONT", "|Phrases", "|SYSTEM", "|TOPIC"])

    def test_every_file_comes_back_whole_and_the_size_is_exact(self):
        files = {"|TOPIC": b"topic" * 100, "|SYSTEM": b"sys", "|FONT": b"", "|CONTEXT": b"c"}
        data = help_file(files)
        magic, directory, free, size = struct.unpack_from("<IIiI", data, 0)
        self.assertEqual((magic, free, size), (0x00035F3F, -1, len(data)))
        # The directory is the last internal file and ends the file.
        reserved = struct.unpack_from("<I", data, directory)[0]
        self.assertEqual(directory + reserved, len(data))
        self.assertEqual(internal_files(data), files)


if __name__ == "__main__":
    unittest.main()
