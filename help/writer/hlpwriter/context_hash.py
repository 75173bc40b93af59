"""The hash that |CONTEXT and jump hotspots use to name a topic."""


def _char_value(ch):
    """The value a character adds to the hash, or None when it is skipped."""
    if "1" <= ch <= "9":
        return ord(ch) - ord("0")
    if ch == "0":
        return 10
    if ch == ".":
        return 12
    if ch == "_":
        return 13
    if "A" <= ch <= "Z":
        return ord(ch) - ord("A") + 17
    if "a" <= ch <= "z":
        return ord(ch) - ord("a") + 17
    return None


def is_valid_context(name):
    """A context string made only of characters the hash counts."""
    return bool(name) and all(_char_value(ch) is not None for ch in name)


def context_hash(name):
    """h = h*43 + v (mod 2**32) over the name, as a signed 32-bit value."""
    h = 0
    for ch in name:
        v = _char_value(ch)
        if v is not None:
            h = (h * 43 + v) & 0xFFFFFFFF
    return h - 0x100000000 if h & 0x80000000 else h
