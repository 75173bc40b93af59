#!/usr/bin/env python3
"""Checks the release zip: exactly the files a user needs, each byte for byte
the staged file the installer is made from, and a program without symbols.

Usage: zip_contents.py ZIP STAGE_DIR VERSION_TEXT"""
import os
import struct
import sys
import zipfile

EXPECTED = ["QNZAR_10.HLP", "Quenzar_Help.html", "README.txt", "demo.qzr", "quenzar.exe"]


def coff_symbol_table(exe):
    """The PE file's COFF symbol table pointer and count (0, 0 when stripped)."""
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    if exe[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    return struct.unpack_from("<II", exe, pe + 4 + 8)


def main(zip_path, stage, version_text):
    failures = []
    with zipfile.ZipFile(zip_path) as archive:
        names = sorted(archive.namelist())
        if names != sorted(EXPECTED):
            failures.append(f"zip holds {names}, expected {sorted(EXPECTED)}")
        for name in EXPECTED:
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
