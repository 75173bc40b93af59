"""Splitting the stream of topic records into 4096-byte |TOPIC blocks.

Each block's data is stored in the literal-only form of LZ77 (a zero control
byte before every eight raw bytes), which lets a TOPICPOS address the whole
16 KB range of a block however much text the file holds.
"""

from .numbers import i32

BLOCK_SIZE = 4096
BLOCK_HEADER_SIZE = 12
BLOCK_DATA_SIZE = BLOCK_SIZE - BLOCK_HEADER_SIZE
GROUP = 8

# Whole groups of 1 control + 8 raw bytes, then a last group using the rest.
RAW_BYTES_PER_BLOCK = (BLOCK_DATA_SIZE // (GROUP + 1)) * GROUP + max(
    BLOCK_DATA_SIZE % (GROUP + 1) - 1, 0)

TOPICPOS_BLOCK_SHIFT = 14


def topicpos(raw_offset):
    """The TOPICPOS of the byte at this offset of the uncompressed stream."""
    block, offset = divmod(raw_offset, RAW_BYTES_PER_BLOCK)
    return BLOCK_HEADER_SIZE + (block << TOPICPOS_BLOCK_SHIFT) + offset


def block_of(raw_offset):
    return raw_offset // RAW_BYTES_PER_BLOCK


def compress_literal(raw):
    """LZ77 in which every byte is a literal."""
    out = bytearray()
    for start in range(0, len(raw), GROUP):
        out.append(0)
        out.extend(raw[start:start + GROUP])
    return bytes(out)


def block_header(block, record_starts, header_starts):
    """LastTopicLink (the last record before this block), FirstTopicLink (the
    first record in it) and LastTopicHeader (the last topic header before it),
    as TOPICPOS; -1 for none."""
    begin = block * RAW_BYTES_PER_BLOCK
    end = begin + RAW_BYTES_PER_BLOCK
    before = [s for s in record_starts if s < begin]
    inside = [s for s in record_starts if begin <= s < end]
    headers_before = [s for s in header_starts if s < begin]
    last = topicpos(before[-1]) if before else -1
    first = topicpos(inside[0]) if inside else -1
    last_header = topicpos(headers_before[-1]) if headers_before else -1
    return i32(last) + i32(first) + i32(last_header)


def topic_blocks(raw, record_starts, header_starts):
    """The |TOPIC data: whole blocks, the last padded with zeros (which decode
    to zeros after the last record)."""
    out = bytearray()
    for block, start in enumerate(range(0, max(len(raw), 1), RAW_BYTES_PER_BLOCK)):
        data = compress_literal(raw[start:start + RAW_BYTES_PER_BLOCK])
        assert len(data) <= BLOCK_DATA_SIZE
        out += block_header(block, record_starts, header_starts)
        out += data.ljust(BLOCK_DATA_SIZE, b"\0")
    return bytes(out)
