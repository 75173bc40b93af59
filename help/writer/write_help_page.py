#!/usr/bin/env python3
"""Makes the help page (one HTML file, UTF-8) from a plain-text help source.

    write_help_page.py SOURCE OUTPUT
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from command import write_from_source  # noqa: E402
from htmlwriter.page import build_page  # noqa: E402


def build(source):
    return build_page(source).encode("utf-8")


if __name__ == "__main__":
    sys.exit(write_from_source(sys.argv, build))
