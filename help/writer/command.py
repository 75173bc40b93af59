"""What the writer commands share: read the help source, make the file,
and write it whole or not at all."""

import os
import sys

from hlpwriter.source import SourceError, parse_source


def write_from_source(argv, build):
    """COMMAND SOURCE OUTPUT: build(parsed source) gives the output's bytes.
    A fault in the source is reported with its line and nothing is written."""
    if len(argv) != 3:
        print("usage: %s SOURCE OUTPUT" % os.path.basename(argv[0]), file=sys.stderr)
        return 2
    source_path, output_path = argv[1], argv[2]
    try:
        with open(source_path, encoding="utf-8") as source:
            data = build(parse_source(source.read()))
    except SourceError as error:
        print("%s:%s" % (source_path, error), file=sys.stderr)
        return 1
    except (OSError, ValueError) as error:
        print("%s: %s" % (source_path, error), file=sys.stderr)
        return 1
    # Written beside the target and renamed, so a failed build leaves no
    # half-written file behind.
    temporary = output_path + ".tmp"
    with open(temporary, "wb") as output:
        output.write(data)
    os.replace(temporary, output_path)
    return 0
