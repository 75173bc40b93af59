#!/usr/bin/env python3
"""Checks the release zip: exactly the files a user needs, the help page's
pictures among them, each byte for byte the staged file the installer is
made from, and a program without symbols.

Usage: zip_contents.py ZIP STAGE_DIR VERSION_TEXT"""
import os
import re
import struct
import sys
import zipfile

FILES = ["QNZAR_10.HLP", "Quenzar_Help.html", "README.txt", "demo.qzr", "quenzar.exe"]


def page_pictures(page):
    """The picture files the help page names."""
    return re.findall(r'<img src="([^"]+)"', page.decode("utf-8"))


def coff_symbol_table(exe):
    """The PE file's COFF symbol table pointer and count (0, 0 when stripped)."""
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    if exe[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    return struct.unpack_from("<II", exe, pe + 4 + 8)


def main(zip_path, stage, version_text):
    failures = []
    with open(os.path.join(stage, "Quenzar_Help.html"), "rb") as page:
        pictures = page_pictures(page.read())
    expected = FILES + pictures
    with zipfile.ZipFile(zip_path) as archive:
        names = sorted(archive.namelist())
        if names != sorted(expected):
            failures.append(f"zip holds {names}, expected {sorted(expected)}")
        if "Quenzar_Help.html" in names and page_pictures(
                archive.read("Quenzar_Help.html")) != pictures:
            failures.append("the zip's help page names other pictures than the staged one")
        for name in expected:
            if name not in names:
                continue
            with open(os.path.join(stage, name), "rb") as staged:
                if archive.read(name) != staged.read():
                    failures.append(f"{name} in the zip differs from the staged file")
        if "quenzar.exe" in names:
            exe = archive.read("quenzar.exe")
            if coff_symbol_table(exe) != (0, 0):
                failures.append("quenzar.exe in the zip still has its symbols")
            if version_text.encode("utf-16-le") not in exe:
                failures.append("quenzar.exe in the zip lacks its version text")
        readme = archive.read("README.txt") if "README.txt" in names else b""
        if b"\n" in readme.replace(b"\r\n", b""):
            failures.append("README.txt has a line end other than CR LF")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
