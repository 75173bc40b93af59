"""The help page from small help sources: what each piece of the source
becomes on the page."""

import os
import tempfile
import unittest
from html.parser import HTMLParser

from hlpwriter.source import parse_source
from htmlwriter.page import build_page
import write_help_page

HEAD = "@title Test Help\n"
VOID = {"meta", "br", "hr", "img", "link", "input"}


def page_of(body):
    """The page of a source with a title; a title in body takes its place."""
    return build_page(parse_source(HEAD + body))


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
            source = os.path.join(folder, "help.txt")
            output = os.path.join(folder, "help.html")
            with open(source, "w", encoding="utf-8") as file:
                file.write(HEAD + "@topic a Caf\u00e9\nd\u00e9j\u00e0 vu \u2013 \u20ac 5 "
                           "c:\\donn\u00e9es\n")
            self.assertEqual(write_help_page.write_from_source(
                ["write_help_page.py", source, output], write_help_page.build), 0)
            with open(output, "rb") as file:
                page = file.read().decode("utf-8")
        self.assertIn("<h2>Caf\u00e9</h2>\n<p>d\u00e9j\u00e0 vu \u2013 \u20ac 5 "
                      "c:\\donn\u00e9es</p>", page)


if __name__ == "__main__":
    unittest.main()
