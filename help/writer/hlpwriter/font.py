"""|FONT: face names and the font descriptors that text records refer to."""

from collections import namedtuple

from .numbers import u16, u8

FACE_NAME_SIZE = 32
FONT_HEADER_SIZE = 8

BOLD = 0x01
FAMILY_MODERN = 1
FAMILY_SWISS = 3

# attributes: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
Font = namedtuple("Font", "face attributes half_points family")


def font_file(fonts):
    """The faces in first-use order, then one 11-byte descriptor per font."""
    faces = []
    for font in fonts:
        if font.face not in faces:
            faces.append(font.face)
    faces_offset = FONT_HEADER_SIZE
    descriptors_offset = faces_offset + FACE_NAME_SIZE * len(faces)
    data = u16(len(faces)) + u16(len(fonts)) + u16(faces_offset) + u16(descriptors_offset)
    for face in faces:
        name = face.encode("ascii")
        if len(name) >= FACE_NAME_SIZE:
            raise ValueError("face name too long: %r" % face)
        data += name.ljust(FACE_NAME_SIZE, b"\0")
    for font in fonts:
        data += (u8(font.attributes) + u8(font.half_points) + u8(font.family) +
                 u16(faces.index(font.face)) + bytes(3) + bytes([255, 255, 255]))
    return data
