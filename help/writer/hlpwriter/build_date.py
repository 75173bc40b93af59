"""The date a help file carries in its |SYSTEM header: the build's, kept the
same from one build of the same sources to the next."""

import os
import subprocess
import time


class BuildDateError(ValueError):
    pass


def build_date(source_dir, environ=None):
    """Seconds since 1970 (UTC): SOURCE_DATE_EPOCH when it is set, else the
    date of the last commit of the checkout that holds source_dir, else, with
    no git or no checkout, the present time."""
    environ = os.environ if environ is None else environ
    given = environ.get("SOURCE_DATE_EPOCH")
    if given is not None:
        if not given.isdigit():
            raise BuildDateError("SOURCE_DATE_EPOCH is not a number of seconds: %r" % given)
        return int(given)
    try:
        result = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                                capture_output=True, text=True, env=dict(environ))
    except OSError:
        result = None
    if result is not None and result.returncode == 0 and result.stdout.strip().isdigit():
        return int(result.stdout.strip())
    return int(time.time())
