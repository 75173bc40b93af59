"""The plain-text help source: directives, topics, paragraphs and links.

    # a comment
    @title Quenzar! Help           the help file's title
    @caption Quenzar! Help         the caption of the viewer's window
    @topic contents Contents       a topic: its context string, then its title
    A paragraph runs over lines    until an empty line; lines are joined.
    up to an empty line.
    - A list item                  a paragraph of its own, with a bullet
    1. A step                      a numbered paragraph of its own; the steps
    2. The next step               of one list count 1, 2, 3... in order
    | a sample line                consecutive "|" lines: one paragraph in a
    | another line                 fixed-pitch font, line breaks kept
    See [the keyboard](idh_keys).  a jump to another topic
    @picture window.png The window a picture on the help page, where it
                                   stands: a PNG file beside the page, then
                                   its text alternative; the help file has
                                   no pictures

The first topic is the contents topic. Topics are browsed in file order.
"""

import re
from collections import namedtuple

from .context_hash import context_hash, is_valid_context
from .records import LineBreak, Link, Paragraph, Text

FONT_BODY = 0
FONT_HEADING = 1
FONT_SAMPLE = 2
BULLET = "\u2022 "

# An empty paragraph: the space an empty line of the source leaves between
# paragraphs (list items written on consecutive lines stay together).
SPACER = Paragraph(FONT_BODY, [])

_LINK = re.compile(r"\[([^\[\]]+)\]\(([^()\s]+)\)")
# A numbered step: its number, a point and a blank begin the line.
STEP = re.compile(r"(\d+)\. ")

# A picture's file: a plain PNG file name, no folder.
PICTURE_FILE = re.compile(r"[A-Za-z0-9][A-Za-z0-9_.-]*\.png")

HelpSource = namedtuple("HelpSource", "title caption topics")
SourceTopic = namedtuple("SourceTopic", "context title paragraphs line pictures")
# A picture stands before the paragraph numbered at (after the last when at
# is the number of paragraphs); alt is its text alternative.
Picture = namedtuple("Picture", "file alt at")


class SourceError(Exception):
    """A fault in the help source, with its line number."""

    def __init__(self, line, message):
        super().__init__("line %d: %s" % (line, message))
        self.line = line


def parse_spans(text, line, links):
    """Text and Link spans of one paragraph; links collects (context, line)."""
    spans, at = [], 0
    for match in _LINK.finditer(text):
        if match.start() > at:
            spans.append(Text(text[at:match.start()]))
        spans.append(Link(match.group(1), match.group(2)))
        links.append((match.group(2), line))
        at = match.end()
    if at < len(text):
        spans.append(Text(text[at:]))
    return spans


def _check_text(text, line):
    try:
        text.encode("cp1252")
    except UnicodeEncodeError:
        raise SourceError(line, "character not in the Windows character set: %r" % text)
    # A tab or another control character shows as a box or a gap in both
    # forms of the help: a "\t" typed in a path once became one.
    control = re.search(r"[\x00-\x1f\x7f]", text)
    if control:
        raise SourceError(line, "control character %r in: %r" % (control.group(), text))


def parse_source(text):
    title = caption = None
    topics, links = [], []
    lines_of_paragraph, sample_lines, paragraph_line = [], [], 0
    gap = [False]  # an empty line stood since the topic's last paragraph
    step = [0]  # the number of the last step of the list under way, 0 when none

    def add(paragraph):
        paragraphs = topics[-1].paragraphs
        if gap[0] and paragraphs:
            paragraphs.append(SPACER)
        gap[0] = False
        paragraphs.append(paragraph)

    def end_paragraph():
        if not topics:
            return
        if lines_of_paragraph:
            joined = " ".join(lines_of_paragraph)
            add(Paragraph(FONT_BODY, parse_spans(joined, paragraph_line, links)))
        if sample_lines:
            spans = []
            for i, sample in enumerate(sample_lines):
                if i:
                    spans.append(LineBreak())
                spans.append(Text(sample))
            add(Paragraph(FONT_SAMPLE, spans))
        lines_of_paragraph.clear()
        sample_lines.clear()

    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.rstrip()
        if line.startswith("#"):
            continue
        _check_text(line, number)
        if line.startswith("@"):
            end_paragraph()
            word, _, rest = line[1:].partition(" ")
            rest = rest.strip()
            if word == "title":
                title = rest
            elif word == "caption":
                caption = rest
            elif word == "topic":
                context, _, topic_title = rest.partition(" ")
                if not is_valid_context(context):
                    raise SourceError(number, "bad context string %r (letters, digits, "
                                      "'.' and '_' only)" % context)
                if not topic_title.strip():
                    raise SourceError(number, "topic %r has no title" % context)
                topics.append(SourceTopic(context, topic_title.strip(), [], number, []))
                gap[0] = False
                step[0] = 0
            elif word == "picture":
                if not topics:
                    raise SourceError(number, "picture before the first @topic")
                topic = topics[-1]
                topic.pictures.append(_picture(rest, len(topic.paragraphs), number))
            else:
                raise SourceError(number, "unknown directive @%s" % word)
            continue
        if not line:
            end_paragraph()
            gap[0] = True
            continue
        if not topics:
            raise SourceError(number, "text before the first @topic")
        if line == "|" or line.startswith("| "):
            if lines_of_paragraph:
                end_paragraph()
            sample_lines.append(line[2:])
            continue
        numbered = STEP.match(line)
        if sample_lines or line.startswith("- ") or numbered:
            end_paragraph()
        if numbered:
            if int(numbered.group(1)) != step[0] + 1:
                raise SourceError(number, "step %s follows step %d" % (numbered.group(1),
                                                                       step[0]))
            step[0] += 1
        elif not lines_of_paragraph:
            step[0] = 0
        if line.startswith("- "):
            line = BULLET + line[2:].strip()
        if not lines_of_paragraph:
            paragraph_line = number
        lines_of_paragraph.append(line.strip())
    end_paragraph()

    if not topics:
        raise SourceError(1, "no @topic")
    if title is None:
        raise SourceError(1, "no @title")
    _check_contexts(topics, links)
    for topic in topics:
        if not topic.paragraphs:
            raise SourceError(topic.line, "topic %r has no text" % topic.context)
    return HelpSource(title, caption if caption is not None else title, topics)


def _picture(rest, at, line):
    """The picture of an @picture line: its file name, then its text."""
    file, _, alt = rest.partition(" ")
    if not PICTURE_FILE.fullmatch(file):
        raise SourceError(line, "bad picture file %r (a PNG file name without folder)" % file)
    if not alt.strip():
        raise SourceError(line, "picture %r has no text alternative" % file)
    return Picture(file, alt.strip(), at)


def _check_contexts(topics, links):
    seen = {}
    for topic in topics:
        key = context_hash(topic.context)
        if key in seen:
            raise SourceError(topic.line, "context %r has the same hash as %r" %
                              (topic.context, seen[key]))
        seen[key] = topic.context
    known = {topic.context.lower() for topic in topics}
    for context, line in links:
        if context.lower() not in known:
            raise SourceError(line, "link to unknown topic %r" % context)
