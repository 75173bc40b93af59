import unittest

from hlpwriter.records import LineBreak, Link, Paragraph, Text
from hlpwriter.source import (BULLET, FONT_BODY, FONT_SAMPLE, SPACER, Picture, SourceError,
                              parse_source)

HEAD = "@title Test Help\n"


class HelpSource(unittest.TestCase):
    def test_paragraphs_lists_samples_and_links(self):
        source = parse_source(HEAD + "\n".join([
            "# a comment",
            "@topic contents Contents",
            "First line",
            "  joined.",
            "",
            "- [One](idh_one)",
            "- Two, see [One](idh_one) too",
            "",
            "| sample 1",
            "|",
            "| sample 3",
            "@topic idh_one One",
            "Text.",
        ]))
        self.assertEqual((source.title, source.caption), ("Test Help", "Test Help"))
        self.assertEqual([t.context for t in source.topics], ["contents", "idh_one"])
        self.assertEqual(source.topics[0].paragraphs, [
            Paragraph(FONT_BODY, [Text("First line joined.")]),
            SPACER,
            Paragraph(FONT_BODY, [Text(BULLET), Link("One", "idh_one")]),
            Paragraph(FONT_BODY, [Text(BULLET + "Two, see "), Link("One", "idh_one"),
                                  Text(" too")]),
            SPACER,
            Paragraph(FONT_SAMPLE, [Text("sample 1"), LineBreak(), Text(""), LineBreak(),
                                    Text("sample 3")]),
        ])
        self.assertEqual(source.topics[1].paragraphs, [Paragraph(FONT_BODY, [Text("Text.")])])

    def test_numbered_steps_are_paragraphs_that_keep_their_numbers(self):
        source = parse_source(HEAD + "@topic a A\n1. Open\n   the list.\n2. Choose [A](a).\n"
                              "\nThen:\n1. again\n")
        self.assertEqual(source.topics[0].paragraphs, [
            Paragraph(FONT_BODY, [Text("1. Open the list.")]),
            Paragraph(FONT_BODY, [Text("2. Choose "), Link("A", "a"), Text(".")]),
            SPACER,
            Paragraph(FONT_BODY, [Text("Then:")]),
            Paragraph(FONT_BODY, [Text("1. again")]),
        ])

    def test_caption_and_brackets_that_are_no_link(self):
        source = parse_source("@title T\n@caption Window\n@topic a A\n[not] a (link) [x] (y)\n")
        self.assertEqual(source.caption, "Window")
        self.assertEqual(source.topics[0].paragraphs,
                         [Paragraph(FONT_BODY, [Text("[not] a (link) [x] (y)")])])

    def test_pictures_stand_between_paragraphs_which_they_leave_as_they_were(self):
        with_pictures = parse_source(HEAD + "\n".join([
            "@topic a A",
            "@picture first.png The first picture, before any text",
            "Text",
            "",
            "@picture Quenzar_Help-2.x.png  A second,  after it  ",
            "",
            "1. one",
            "@picture steps.png Between two steps",
            "2. two",
            "@picture last.png At the end",
            "@topic b B",
            "x",
        ]))
        without = parse_source(HEAD + "@topic a A\nText\n\n\n1. one\n2. two\n@topic b B\nx\n")
        for topic, plain in zip(with_pictures.topics, without.topics):
            self.assertEqual(topic.paragraphs, plain.paragraphs)
        self.assertEqual(with_pictures.topics[0].pictures, [
            Picture("first.png", "The first picture, before any text", 0),
            Picture("Quenzar_Help-2.x.png", "A second,  after it", 1),
            Picture("steps.png", "Between two steps", 3),
            Picture("last.png", "At the end", 4),
        ])
        self.assertEqual(with_pictures.topics[1].pictures, [])

    def test_faults_name_their_line(self):
        cases = [
            ("text before a topic", HEAD + "hello\n", 2),
            ("unknown directive", HEAD + "@topic a A\n@bogus\n", 3),
            ("bad context", HEAD + "@topic a-b A\ntext\n", 2),
            ("topic without title", HEAD + "@topic a\ntext\n", 2),
            ("topic without text", HEAD + "@topic a A\n@topic b B\ntext\n", 2),
            ("duplicate context", HEAD + "@topic a A\nx\n@topic A Again\ny\n", 4),
            ("unknown link", HEAD + "@topic a A\nx\n\nsee [b](idh_b)\n", 5),
            ("character outside Windows-1252", HEAD + "@topic a A\n\u4e00\n", 3),
            ("a tab in a sample", HEAD + "@topic a A\n| c:\tools\\gone.exe\n", 3),
            ("a tab in a paragraph", HEAD + "@topic a A\nx\ty\n", 3),
            ("another control character", HEAD + "@topic a A\nx\n\x01y\n", 4),
            ("a step out of order", HEAD + "@topic a A\n1. one\n3. three\n", 4),
            ("a list that begins past its first step", HEAD + "@topic a A\nx\n\n2. two\n", 5),
            ("a picture before a topic", HEAD + "@picture a.png A\n@topic a A\nx\n", 2),
            ("a picture without text", HEAD + "@topic a A\nx\n@picture a.png  \n", 4),
            ("a picture in a folder", HEAD + "@topic a A\n@picture pics/a.png A\nx\n", 3),
            ("a picture up a folder", HEAD + "@topic a A\n@picture ..\\a.png A\nx\n", 3),
            ("a picture that is no PNG", HEAD + "@topic a A\n@picture a.gif A\nx\n", 3),
            ("a picture's name that needs quoting",
             HEAD + "@topic a A\n@picture a\"b.png A\nx\n", 3),
            ("no topic", HEAD, 1),
            ("no title", "@topic a A\nx\n", 1),
        ]
        for name, text, line in cases:
            with self.subTest(name):
                with self.assertRaises(SourceError) as raised:
                    parse_source(text)
                self.assertEqual(raised.exception.line, line)


if __name__ == "__main__":
    unittest.main()
