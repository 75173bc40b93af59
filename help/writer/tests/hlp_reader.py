"""Reads a help file back the way the viewer does, for the writer's tests:
the header, the internal directory, the internal files, the topic records
and the |CONTEXT entries. Anything the viewer would refuse raises."""

import struct
from collections import namedtuple

Record = namedtuple("Record", "pos kind prev next linkdata1 linkdata2")


def _u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def _u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def _i32(data, at):
    return struct.unpack_from("<i", data, at)[0]


def internal_files(data):
    """{name: data} of every file the directory lists."""
    if _u32(data, 0) != 0x00035F3F:
        raise ValueError("bad file magic")
    if _u32(data, 12) != len(data):
        raise ValueError("EntireFileSize %d, file has %d" % (_u32(data, 12), len(data)))
    directory = file_at(data, _u32(data, 4))
    files = {}
    for key, value in leaf_entries(directory, lambda page, at: _name_entry(page, at)):
        files[key] = file_at(data, value)
    return files


def _name_entry(page, at):
    end = page.index(b"\0", at)
    return page[at:end].decode("ascii"), _u32(page, end + 1), end + 5


def file_at(data, offset):
    reserved, used = _u32(data, offset), _u32(data, offset + 4)
    if reserved < used + 9 or offset + reserved > len(data):
        raise ValueError("internal file at %d does not fit" % offset)
    if reserved != used + 9:
        raise ValueError("internal file at %d has slack" % offset)
    return data[offset + 9:offset + 9 + used]


def leaf_entries(tree, read_entry):
    """(key, value) pairs of a one-level tree."""
    if _u16(tree, 0) != 0x293B:
        raise ValueError("bad B+ tree magic")
    page_size, root, levels = _u16(tree, 4), _u16(tree, 26), _u16(tree, 32)
    if levels != 1:
        raise ValueError("more than one level")
    page = tree[38 + root * page_size:38 + (root + 1) * page_size]
    if len(page) != page_size:
        raise ValueError("short page")
    count, at, entries = _u16(page, 2), 8, []
    for _ in range(count):
        key, value, at = read_entry(page, at)
        entries.append((key, value))
    if _u16(page, 0) != page_size - at:
        raise ValueError("Unused is %d, %d bytes are free" % (_u16(page, 0), page_size - at))
    return entries


def context_entries(tree):
    return leaf_entries(tree, lambda page, at: (_i32(page, at), _u32(page, at + 4), at + 8))


def decompress_literal(block_data):
    out, at = bytearray(), 0
    while at < len(block_data):
        control = block_data[at]
        at += 1
        for bit in range(8):
            if at >= len(block_data):
                break
            if control & (1 << bit):
                raise ValueError("a back reference in a literal-only block")
            out.append(block_data[at])
            at += 1
    return bytes(out)


def topic_blocks(topic):
    if len(topic) % 4096:
        raise ValueError("|TOPIC is not whole blocks")
    return [decompress_literal(topic[i + 12:i + 4096]) for i in range(0, len(topic), 4096)]


def read_at(blocks, pos, length):
    """length bytes from TOPICPOS pos on, crossing into later blocks."""
    block, offset = (pos - 12) >> 14, (pos - 12) & 0x3FFF
    out = bytearray()
    while len(out) < length:
        if block >= len(blocks) or offset >= 3630:
            if offset < 3630:
                raise ValueError("TOPICPOS %#x runs past the last block" % pos)
            block, offset = block + 1, 0
            continue
        take = blocks[block][offset:offset + length - len(out)][:3630 - offset]
        out += take
        offset += len(take)
    return bytes(out)


def records(topic):
    """The records in NextBlock order from TOPICPOS 12."""
    blocks = topic_blocks(topic)
    found, pos = [], 12
    while pos != -1:
        head = read_at(blocks, pos, 21)
        size, len2, prev, nxt, len1 = struct.unpack_from("<IIiiI", head)
        body = read_at(blocks, pos, size)
        found.append(Record(pos, head[20], prev, nxt, body[21:len1], body[len1:]))
        pos = nxt
        if len(found) > 100000:
            raise ValueError("records loop")
    return found
