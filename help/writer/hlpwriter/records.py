"""The records of |TOPIC: topic headers and text records (paragraphs).

A paragraph is a font number and a list of spans: Text, Link (a jump
hotspot to another topic) and LineBreak.
"""

from collections import namedtuple

from .numbers import compressed_long, compressed_ushort, i32, u16, u32, u8

RECORD_HEADER_SIZE = 21
TOPIC_HEADER = 0x02
TEXT_RECORD = 0x20

CMD_FONT = 0x80
CMD_LINE_BREAK = 0x81
CMD_END_OF_PARAGRAPH = 0x82
CMD_END_OF_LINK = 0x89
CMD_JUMP = 0xE3
CMD_END = 0xFF

Text = namedtuple("Text", "text")
Link = namedtuple("Link", "text context")
LineBreak = namedtuple("LineBreak", "")
Paragraph = namedtuple("Paragraph", "font spans")


def record_header(kind, linkdata1, linkdata2, prev_pos, next_pos):
    datalen1 = RECORD_HEADER_SIZE + len(linkdata1)
    return (u32(datalen1 + len(linkdata2)) + u32(len(linkdata2)) + i32(prev_pos) +
            i32(next_pos) + u32(datalen1) + u8(kind))


def record(kind, linkdata1, linkdata2, prev_pos, next_pos):
    return record_header(kind, linkdata1, linkdata2, prev_pos, next_pos) + linkdata1 + linkdata2


TopicLinks = namedtuple("TopicLinks", "size browse_back browse_forward number scroll next_topic")


def topic_header_linkdata1(links):
    """28 bytes; browse_back and browse_forward are the TOPICOFFSETs that
    << and >> go to (-1: none)."""
    return (i32(links.size) + i32(links.browse_back) + i32(links.browse_forward) +
            u32(links.number) + i32(-1) + i32(links.scroll) + i32(links.next_topic))


def topic_header_linkdata2(title):
    return _encode(title) + b"\0"


def _encode(text):
    data = text.encode("cp1252")
    if b"\0" in data:
        raise ValueError("text holds a NUL: %r" % text)
    return data


def paragraph_linkdata(paragraph, hash_of):
    """LinkData1 and LinkData2 of a text record holding one paragraph.

    LinkData2 holds one NUL-terminated string before every command of
    LinkData1 (the end command too); hash_of maps a context to its hash.
    """
    commands = bytearray()
    strings = bytearray()
    pending = bytearray()

    def command(data):
        strings.extend(pending + b"\0")
        pending.clear()
        commands.extend(data)

    command(u8(CMD_FONT) + u16(paragraph.font))
    for span in paragraph.spans:
        if isinstance(span, Text):
            pending.extend(_encode(span.text))
        elif isinstance(span, Link):
            command(u8(CMD_JUMP) + i32(hash_of(span.context)))
            pending.extend(_encode(span.text))
            command(u8(CMD_END_OF_LINK))
        elif isinstance(span, LineBreak):
            command(u8(CMD_LINE_BREAK))
        else:
            raise TypeError("not a span: %r" % (span,))
    command(u8(CMD_END_OF_PARAGRAPH))
    command(u8(CMD_END))
    linkdata2 = bytes(strings)
    # TopicSize and TopicLength: the length of LinkData2; four bytes the
    # viewer skips; paragraph bits 0.
    linkdata1 = (compressed_long(len(linkdata2)) + compressed_ushort(len(linkdata2)) +
                 b"\x00\x80\x00\x00" + u16(0) + bytes(commands))
    return linkdata1, linkdata2
