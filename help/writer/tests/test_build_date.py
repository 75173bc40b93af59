"""The build date the help file's |SYSTEM header carries: where it comes from."""

import os
import subprocess
import tempfile
import time
import unittest

from hlpwriter.build_date import BuildDateError, build_date

COMMIT_DATE = 1600000000


def make_checkout(directory):
    """A git checkout in the directory with one commit of a known date."""
    env = dict(os.environ, GIT_COMMITTER_DATE="@%d +0000" % COMMIT_DATE,
               GIT_AUTHOR_DATE="@%d +0000" % COMMIT_DATE)
    git = ["git", "-C", directory, "-c", "user.name=Builder", "-c", "user.email=builder@localhost"]
    subprocess.run(git + ["init", "-q"], check=True, env=env)
    with open(os.path.join(directory, "help.txt"), "w", encoding="utf-8") as f:
        f.write("@title T\n")
    subprocess.run(git + ["add", "help.txt"], check=True, env=env)
    subprocess.run(git + ["commit", "-q", "-m", "help"], check=True, env=env)
    os.mkdir(os.path.join(directory, "help"))


class BuildDate(unittest.TestCase):
    def setUp(self):
        self.checkout = tempfile.TemporaryDirectory()
        make_checkout(self.checkout.name)
        self.plain = tempfile.TemporaryDirectory()
        self.no_git = tempfile.TemporaryDirectory()  # an empty PATH: no git to run
        base = {k: v for k, v in os.environ.items()
                if k != "SOURCE_DATE_EPOCH" and not k.startswith("GIT_")}
        self.env = base
        self.env_without_git = dict(base, PATH=self.no_git.name)

    def tearDown(self):
        for directory in (self.checkout, self.plain, self.no_git):
            directory.cleanup()

    def test_each_source_of_the_date(self):
        now = int(time.time())
        cases = [
            ("SOURCE_DATE_EPOCH wins over the commit",
             self.checkout.name, dict(self.env, SOURCE_DATE_EPOCH="1234567890"), 1234567890),
            ("SOURCE_DATE_EPOCH without git",
             self.plain.name, dict(self.env_without_git, SOURCE_DATE_EPOCH="42"), 42),
            ("the last commit's date", self.checkout.name, self.env, COMMIT_DATE),
            ("a folder of the checkout", os.path.join(self.checkout.name, "help"), self.env, COMMIT_DATE),
            ("no checkout: now", self.plain.name, self.env, now),
            ("no git: now", self.checkout.name, self.env_without_git, now),
        ]
        for label, directory, env, expected in cases:
            with self.subTest(label):
                found = build_date(directory, env)
                if expected == now:
                    self.assertLessEqual(abs(found - now), 5)
                else:
                    self.assertEqual(found, expected)

    def test_a_source_date_that_is_no_number_is_refused(self):
        for given in ["", "yesterday", "-5", "1.5"]:
            with self.subTest(given):
                with self.assertRaises(BuildDateError):
                    build_date(self.plain.name, dict(self.env, SOURCE_DATE_EPOCH=given))


if __name__ == "__main__":
    unittest.main()
