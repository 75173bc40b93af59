"""Writes the help as one self-contained HTML page for a web browser.

It takes the same parsed help source as the .HLP writer: every topic becomes
a section, every link a link within the page, and the browse order of the
help file previous and next links.
"""
