"""The pictures the help page shows: PNG files beside the page."""

import os
import struct

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    """(width, height) of the PNG file at path, or None when there is no such
    file or it is not a PNG of some size."""
    try:
        with open(path, "rb") as file:
            head = file.read(24)
    except OSError:
        return None
    # The signature, then the IHDR chunk: its length, its type, the size.
    if len(head) < 24 or not head.startswith(PNG_SIGNATURE) or head[12:16] != b"IHDR":
        return None
    width, height = struct.unpack(">II", head[16:24])
    return (width, height) if width and height else None


def sizes_beside(page_path):
    """The size function of the pictures beside the page at page_path: a
    file name gives its picture's size, or None when it is not there."""
    folder = os.path.dirname(os.path.abspath(page_path))
    return lambda file: png_size(os.path.join(folder, file))
