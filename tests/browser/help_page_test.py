"""The help page as a reader meets it: the built page in a real browser
(headless Chromium). Screenshots and the page's DOM go to the folder named by
QUENZAR_PAGE_SHOTS, for a person to look at.

Environment: QUENZAR_HELP_PAGE (the built page), QUENZAR_HELP_SOURCE (its
source), QUENZAR_PAGE_SHOTS (where the pictures go)."""

import base64
import os
import pathlib
import re
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from devtools import Browser  # noqa: E402

PAGE = os.environ.get("QUENZAR_HELP_PAGE", "")
SOURCE = os.environ.get("QUENZAR_HELP_SOURCE", "")
SHOTS = os.environ.get("QUENZAR_PAGE_SHOTS", tempfile.gettempdir())

# Every link of the page, with whether it lands on an element of the page.
LINKS = """[...document.querySelectorAll('a')].map(a => {
    const href = a.getAttribute('href') || '';
    return [href, href.startsWith('#') && document.getElementById(href.slice(1)) !== null];
})"""

# Everything that could make the page fetch something or run script.
FOREIGN = """[...document.querySelectorAll(
    'script, link, img, picture, iframe, frame, object, embed, video, audio, source, base,' +
    '[src], [srcset], [style*="url("], [background]')].map(e => e.outerHTML)"""

# Each section: its id, its heading, the ids its previous and next links go to.
SECTIONS = """[...document.querySelectorAll('main > section')].map(s => [
    s.id, s.querySelector('h2').textContent,
    (s.querySelector('a[rel=prev]') || {hash: ''}).hash.slice(1),
    (s.querySelector('a[rel=next]') || {hash: ''}).hash.slice(1)])"""


def source_topics():
    """(context, title) of every topic of the help source, in order."""
    with open(SOURCE, encoding="utf-8") as source:
        return re.findall(r"^@topic (\S+) (.+?)\s*$", source.read(), re.M)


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

    def test_fetches_nothing_and_runs_no_script(self):
        self.open(self.url)
        self.assertEqual(self.browser.evaluate(FOREIGN), [])
        self.assertEqual(self.browser.evaluate("performance.getEntriesByType('resource').length"),
                         0)
        self.assertEqual(self.browser.requested_urls(), [self.url])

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
