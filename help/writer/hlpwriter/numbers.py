"""Little-endian fixed-size numbers and the compressed numbers of topic records."""

import struct


def u8(value):
    return struct.pack("<B", value)


def u16(value):
    return struct.pack("<H", value)


def u32(value):
    return struct.pack("<I", value)


def i32(value):
    return struct.pack("<i", value)


def compressed_ushort(value):
    """One byte 2v below 128, else two bytes holding 2v+1."""
    if 0 <= value < 0x80:
        return u8(2 * value)
    if 0x80 <= value < 0x8000:
        return u16(2 * value + 1)
    raise ValueError("compressed ushort out of range: %d" % value)


def compressed_long(value):
    """Two bytes 0x8000+2v for -16384..16383, else four bytes 0x80000000+2v+1.

    The viewer decodes the four-byte form correctly only for values from 0 up,
    so larger negative values are refused.
    """
    if -0x4000 <= value < 0x4000:
        return u16(0x8000 + 2 * value)
    if 0x4000 <= value < 0x40000000:
        return u32(0x80000000 + 2 * value + 1)
    raise ValueError("compressed long out of range: %d" % value)
