#!/usr/bin/python3
"""The scan over a small source tree: texts reach the tables through wrappers, constants and
choices, and a wrapper counts only where its header is seen."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import ScanTexts  # noqa: E402

FIXTURE = os.path.join(HERE, "fixture")


class ScanTextsTest(unittest.TestCase):
    def test_texts_through_wrappers_are_checked_against_the_tables(self):
        used = ScanTexts.used_pairs([FIXTURE])
        known = ScanTexts.table_pairs([os.path.join(FIXTURE, "texts.tsv")])
        missing = {pair for pair in used if pair not in known}
        self.assertEqual(missing, {
            ("Fixture", "\n\nSure?"),         # a literal inside a wrapper's own body
            ("Fixture", "Joined literals"),   # adjacent literals are one text
            ("Fixture", "Shared text"),       # a constant defined in another file
            ("Fixture", "a:one"),             # each branch of a choice, colons and all
            ("Fixture", "b:two"),
            ("Fixture", "c"),
            ("Fixture", "Row failed"),        # a local template passing its parameter on
        })
        self.assertIn(("Fixture", "Local constant"), used)
        self.assertIn(("Other", "Direct"), used)
        texts = {text for _, text in used}
        for unseen in ("Not in scope", "Not a wrapper", "In a comment", ""):
            self.assertNotIn(unseen, texts)

    def test_a_missing_row_fails_the_scan(self):
        table = os.path.join(FIXTURE, "texts.tsv")
        self.assertEqual(ScanTexts.main(["ScanTexts.py", FIXTURE, "--", table]), 1)


if __name__ == "__main__":
    unittest.main()
