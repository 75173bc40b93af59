"""One HTML5 page from a parsed help source: no script, and nothing taken
from another file but its pictures, PNG files beside it. A picture that is
not there is left out, so the page names only files that exist and reads
the same, without that picture, wherever it is copied."""

from html import escape

from hlpwriter.records import LineBreak, Link, Text
from hlpwriter.source import BULLET, FONT_SAMPLE, STEP

# Readable on a narrow window and on a large screen; printed without the
# browse links and without breaking a sample or a heading from its text.
STYLE = """\
:root { color-scheme: light dark; }
body { margin: 0 auto; padding: 0 1em 2em; max-width: 44em;
       font-family: "Segoe UI", system-ui, Arial, sans-serif; line-height: 1.5; }
header h1 { font-size: 1.6em; margin: 0.8em 0 0.4em; }
section { border-top: 1px solid #8888; padding-top: 0.4em; margin-top: 1.6em; }
h2 { font-size: 1.3em; margin: 0.4em 0; }
figure { margin: 1em 0; }
figure img { display: block; max-width: 100%; height: auto; }
pre { font-family: Consolas, "Courier New", monospace; font-size: 0.95em;
      padding: 0.5em 0.8em; border: 1px solid #8888; overflow-x: auto; }
ul, ol { padding-left: 1.4em; }
nav.browse { display: flex; justify-content: space-between; gap: 1em;
             flex-wrap: wrap; margin-top: 1em; font-size: 0.95em; }
nav.browse a[rel="next"] { margin-left: auto; }
@media print {
  body { max-width: none; color: #000; background: #fff; }
  nav.browse { display: none; }
  a { color: inherit; text-decoration: none; }
  h2 { break-after: avoid; }
  pre, li, figure { break-inside: avoid; }
}
"""


def _text(text):
    return escape(text, quote=False)


def _spans(spans, ids):
    """The HTML of a paragraph's spans; ids maps a context in lower case to
    the id of its topic, since links match contexts in any letter case."""
    html = []
    for span in spans:
        if isinstance(span, Text):
            html.append(_text(span.text))
        elif isinstance(span, Link):
            html.append('<a href="#%s">%s</a>' % (escape(ids[span.context.lower()]),
                                                   _text(span.text)))
        elif isinstance(span, LineBreak):
            html.append("\n")
        else:
            raise TypeError("not a span: %r" % (span,))
    return "".join(html)


def _is_list_item(paragraph):
    spans = paragraph.spans
    return bool(spans) and isinstance(spans[0], Text) and spans[0].text.startswith(BULLET)


def _step_length(paragraph):
    """The length of the number that begins a numbered step ("1. "), or 0."""
    spans = paragraph.spans
    if not spans or not isinstance(spans[0], Text):
        return 0
    numbered = STEP.match(spans[0].text)
    return numbered.end() if numbered else 0


def _list_item(paragraph, ids, mark_length):
    first = Text(paragraph.spans[0].text[mark_length:])
    return "<li>%s</li>" % _spans([first] + list(paragraph.spans[1:]), ids)


def no_pictures(file):
    """The size function of a page without pictures."""
    return None


def _figure(picture, size):
    return '<figure><img src="%s" alt="%s" width="%d" height="%d"></figure>' % (
        escape(picture.file), escape(picture.alt), size[0], size[1])


def topic_body(paragraphs, ids, pictures=(), picture_size=no_pictures):
    """The blocks of one topic: paragraphs, lists of consecutive items or of
    consecutive numbered steps, preformatted samples, and the pictures that
    picture_size (a file name gives its width and height, or None) finds.
    The empty paragraphs that space the help file's text are left to the
    style sheet."""
    lines, items = [], []
    kind = [None, ""]  # the tag of the list under way, and its start attribute

    def end_list():
        if items:
            lines.append("<%s%s>\n%s\n</%s>" % (kind[0], kind[1], "\n".join(items), kind[0]))
            items.clear()

    def pictures_at(n):
        for picture in pictures:
            size = picture_size(picture.file) if picture.at == n else None
            if size:
                end_list()
                lines.append(_figure(picture, size))

    for n, paragraph in enumerate(paragraphs):
        pictures_at(n)
        step = _step_length(paragraph)
        if _is_list_item(paragraph) or step:
            wanted = "ol" if step else "ul"
            number = int(paragraph.spans[0].text[:step - 2]) if step else 0
            if kind[0] != wanted or number == 1:
                end_list()
            if not items:
                # Steps that go on after a sample keep their numbers.
                kind[:] = [wanted, ' start="%d"' % number if number > 1 else ""]
            items.append(_list_item(paragraph, ids, step or len(BULLET)))
            continue
        end_list()
        if not paragraph.spans:
            continue
        if paragraph.font == FONT_SAMPLE:
            # The parser drops a line end right after <pre>: one is put there so
            # that a sample starting with an empty line keeps it.
            lines.append("<pre>\n%s</pre>" % _spans(paragraph.spans, ids))
        else:
            lines.append("<p>%s</p>" % _spans(paragraph.spans, ids))
    pictures_at(len(paragraphs))
    end_list()
    return lines


def _browse(topics, n):
    """The previous and next links of topic n, as << and >> go in Windows
    Help; None for a page of one topic."""
    links = []
    if n > 0:
        before = topics[n - 1]
        links.append('<a href="#%s" rel="prev">&lt;&lt; %s</a>' %
                     (escape(before.context), _text(before.title)))
    if n + 1 < len(topics):
        after = topics[n + 1]
        links.append('<a href="#%s" rel="next">%s &gt;&gt;</a>' %
                     (escape(after.context), _text(after.title)))
    return '<nav class="browse">%s</nav>' % " ".join(links) if links else None


def build_page(source, lang="en", picture_size=no_pictures):
    """The whole page as text; the first topic, the contents, comes first.
    picture_size gives a picture's width and height from its file name, or
    None for one that is not there."""
    ids = {topic.context.lower(): topic.context for topic in source.topics}
    lines = [
        "<!DOCTYPE html>",
        '<html lang="%s">' % escape(lang),
        "<head>",
        '<meta charset="utf-8">',
        '<meta name="viewport" content="width=device-width, initial-scale=1">',
        "<title>%s</title>" % _text(source.caption),
        "<style>\n%s</style>" % STYLE,
        "</head>",
        "<body>",
        "<header><h1>%s</h1></header>" % _text(source.title),
        "<main>",
    ]
    for n, topic in enumerate(source.topics):
        lines.append('<section id="%s">' % escape(topic.context))
        lines.append("<h2>%s</h2>" % _text(topic.title))
        lines.extend(topic_body(topic.paragraphs, ids, topic.pictures, picture_size))
        browse = _browse(source.topics, n)
        if browse:
            lines.append(browse)
        lines.append("</section>")
    lines += ["</main>", "</body>", "</html>", ""]
    return "\n".join(lines)
