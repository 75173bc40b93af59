import struct
import unittest

from hlpwriter.topic_blocks import (RAW_BYTES_PER_BLOCK, compress_literal, topic_blocks,
                                    topicpos)
from tests.hlp_reader import decompress_literal


class TopicBlocks(unittest.TestCase):
    def test_a_full_block_holds_3630_raw_bytes(self):
        self.assertEqual(RAW_BYTES_PER_BLOCK, 3630)
        self.assertEqual(len(compress_literal(bytes(RAW_BYTES_PER_BLOCK))), 4084)

    def test_topicpos_of_raw_offsets(self):
        cases = [(0, 12), (1, 13), (3629, 12 + 3629), (3630, 12 + 0x4000),
                 (3 * 3630 + 5, 12 + 3 * 0x4000 + 5)]
        for offset, expected in cases:
            with self.subTest(offset=offset):
                self.assertEqual(topicpos(offset), expected)

    def test_literal_groups(self):
        cases = [(b"", ""), (b"a", "0061"), (b"abcdefgh", "00" + b"abcdefgh".hex()),
                 (b"abcdefghi", "00" + b"abcdefgh".hex() + "0069")]
        for raw, expected in cases:
            with self.subTest(raw=raw):
                self.assertEqual(compress_literal(raw).hex(), expected)

    def test_blocks_decode_back_to_the_stream(self):
        for length in [0, 10, 3629, 3630, 3631, 3 * 3630 + 17]:
            with self.subTest(length=length):
                raw = bytes((i * 7) & 0xFF for i in range(length))
                data = topic_blocks(raw, [0], [0])
                blocks = max(1, -(-length // 3630))
                self.assertEqual(len(data), 4096 * blocks)
                decoded = b"".join(decompress_literal(data[i + 12:i + 4096])[:3630]
                                   for i in range(0, len(data), 4096))
                self.assertEqual(decoded[:length], raw)
                self.assertEqual(decoded[length:], bytes(len(decoded) - length))

    def test_block_headers_point_at_records(self):
        starts = [0, 100, 3600, 3700, 8000]
        data = topic_blocks(bytes(9000), starts, [0, 3600])
        headers = [struct.unpack_from("<iii", data, i) for i in range(0, len(data), 4096)]
        self.assertEqual(headers, [
            (-1, topicpos(0), -1),
            (topicpos(3600), topicpos(3700), topicpos(3600)),
            (topicpos(3700), topicpos(8000), topicpos(3600)),
        ])


if __name__ == "__main__":
    unittest.main()
