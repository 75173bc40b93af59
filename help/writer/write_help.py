#!/usr/bin/env python3
"""Makes a Windows Help file from a plain-text help source.

    write_help.py SOURCE OUTPUT
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from command import write_from_source  # noqa: E402
from hlpwriter.build import build_help  # noqa: E402
from hlpwriter.build_date import build_date  # noqa: E402


def build_dated(source_path):
    """build_help with the date of the build of the sources at source_path."""
    folder = os.path.dirname(os.path.abspath(source_path))
    return lambda source: build_help(source, build_date(folder))


if __name__ == "__main__":
    sys.exit(write_from_source(sys.argv, build_dated(sys.argv[1] if len(sys.argv) > 1 else ".")))
