"""The help page from small help sources: what each piece of the source
becomes on the page."""

import os
import struct
import tempfile
import unittest
import zlib
from html.parser import HTMLParser

from hlpwriter.source import parse_source
from htmlwriter.page import build_page
from htmlwriter.pictures import PNG_SIGNATURE, png_size, sizes_beside
import write_help_page

HEAD = "@title Test Help\n"
VOID = {"meta", "br", "hr", "img", "link", "input"}


def page_of(body, **pictures):
    """The page of a source with a title; a title in body takes its place.
    The pictures found are the keyword arguments: file name (its points as
    underscores, without .png) = (width, height)."""
    def picture_size(file):
        return pictures.get(file[:-len(".png")].replace(".", "_"))
    return build_page(parse_source(HEAD + body), picture_size=picture_size)


def png(width, height):
    """A small PNG file of one colour."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))
    rows = b"".join(b"\0" + b"\x20\x60\xa0" * width for _ in range(height))
    return (PNG_SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def run_page_command(folder, body):
    """Writes the source of body (with a title) into folder and runs the page
    command on it, the page beside it; its result and the page's text."""
    source = os.path.join(folder, "help.txt")
    output = os.path.join(folder, "help.html")
    with open(source, "w", encoding="utf-8") as file:
        file.write(HEAD + body)
    result = write_help_page.write_from_source(["write_help_page.py", source, output],
                                               write_help_page.build_beside(output))
    with open(output, "rb") as file:
        return result, file.read().decode("utf-8")


class Structure(HTMLParser):
    """Tags as the page nests them; faults in the nesting are collected."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open, self.faults, self.tags, self.ids, self.hrefs = [], [], [], [], []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.append(tag)
        if "id" in attrs:
            self.ids.append(attrs["id"])
        if tag == "a":
            self.hrefs.append(attrs.get("href"))
        if tag not in VOID:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open.pop() != tag:
            self.faults.append("</%s> closes nothing open" % tag)


def structure(page):
    parsed = Structure()
    parsed.feed(page)
    parsed.close()
    return parsed


class PageParts(unittest.TestCase):
    def test_each_part_of_the_source_on_the_page(self):
        three = "@topic contents Contents\nc\n@topic idh_a A\na\n@topic idh_b B\nb\n"
        cases = [
            ("a topic is a section with its id and its title as heading",
             "@topic idh_one First topic\nText.\n",
             ['<section id="idh_one">\n<h2>First topic</h2>\n<p>Text.</p>\n</section>']),
            ("a link goes to the topic's id",
             "@topic contents C\nSee [the one](idh_one).\n@topic idh_one One\nx\n",
             ['<p>See <a href="#idh_one">the one</a>.</p>']),
            ("a link in other letter case goes to the topic's id as written",
             "@topic contents C\n[One](IDH_One)\n@topic idh_one One\nx\n",
             ['<a href="#idh_one">One</a>']),
            ("the first topic has only a next link",
             three, ['<h2>Contents</h2>\n<p>c</p>\n<nav class="browse">'
                     '<a href="#idh_a" rel="next">A &gt;&gt;</a></nav>']),
            ("a middle topic has the previous and the next",
             three, ['<h2>A</h2>\n<p>a</p>\n<nav class="browse">'
                     '<a href="#contents" rel="prev">&lt;&lt; Contents</a> '
                     '<a href="#idh_b" rel="next">B &gt;&gt;</a></nav>']),
            ("the last topic has only a previous link",
             three, ['<h2>B</h2>\n<p>b</p>\n<nav class="browse">'
                     '<a href="#idh_a" rel="prev">&lt;&lt; A</a></nav>']),
            ("sample lines are preformatted, empty lines kept",
             "@topic a A\nText:\n\n|\n| c:\\x.exe  /run\n|\n| end\n",
             ["<pre>\n\nc:\\x.exe  /run\n\nend</pre>"]),
            ("<, > and & in text, titles and samples are escaped",
             "@topic a Less < more & more > less\nif a < b && c > d\n\n| x <y> & z\n",
             ["<h2>Less &lt; more &amp; more &gt; less</h2>",
              "<p>if a &lt; b &amp;&amp; c &gt; d</p>", "<pre>\nx &lt;y&gt; &amp; z</pre>"]),
            ("the help's title heads the page and its caption names the window",
             "@title T <1>\n@caption Window & more\n@topic a A\nx\n",
             ["<title>Window &amp; more</title>",
              "<header><h1>T &lt;1&gt;</h1></header>"]),
            ("items on consecutive lines make one list, an empty line starts another",
             "@topic a A\n- one\n- [two](a)\n\n- three\n",
             ['<ul>\n<li>one</li>\n<li><a href="#a">two</a></li>\n</ul>\n'
              '<ul>\n<li>three</li>\n</ul>']),
            ("numbered steps on consecutive lines make one ordered list",
             "@topic a A\nDo this:\n1. open it\n2. choose [A](a)\n\nDone.\n",
             ['<p>Do this:</p>\n<ol>\n<li>open it</li>\n<li>choose <a href="#a">A</a></li>\n'
              '</ol>\n<p>Done.</p>']),
            ("steps that go on after a sample keep their numbers",
             "@topic a A\n1. type\n| quenzar.exe\n2. press Enter\n",
             ['<ol>\n<li>type</li>\n</ol>\n<pre>\nquenzar.exe</pre>\n'
              '<ol start="2">\n<li>press Enter</li>\n</ol>']),
            ("lines of a paragraph are joined; an empty line ends it",
             "@topic a A\nfirst\nsecond\n\nthird\n",
             ["<p>first second</p>\n<p>third</p>"]),
        ]
        for name, body, fragments in cases:
            with self.subTest(name):
                page = page_of(body)
                for fragment in fragments:
                    self.assertIn(fragment, page)

    def test_pictures_stand_where_the_source_has_them_when_they_are_there(self):
        steps = "@topic a A\n1. one\n@picture menu.png The menu, open\n2. two\n"
        cases = [
            ("a picture found is a figure between the paragraphs, with its size",
             "@topic a A\nBefore.\n\n@picture window.png The window\n\nAfter.\n",
             {"window": (398, 274)},
             ['<p>Before.</p>\n<figure><img src="window.png" alt="The window" width="398" '
              'height="274"></figure>\n<p>After.</p>'], []),
            ("a picture at the start and at the end of a topic",
             "@topic a A\n@picture top.png Top\nText.\n@picture end.png End\n",
             {"top": (1, 2), "end": (3, 4)},
             ['<h2>A</h2>\n<figure><img src="top.png" alt="Top" width="1" height="2"></figure>\n'
              '<p>Text.</p>\n<figure><img src="end.png" alt="End" width="3" height="4"></figure>'
              '\n</section>'], []),
            ("a picture among the steps ends their list, and the steps go on numbered",
             steps, {"menu": (10, 10)},
             ['<ol>\n<li>one</li>\n</ol>\n<figure><img src="menu.png" alt="The menu, open" '
              'width="10" height="10"></figure>\n<ol start="2">\n<li>two</li>\n</ol>'], []),
            ("a picture not found is left out and the steps stay one list",
             steps, {}, ["<ol>\n<li>one</li>\n<li>two</li>\n</ol>"], ["<figure", "<img"]),
            ("only the pictures found are named",
             "@topic a A\n@picture here.png Here\nx\n@picture gone.png Gone\n",
             {"here": (5, 6)}, ['<img src="here.png"'], ["gone.png", "Gone"]),
            ("the text alternative is escaped",
             '@topic a A\nx\n@picture a.png The "Edit entry" box & <OK>\n', {"a": (7, 8)},
             ['alt="The &quot;Edit entry&quot; box &amp; &lt;OK&gt;"'], []),
        ]
        for name, body, found, fragments, absent in cases:
            with self.subTest(name):
                page = page_of(body, **found)
                parsed = structure(page)
                self.assertEqual((parsed.faults, parsed.open), ([], []))
                for fragment in fragments:
                    self.assertIn(fragment, page)
                for fragment in absent:
                    self.assertNotIn(fragment, page)

    def test_a_page_of_one_topic_has_no_browse_links(self):
        self.assertNotIn("<nav", page_of("@topic a A\nx\n"))


class WholePage(unittest.TestCase):
    def test_html5_with_language_charset_and_nothing_from_elsewhere(self):
        page = page_of("@topic contents C\nSee [one](idh_one).\n\n| s\n"
                       "@topic idh_one One\n- item\n\nBack to [C](contents).\n")
        self.assertTrue(page.startswith('<!DOCTYPE html>\n<html lang="en">\n<head>\n'
                                        '<meta charset="utf-8">\n'))
        parsed = structure(page)
        self.assertEqual(parsed.faults, [])
        self.assertEqual(parsed.open, [], "elements left open")
        self.assertEqual(parsed.ids, ["contents", "idh_one"])
        self.assertEqual(sorted(set(parsed.hrefs)), ["#contents", "#idh_one"])
        for tag in ("script", "link", "img", "iframe", "object", "embed", "base"):
            self.assertNotIn(tag, parsed.tags)
        for text in ("url(", "@import", "src=", "http:", "https:", "file:"):
            self.assertNotIn(text, page)

    def test_characters_of_the_windows_character_set_are_written_as_they_are(self):
        # The page file the command writes, read back byte for byte as the
        # UTF-8 its charset names.
        with tempfile.TemporaryDirectory() as folder:
            result, page = run_page_command(
                folder, "@topic a Caf\u00e9\nd\u00e9j\u00e0 vu \u2013 \u20ac 5 c:\\donn\u00e9es\n")
        self.assertEqual(result, 0)
        self.assertIn("<h2>Caf\u00e9</h2>\n<p>d\u00e9j\u00e0 vu \u2013 \u20ac 5 "
                      "c:\\donn\u00e9es</p>", page)

    def test_the_command_names_only_the_pictures_beside_the_page(self):
        # A PNG, a file that only has the name of one, an empty one, and one
        # that is not there: the page shows the first and names no other.
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "shown.png"), "wb") as file:
                file.write(png(12, 5))
            with open(os.path.join(folder, "fake.png"), "wb") as file:
                file.write(b"GIF89a" + b"\0" * 40)
            open(os.path.join(folder, "empty.png"), "wb").close()
            result, page = run_page_command(
                folder, "@topic a A\nText.\n@picture shown.png Shown\n@picture fake.png Fake\n"
                "@picture empty.png Empty\n@picture gone.png Gone\n")
        self.assertEqual(result, 0)
        self.assertIn('<figure><img src="shown.png" alt="Shown" width="12" height="5"></figure>',
                      page)
        self.assertEqual(page.count("<img"), 1)
        for file in ("fake.png", "empty.png", "gone.png"):
            self.assertNotIn(file, page)

    def test_picture_sizes_are_read_from_the_png_header(self):
        with tempfile.TemporaryDirectory() as folder:
            cases = [("wide.png", png(640, 2), (640, 2)),
                     ("truncated.png", png(3, 3)[:20], None),
                     ("no size.png", png(3, 3)[:16] + b"\0" * 8 + png(3, 3)[24:], None),
                     ("text.png", b"not a picture at all, only words", None)]
            for name, data, size in cases:
                with self.subTest(name):
                    with open(os.path.join(folder, name), "wb") as file:
                        file.write(data)
                    self.assertEqual(png_size(os.path.join(folder, name)), size)
            self.assertEqual(sizes_beside(os.path.join(folder, "page.html"))("wide.png"),
                             (640, 2))
            self.assertIsNone(png_size(os.path.join(folder, "missing.png")))


if __name__ == "__main__":
    unittest.main()
