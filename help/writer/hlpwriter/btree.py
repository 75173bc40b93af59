"""B+ trees of one leaf page: the internal directory and |CONTEXT.

The help files written here are small, so one leaf page holds every entry;
more entries than a page holds are refused rather than written wrongly.
"""

from .numbers import u16, u32

BTREE_MAGIC = 0x293B
HEADER_SIZE = 38
LEAF_HEADER_SIZE = 8


def btree_header(flags, page_size, structure, total_entries):
    """The 38-byte header: one page, one level, the root at page 0."""
    name = structure.encode("ascii")
    if len(name) > 15:
        raise ValueError("structure string too long: %r" % structure)
    return b"".join([
        u16(BTREE_MAGIC), u16(flags), u16(page_size), name.ljust(16, b"\0"),
        u16(0),  # must be zero
        u16(0),  # page splits
        u16(0),  # root page
        u16(0xFFFF),  # must be -1
        u16(1),  # total pages
        u16(1),  # levels
        u32(total_entries),
    ])


def leaf_page(entries, page_size):
    """A leaf page holding the entries (bytes each, already in key order)."""
    body = b"".join(entries)
    unused = page_size - LEAF_HEADER_SIZE - len(body)
    if unused < 0:
        raise ValueError("%d entries do not fit in one %d-byte page" % (len(entries), page_size))
    header = u16(unused) + u16(len(entries)) + u16(0xFFFF) + u16(0xFFFF)
    return header + body + b"\0" * unused


def btree(flags, page_size, structure, entries):
    """Header and leaf page of a one-page tree."""
    return btree_header(flags, page_size, structure, len(entries)) + leaf_page(entries, page_size)
