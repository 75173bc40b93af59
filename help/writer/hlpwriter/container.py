"""The file around the internal files: header, internal-file headers and the
internal directory."""

from .btree import btree
from .numbers import i32, u32, u8

FILE_MAGIC = 0x00035F3F
FILE_HEADER_SIZE = 16
INTERNAL_HEADER_SIZE = 9
DIRECTORY_FLAGS = 0x0402
DIRECTORY_PAGE_SIZE = 0x0400


def internal_file(data):
    """The 9-byte header and the data; the viewer reads up to offset +
    ReservedSpace, so no slack is left after the data."""
    used = len(data)
    return u32(used + INTERNAL_HEADER_SIZE) + u32(used) + u8(4) + data


def directory_order(names):
    """The names in byte order, the order the directory's search expects."""
    return sorted(names, key=lambda name: name.encode("ascii"))


def directory_entry(name, offset):
    return name.encode("ascii") + b"\0" + u32(offset)


def help_file(files):
    """The whole file from {internal name: data}."""
    body = bytearray(FILE_HEADER_SIZE)
    offsets = {}
    for name in directory_order(files):
        offsets[name] = len(body)
        body += internal_file(files[name])
    directory_start = len(body)
    entries = [directory_entry(name, offsets[name]) for name in directory_order(files)]
    body += internal_file(btree(DIRECTORY_FLAGS, DIRECTORY_PAGE_SIZE, "z4", entries))
    # The viewer reads exactly EntireFileSize bytes: it must be the real length.
    body[0:FILE_HEADER_SIZE] = u32(FILE_MAGIC) + u32(directory_start) + i32(-1) + u32(len(body))
    return bytes(body)
