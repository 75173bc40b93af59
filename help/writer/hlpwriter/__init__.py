"""Writes Windows Help 3.1 files (.HLP) that the Windows Help viewer opens.

Each module builds one piece of the file, so each can be checked alone:
numbers and hashes, B+ tree pages, the internal directory, |SYSTEM, |FONT,
the topic records and their blocks.
"""
