#!/usr/bin/env python3
"""Makes a Windows Help file from a plain-text help source.

    write_help.py SOURCE OUTPUT
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from command import write_from_source  # noqa: E402
from hlpwriter.build import build_help  # noqa: E402

if __name__ == "__main__":
    sys.exit(write_from_source(sys.argv, build_help))
