"""|SYSTEM: version, title, contents topic, start-up macro and the main window."""

from .numbers import u16, u32

SYSTEM_MAGIC = 0x036C
MINOR_VERSION = 21
MAJOR_VERSION = 1
FLAGS_LZ77_4K_BLOCKS = 4

RECORD_TITLE = 1
RECORD_CONTENTS = 3
RECORD_MACRO = 4
RECORD_WINDOW = 6

WINDOW_NAME_AND_CAPTION = 0x0006
WINDOW_DEFINITION_SIZE = 90


def _record(kind, data):
    return u16(kind) + u16(len(data)) + data


def _text(text, size):
    data = text.encode("cp1252")
    if len(data) >= size:
        raise ValueError("%r does not fit in %d bytes" % (text, size))
    return data.ljust(size, b"\0")


def window_definition(name, caption):
    """A 90-byte window whose name and caption are given (position and colours
    are left to the viewer)."""
    data = b"".join([
        u16(WINDOW_NAME_AND_CAPTION), _text("", 10), _text(name, 9), _text(caption, 51),
        u16(0), u16(0), u16(0), u16(0),  # x, y, width, height
        u16(0),  # show state
        u32(0), u32(0),  # scrolling and non-scrolling colours
    ])
    assert len(data) == WINDOW_DEFINITION_SIZE
    return data


def system_file(title, contents_offset, macros, window_caption, date=0):
    """date: when the file was made, in seconds since 1970 (UTC)."""
    header = (u16(SYSTEM_MAGIC) + u16(MINOR_VERSION) + u16(MAJOR_VERSION) + u32(date) +
              u16(FLAGS_LZ77_4K_BLOCKS))
    records = [_record(RECORD_TITLE, title.encode("cp1252") + b"\0"),
               _record(RECORD_CONTENTS, u32(contents_offset))]
    records += [_record(RECORD_MACRO, macro.encode("cp1252") + b"\0") for macro in macros]
    records.append(_record(RECORD_WINDOW, window_definition("main", window_caption)))
    return header + b"".join(records)
