"""|TOPIC laid out: where every record stands (TOPICPOS), every topic's
TOPICOFFSET, and the records chained in order with << and >> between topics."""

from collections import namedtuple

from .records import (TEXT_RECORD, TOPIC_HEADER, RECORD_HEADER_SIZE, TopicLinks,
                      paragraph_linkdata, record, topic_header_linkdata1,
                      topic_header_linkdata2)
from .topic_blocks import block_of, topic_blocks, topicpos

TOPIC_HEADER_LINKDATA1_SIZE = 28
TOPICOFFSET_BLOCK = 0x8000

# kind: TOPIC_HEADER or TEXT_RECORD; for a text record linkdata1/2 are
# final, for a header linkdata2 is final and linkdata1 is made later.
_Item = namedtuple("_Item", "kind topic linkdata1 linkdata2")

Topic = namedtuple("Topic", "context title paragraphs")
TopicLayout = namedtuple("TopicLayout", "data offsets")


def _size(item):
    linkdata1 = TOPIC_HEADER_LINKDATA1_SIZE if item.kind == TOPIC_HEADER else len(item.linkdata1)
    return RECORD_HEADER_SIZE + linkdata1 + len(item.linkdata2)


def topic_offsets(items, starts):
    """TOPICOFFSET of each topic header: its block times 0x8000 plus the
    TopicLength of the text records that start earlier in that block."""
    offsets = []
    current_block, length_so_far = None, 0
    for item, start in zip(items, starts):
        block = block_of(start)
        if block != current_block:
            current_block, length_so_far = block, 0
        if item.kind == TOPIC_HEADER:
            offsets.append(block * TOPICOFFSET_BLOCK + length_so_far)
        else:
            length_so_far += len(item.linkdata2)
    return offsets


def lay_out_topics(topics, hash_of):
    """The |TOPIC data and {context: TOPICOFFSET} for the topics in order.

    Every topic needs a text record, or it would share its offset with the
    next topic and be unreachable.
    """
    items = []
    for number, topic in enumerate(topics):
        if not topic.paragraphs:
            raise ValueError("topic %r has no text" % topic.context)
        items.append(_Item(TOPIC_HEADER, number, None, topic_header_linkdata2(topic.title)))
        for paragraph in topic.paragraphs:
            linkdata1, linkdata2 = paragraph_linkdata(paragraph, hash_of)
            items.append(_Item(TEXT_RECORD, number, linkdata1, linkdata2))

    starts, position = [], 0
    for item in items:
        starts.append(position)
        position += _size(item)
    offsets = topic_offsets(items, starts)
    header_index = [i for i, item in enumerate(items) if item.kind == TOPIC_HEADER]

    raw = bytearray()
    for i, item in enumerate(items):
        linkdata1 = item.linkdata1
        if item.kind == TOPIC_HEADER:
            number = item.topic
            end = starts[header_index[number + 1]] if number + 1 < len(topics) else position
            linkdata1 = topic_header_linkdata1(TopicLinks(
                size=end - starts[i],
                browse_back=offsets[number - 1] if number > 0 else -1,
                browse_forward=offsets[number + 1] if number + 1 < len(topics) else -1,
                number=number,
                scroll=topicpos(starts[i + 1]),
                next_topic=(topicpos(starts[header_index[number + 1]])
                            if number + 1 < len(topics) else -1)))
        prev_pos = topicpos(starts[i - 1]) if i > 0 else -1
        next_pos = topicpos(starts[i + 1]) if i + 1 < len(items) else -1
        raw += record(item.kind, linkdata1, item.linkdata2, prev_pos, next_pos)

    data = topic_blocks(bytes(raw), starts, [starts[i] for i in header_index])
    return TopicLayout(data, {topic.context: offsets[n] for n, topic in enumerate(topics)})
