#!/usr/bin/env python3
"""Writes a large help file for the viewer tests: a contents topic, one topic
of about 21 KB of text (past the 16 KB an uncompressed topic area can
address), and twenty short topics after it, so that records cross many
|TOPIC blocks.

    large_help.py OUTPUT
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from hlpwriter.build import build_help  # noqa: E402
from hlpwriter.source import parse_source  # noqa: E402

SHORT_TOPICS = 20
LONG_PARAGRAPHS = 150
LAST_LINE = "The end of the long topic."


def large_source():
    lines = ["@title Large Help", "@caption Large Help", "@topic contents Contents",
             "- [The long topic](idh_long)"]
    lines += ["- [Topic %d](idh_t%d)" % (n, n) for n in range(1, SHORT_TOPICS + 1)]
    lines += ["", "@topic idh_long The long topic"]
    for n in range(LONG_PARAGRAPHS):
        lines += ["Paragraph %d of the long topic, written to fill several blocks of the "
                  "topic file with plain text that the viewer must show whole." % n, ""]
    lines += [LAST_LINE, "Back to the [Contents](contents)."]
    for n in range(1, SHORT_TOPICS + 1):
        lines += ["@topic idh_t%d Topic %d" % (n, n), "Short topic %d." % n]
    return "\n".join(lines) + "\n"


def main(argv):
    with open(argv[1], "wb") as output:
        output.write(build_help(parse_source(large_source())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
