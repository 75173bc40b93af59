#!/usr/bin/env python3
"""Makes the help page (one HTML file, UTF-8) from a plain-text help source,
with the pictures the source names that lie beside the page; a picture that
is not there is left out.

    write_help_page.py SOURCE OUTPUT
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from command import write_from_source  # noqa: E402
from htmlwriter.page import build_page  # noqa: E402
from htmlwriter.pictures import sizes_beside  # noqa: E402


def build_beside(output_path):
    """The page's build, with the pictures found beside the page at output_path."""
    picture_size = sizes_beside(output_path)
    return lambda source: build_page(source, picture_size=picture_size).encode("utf-8")


if __name__ == "__main__":
    sys.exit(write_from_source(sys.argv, build_beside(sys.argv[2] if len(sys.argv) > 2 else ".")))
