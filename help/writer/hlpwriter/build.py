"""A whole help file from a parsed help source."""

from .btree import btree
from .container import help_file
from .context_hash import context_hash
from .font import BOLD, FAMILY_MODERN, FAMILY_SWISS, Font, font_file
from .numbers import i32, u32
from .records import Paragraph, Text
from .source import FONT_HEADING, SPACER
from .system import system_file
from .topic_file import Topic, lay_out_topics

CONTEXT_FLAGS = 0x0002
CONTEXT_PAGE_SIZE = 0x0800

# Font numbers as the source uses them: body, heading, sample.
FONTS = [
    Font("Arial", 0, 20, FAMILY_SWISS),
    Font("Arial", BOLD, 24, FAMILY_SWISS),
    Font("Courier New", 0, 18, FAMILY_MODERN),
]

# Adds working << and >> buttons each time the window opens.
STARTUP_MACROS = ["BrowseButtons()"]


def context_file(offsets):
    """|CONTEXT: hash and TOPICOFFSET, in ascending order of signed hash."""
    entries = sorted((context_hash(context), offset) for context, offset in offsets.items())
    return btree(CONTEXT_FLAGS, CONTEXT_PAGE_SIZE, "L4",
                 [i32(key) + u32(offset) for key, offset in entries])


def build_help(source, date=0):
    """The help file's bytes; date goes into its |SYSTEM header."""
    topics = [Topic(t.context, t.title,
                    [Paragraph(FONT_HEADING, [Text(t.title)]), SPACER] + t.paragraphs)
              for t in source.topics]
    layout = lay_out_topics(topics, context_hash)
    contents = layout.offsets[topics[0].context]
    return help_file({
        "|SYSTEM": system_file(source.title, contents, STARTUP_MACROS, source.caption,
                                date),
        "|FONT": font_file(FONTS),
        "|CONTEXT": context_file(layout.offsets),
        "|TOPIC": layout.data,
    })
