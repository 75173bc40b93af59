import unittest

from hlpwriter.context_hash import context_hash, is_valid_context


class ContextHash(unittest.TestCase):
    def test_known_values(self):
        cases = [("A", 17), ("AB", 749), ("contents", 0x25F4558A), ("idh_intro", 0xD29C04E8),
                 ("0", 10), ("1.9_", ((1 * 43 + 12) * 43 + 9) * 43 + 13)]
        for name, expected in cases:
            with self.subTest(name=name):
                self.assertEqual(context_hash(name) & 0xFFFFFFFF, expected)

    def test_hash_is_signed_and_ignores_case_and_other_characters(self):
        self.assertLess(context_hash("idh_intro"), 0)
        self.assertEqual(context_hash("CONTENTS"), context_hash("contents"))
        self.assertEqual(context_hash("con-tents!"), context_hash("contents"))

    def test_valid_context_strings(self):
        for name, valid in [("contents", True), ("idh_run.2", True), ("", False),
                            ("with blank", False), ("a-b", False)]:
            with self.subTest(name=name):
                self.assertEqual(is_valid_context(name), valid)


if __name__ == "__main__":
    unittest.main()
