"""The help page as a reader meets it: the built page in a real browser
(headless Chromium). Screenshots and the page's DOM go to the folder named by
QUENZAR_PAGE_SHOTS, for a person to look at.

Environment: QUENZAR_HELP_PAGE (the built page), QUENZAR_HELP_SOURCE (its
source), QUENZAR_PAGE_SHOTS (where the screenshots go),
QUENZAR_HELP_PICTURES_STATUS (the file where the build tells whether it
made the page's pictures of the program; empty when it did not try)."""

import base64
import os
import pathlib
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from devtools import Browser  # noqa: E402

PAGE = os.environ.get("QUENZAR_HELP_PAGE", "")
SOURCE = os.environ.get("QUENZAR_HELP_SOURCE", "")
SHOTS = os.environ.get("QUENZAR_PAGE_SHOTS", tempfile.gettempdir())
PICTURES_STATUS = os.environ.get("QUENZAR_HELP_PICTURES_STATUS", "")

# Every link of the page, with whether it lands on an element of the page.
LINKS = """[...document.querySelectorAll('a')].map(a => {
    const href = a.getAttribute('href') || '';
    return [href, href.startsWith('#') && document.getElementById(href.slice(1)) !== null];
})"""

# Everything that could make the page fetch something or run script, but
# its own pictures: a figure's image of a PNG file beside the page.
FOREIGN = """[...document.querySelectorAll(
    'script, link, img, picture, iframe, frame, object, embed, video, audio, source, base,' +
    '[src], [srcset], [style*="url("], [background]')]
    .filter(e => !(e.matches('figure > img:not([srcset])') &&
                   /^[A-Za-z0-9][A-Za-z0-9_.-]*[.]png$/.test(e.getAttribute('src'))))
    .map(e => e.outerHTML)"""

# Each picture of the page: its file, its text, whether it has loaded, its
# size in the file and on the screen, and the topic it stands in.
PICTURES = """[...document.querySelectorAll('img')].map(i => ({
    src: i.getAttribute('src'), alt: i.getAttribute('alt'), complete: i.complete,
    natural: [i.naturalWidth, i.naturalHeight],
    shown: (r => [r.width, r.height])(i.getBoundingClientRect()),
    topic: (i.closest('section') || {id: ''}).id}))"""

# Each section: its id, its heading, the ids its previous and next links go to.
SECTIONS = """[...document.querySelectorAll('main > section')].map(s => [
    s.id, s.querySelector('h2').textContent,
    (s.querySelector('a[rel=prev]') || {hash: ''}).hash.slice(1),
    (s.querySelector('a[rel=next]') || {hash: ''}).hash.slice(1)])"""


def source_topics():
    """(context, title) of every topic of the help source, in order."""
    with open(SOURCE, encoding="utf-8") as source:
        return re.findall(r"^@topic (\S+) (.+?)\s*$", source.read(), re.M)


def source_pictures():
    """(topic, file, text) of every picture the help source names, in order."""
    pictures, topic = [], ""
    with open(SOURCE, encoding="utf-8") as source:
        for line in source:
            if line.startswith("@topic "):
                topic = line.split()[1]
            elif line.startswith("@picture "):
                _, file, alt = line.split(" ", 2)
                pictures.append((topic, file, alt.strip()))
    return pictures


def pictures_status():
    """What the build said of the pictures ("made", "skipped: ...",
    "failed: ..."), or "" when it did not try."""
    if not PICTURES_STATUS:
        return ""
    with open(PICTURES_STATUS, encoding="utf-8") as status:
        return status.read().strip()


def shot(name):
    return os.path.join(SHOTS, name)


class HelpPageInBrowser(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(SHOTS, exist_ok=True)
        cls.url = pathlib.Path(PAGE).resolve().as_uri()
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    def open(self, url, width=1000, height=800):
        self.browser.set_window(width, height)
        self.browser.open("about:blank")
        self.browser.events.clear()
        self.browser.open(url)

    def test_opens_at_its_contents_with_every_topic_a_section(self):
        self.open(self.url)
        page = self.browser
        self.assertEqual(page.evaluate("document.documentElement.lang"), "en")
        self.assertEqual(page.evaluate("document.characterSet"), "UTF-8")
        self.assertEqual(page.evaluate("document.compatMode"), "CSS1Compat", "not HTML5 mode")
        topics = source_topics()
        sections = page.evaluate(SECTIONS)
        self.assertEqual([(s[0], s[1]) for s in sections], topics)
        ids = [context for context, _ in topics]
        self.assertEqual([s[2] for s in sections], [""] + ids[:-1], "previous links")
        self.assertEqual([s[3] for s in sections], ids[1:] + [""], "next links")
        # The contents come first, at the top of the window.
        self.assertEqual(ids[0], "contents")
        top = page.evaluate("document.getElementById('contents').getBoundingClientRect().top")
        self.assertLess(top, 200)
        page.screenshot(shot("contents.png"))
        with open(shot("page-dom.html"), "w", encoding="utf-8") as dom:
            dom.write(page.evaluate("document.documentElement.outerHTML"))

    def test_every_link_lands_on_a_topic_and_a_click_shows_it(self):
        self.open(self.url)
        links = self.browser.evaluate(LINKS)
        self.assertGreater(len(links), 0)
        self.assertEqual([href for href, lands in links if not lands], [])
        self.browser.evaluate("document.querySelector('a[href=\"#idh_run\"]').click()")
        self.assertEqual(self.browser.evaluate("location.hash"), "#idh_run")
        top = self.browser.evaluate(
            "Math.round(document.getElementById('idh_run').getBoundingClientRect().top)")
        self.assertEqual(top, 0, "the topic is not at the top of the window")

    def test_fetches_only_its_pictures_beside_it_and_runs_no_script(self):
        self.open(self.url)
        self.assertEqual(self.browser.evaluate(FOREIGN), [])
        pictures = [picture["src"] for picture in self.browser.evaluate(PICTURES)]
        beside = self.url[:self.url.rindex("/") + 1]
        requested = self.browser.requested_urls()
        self.assertEqual(requested[:1], [self.url])
        self.assertEqual(sorted(requested[1:]), sorted(beside + picture for picture in pictures))

    def test_shows_its_pictures_of_the_program_each_with_its_text(self):
        self.open(self.url)
        shown = self.browser.evaluate(PICTURES)
        named = {file: (topic, alt) for topic, file, alt in source_pictures()}
        self.assertGreater(len(named), 0, "the help source names no picture")
        for picture in shown:
            with self.subTest(picture["src"]):
                self.assertIn(picture["src"], named, "a picture the source does not name")
                self.assertEqual((picture["topic"], picture["alt"]), named[picture["src"]])
                self.assertGreaterEqual(len(picture["alt"].split()), 5, "a text that says little")
                self.assertTrue(picture["complete"], "not loaded")
                self.assertGreater(min(picture["natural"]), 0, "not shown: no natural size")
                self.assertGreater(min(picture["shown"]), 0, "no place on the page")
        # Where the build made them, every picture the source names is shown.
        status = pictures_status()
        if status and not status.startswith("skipped"):
            self.assertEqual(status, "made")
            self.assertEqual(sorted(picture["src"] for picture in shown), sorted(named))
        for picture in shown:
            self.browser.evaluate("document.querySelector('img[src=\"%s\"]')"
                                  ".scrollIntoView()" % picture["src"])
            self.browser.screenshot(shot("picture-" + picture["src"]))

    def test_every_picture_file_the_page_names_exists(self):
        with open(PAGE, encoding="utf-8") as page:
            names = re.findall(r'\bsrc="([^"]*)"', page.read())
        folder = os.path.dirname(os.path.abspath(PAGE))
        self.assertEqual([name for name in names
                          if not os.path.isfile(os.path.join(folder, name))], [])

    def test_a_copy_without_its_pictures_still_reads_whole(self):
        # The page alone, as a user may copy it: every topic is there, its
        # links land, each picture keeps its text, and a narrow window needs
        # no scrolling sideways.
        with tempfile.TemporaryDirectory() as directory:
            copy = pathlib.Path(directory, "Quenzar_Help.html")
            shutil.copyfile(PAGE, copy)
            self.open(copy.as_uri(), 360, 740)
            page = self.browser
            self.assertEqual([(s[0], s[1]) for s in page.evaluate(SECTIONS)], source_topics())
            self.assertEqual([href for href, lands in page.evaluate(LINKS) if not lands], [])
            for picture in page.evaluate(PICTURES):
                self.assertEqual(picture["natural"], [0, 0], picture["src"])
                self.assertTrue(picture["alt"], picture["src"])
            self.assertLessEqual(page.evaluate("document.documentElement.scrollWidth"), 360)
            page.screenshot(shot("without-pictures.png"))

    def test_a_page_with_a_picture_is_seen_fetching_it(self):
        # The same watch on a page that does fetch something sees it, so the
        # help page's empty list means what it says.
        with tempfile.TemporaryDirectory() as directory:
            other = pathlib.Path(directory, "other.html")
            other.write_text('<!DOCTYPE html><img src="picture.png">', encoding="utf-8")
            url = other.as_uri()
            self.open(url)
            self.assertEqual(self.browser.requested_urls(), [url, url[:-len("other.html")] +
                                                               "picture.png"])

    def test_opened_at_a_topic_shows_that_topic(self):
        self.open(self.url + "#idh_run")
        top = self.browser.evaluate(
            "Math.round(document.getElementById('idh_run').getBoundingClientRect().top)")
        self.assertEqual(top, 0)
        self.browser.screenshot(shot("topic.png"))

    def test_the_start_up_topic_is_numbered_steps_with_links_that_land(self):
        self.open(self.url + "#idh_startup_group")
        page = self.browser
        steps = page.evaluate("[...document.querySelectorAll('#idh_startup_group > ol > li')]"
                              ".map(li => li.textContent)")
        self.assertEqual(len(steps), 3, steps)
        self.assertTrue(steps[0].startswith("Open the list in Quenzar!"), steps[0])
        self.assertTrue(steps[1].startswith("Open the window menu"), steps[1])
        self.assertEqual(steps[2], 'Choose "Start this list at sign-in". '
                                   "A check mark now stands beside it.")
        text = page.evaluate("document.getElementById('idh_startup_group').innerText")
        for words in ("Settings > Apps > Startup", "StartupDelayInMSec", "Run as administrator",
                      "/nostartup"):
            self.assertIn(words, text)
        links = page.evaluate("[...document.querySelectorAll('#idh_startup_group a')].map(a => "
                              "[a.getAttribute('href'), !!document.getElementById("
                              "a.getAttribute('href').slice(1))])")
        self.assertIn(["#idh_command_line", True], links)
        self.assertEqual([href for href, lands in links if not lands], [])
        page.screenshot(shot("start-up.png"))

    def test_speaks_to_the_windows_user_only(self):
        self.open(self.url)
        text = self.browser.evaluate("document.body.innerText")
        for words in ("Wine", "WIN.INI"):
            self.assertNotIn(words, text)
        # The launch log's values in words, and the shell's Run verb.
        run = self.browser.evaluate("document.getElementById('idh_run').innerText")
        for words in ("33 or more: the entry started.", "2: the file was not found.",
                      "31: no program is registered", "Show the launch log"):
            self.assertIn(words, run)
        self.assertIn("choose Run", self.browser.evaluate(
            "document.getElementById('idh_shell').innerText"))

    def test_readable_on_a_narrow_window_and_on_a_large_screen(self):
        self.open(self.url, 360, 740)
        self.assertLessEqual(self.browser.evaluate("document.documentElement.scrollWidth"), 360,
                             "the page is wider than a narrow window")
        self.browser.screenshot(shot("narrow.png"))
        self.open(self.url, 1920, 1080)
        main = self.browser.evaluate(
            "(r => [r.left, r.width])(document.querySelector('main').getBoundingClientRect())")
        self.assertLessEqual(main[1], 900, "lines too long to read on a large screen")
        self.assertAlmostEqual(main[0], (1920 - main[1]) / 2, delta=2, msg="not centred")
        self.browser.screenshot(shot("wide.png"))

    def test_prints_without_the_browse_links(self):
        self.open(self.url)
        page = self.browser
        page.call("Emulation.setEmulatedMedia", media="print")
        try:
            shown = page.evaluate("[...document.querySelectorAll('nav')]"
                                  ".filter(n => getComputedStyle(n).display !== 'none').length")
            self.assertEqual(shown, 0, "browse links on paper")
            pdf = base64.b64decode(page.call("Page.printToPDF")["data"])
        finally:
            page.call("Emulation.setEmulatedMedia", media="")
        self.assertTrue(pdf.startswith(b"%PDF"))
        with open(shot("printed.pdf"), "wb") as output:
            output.write(pdf)


if __name__ == "__main__":
    unittest.main()
