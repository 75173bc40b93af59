#!/usr/bin/env python3
"""Makes a Windows Help file from a plain-text help source.

    write_help.py SOURCE OUTPUT
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from hlpwriter.build import build_help  # noqa: E402
from hlpwriter.build_date import build_date  # noqa: E402
from hlpwriter.source import SourceError, parse_source  # noqa: E402


def main(argv):
    if len(argv) != 3:
        print("usage: write_help.py SOURCE OUTPUT", file=sys.stderr)
        return 2
    source_path, output_path = argv[1], argv[2]
    try:
        with open(source_path, encoding="utf-8") as source:
            data = build_help(parse_source(source.read()),
                              build_date(os.path.dirname(os.path.abspath(source_path))))
    except SourceError as error:
        print("%s:%s" % (source_path, error), file=sys.stderr)
        return 1
    except (OSError, ValueError) as error:
        print("%s: %s" % (source_path, error), file=sys.stderr)
        return 1
    # Written beside the target and renamed, so a failed build leaves no
    # half-written help file behind.
    temporary = output_path + ".tmp"
    with open(temporary, "wb") as output:
        output.write(data)
    os.replace(temporary, output_path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
