import struct
import unittest

from hlpwriter.context_hash import context_hash
from hlpwriter.records import Link, Paragraph, Text
from hlpwriter.topic_file import Topic, lay_out_topics
from tests.hlp_reader import records


def topics_of(sizes):
    """Topics named t0, t1, ... with paragraphs of the given lengths, each
    linking to the next topic."""
    found = []
    for n, lengths in enumerate(sizes):
        paragraphs = [Paragraph(0, [Text("p" * length)]) for length in lengths]
        paragraphs.append(Paragraph(0, [Link("next", "t%d" % ((n + 1) % len(sizes)))]))
        found.append(Topic("t%d" % n, "Topic %d" % n, paragraphs))
    return found


def topic_length(record):
    return len(record.linkdata2)


class TopicLayout(unittest.TestCase):
    def check_layout(self, topics):
        layout = lay_out_topics(topics, context_hash)
        found = records(layout.data)
        headers = [r for r in found if r.kind == 0x02]
        self.assertEqual([h.linkdata2.split(b"\0")[0].decode() for h in headers],
                         [t.title for t in topics])
        # Offsets: block * 0x8000 + TopicLength of earlier text records of that block.
        expected, block, sum_so_far = [], None, 0
        for r in found:
            b = (r.pos - 12) >> 14
            if b != block:
                block, sum_so_far = b, 0
            if r.kind == 0x02:
                expected.append(b * 0x8000 + sum_so_far)
            else:
                sum_so_far += topic_length(r)
        self.assertEqual([layout.offsets[t.context] for t in topics], expected)
        self.assertEqual(len(set(expected)), len(expected), "two topics share an offset")
        # Chains: PrevBlock mirrors NextBlock; << >> run through the topics in order.
        self.assertEqual([r.prev for r in found], [-1] + [r.pos for r in found[:-1]])
        for n, h in enumerate(headers):
            back, forward, number = struct.unpack_from("<iiI", h.linkdata1, 4)
            self.assertEqual(number, n)
            self.assertEqual(back, expected[n - 1] if n else -1)
            self.assertEqual(forward, expected[n + 1] if n + 1 < len(headers) else -1)
        self.assertEqual(found[0].pos, 12)
        self.assertEqual(found[-1].next, -1)
        return layout, found

    def test_small_help_stays_in_block_zero(self):
        layout, found = self.check_layout(topics_of([[10, 20], [5], [30, 30, 30]]))
        self.assertEqual(layout.offsets["t0"], 0)
        self.assertTrue(all(r.pos < 0x4000 for r in found))

    def test_large_help_spreads_over_blocks_with_records_crossing_them(self):
        topics = topics_of([[700] * 6] * 8)  # about 35 KB of text
        layout, found = self.check_layout(topics)
        self.assertGreater(len(layout.data) // 4096, 8)
        self.assertTrue(any(layout.offsets[t.context] >= 5 * 0x8000 for t in topics))

    def test_topic_headers_hold_size_scroll_and_next_topic(self):
        # A header record is 21 + 28 + the title with its NUL: 51 bytes for a
        # one-letter title. A text record of n plain characters is 21 + 14 + n + 3
        # bytes while n + 3 < 128 (40 for "Hi", 43 for "Hello"), 21 + 15 + n + 3
        # up to 16383. A block holds 3630 bytes of records; TOPICPOS is
        # 12 + block * 0x4000 + the offset in the block.
        def topic(context, text):
            return Topic(context, context.upper(), [Paragraph(0, [Text(text)])])

        cases = [
            # Headers at 0 and 91, text records at 51 and 142, the end at 185.
            ("two small topics", [topic("a", "Hi"), topic("b", "Hello")],
             [(91, 12 + 51, 12 + 91), (94, 12 + 142, -1)]),
            # b's text record (3468 bytes) ends at 3610, where c's header starts,
            # 20 bytes before the end of block 0, so c spans blocks 0 and 1: its
            # text is at 3661 (31 into block 1), d's header at 3701 (71) and
            # d's text at 3752 (122).
            ("a topic across two blocks",
             [topic("a", "Hi"), topic("b", "x" * 3429), topic("c", "Hi"), topic("d", "Hi")],
             [(91, 12 + 51, 12 + 91), (3519, 12 + 142, 12 + 3610),
              (91, 12 + 0x4000 + 31, 12 + 0x4000 + 71), (91, 12 + 0x4000 + 122, -1)]),
        ]
        for name, topics, expected in cases:
            with self.subTest(name):
                headers = [r for r in records(lay_out_topics(topics, context_hash).data)
                           if r.kind == 0x02]
                self.assertEqual([struct.unpack_from("<i", h.linkdata1)
                                  + struct.unpack_from("<ii", h.linkdata1, 20)
                                  for h in headers], expected)

    def test_a_topic_without_text_is_refused(self):
        with self.assertRaises(ValueError):
            lay_out_topics([Topic("a", "A", [])], context_hash)


if __name__ == "__main__":
    unittest.main()
