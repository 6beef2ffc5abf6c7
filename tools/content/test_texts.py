"""Runs the texts check on a small copy of the game's texts with one fault planted at a time."""

import contextlib
import io
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import texts  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ENGLISH = """<texts>
  <stock><element id="4"><name>Bony hand</name><sentence>It came away.</sentence></element></stock>
  <comments><comment name="brakuje">Missing.</comment><comment name="brakuje">Still missing.</comment></comments>
  <dialogs><screen id="1"><dialog name="rycerz">Awake.</dialog><cutscene name="start">Night.</cutscene></screen></dialogs>
  <extra><list name="rate"><comment name="now">Rate now</comment></list></extra>
</texts>"""


class TextsCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(os.path.join(ROOT, "assets", "fonts"), os.path.join(self.root, "assets", "fonts"))
        registry = os.path.join(self.root, texts.Fonts.REGISTRY)
        os.makedirs(os.path.dirname(registry))
        shutil.copy(os.path.join(ROOT, texts.Fonts.REGISTRY), registry)
        for folder in ("art/ui", "config/dialogs"):
            os.makedirs(os.path.join(self.root, "assets", folder))
        for movie in ("ui_panels.places.movie", "ui_bag.places.movie"):
            shutil.copy(os.path.join(ROOT, "assets", "art", "ui", movie),
                        os.path.join(self.root, "assets", "art", "ui", movie))
        for code in texts.LANGUAGES:
            self.write(code, self.doc(code))

    @staticmethod
    def doc(code, pattern=None, replacement=""):
        """The fixture in a language: each text marked with the code, then one change planted."""
        document = ENGLISH if code == "en" else re.sub(r">([^<>]+)<", rf">\1 ({code})<", ENGLISH)
        return re.sub(pattern, replacement, document) if pattern else document

    def write(self, code, document):
        with open(os.path.join(self.root, "assets", "config", "dialogs", code + ".xml"), "w",
                  encoding="utf-8") as f:
            f.write(document)

    def run_check(self, *flags):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = texts.main(["texts.py", self.root, *flags])
        return status, out.getvalue()

    def test_matching_documents_pass(self):
        status, out = self.run_check()
        self.assertEqual(status, 0, out)
        self.assertIn("0 errors, 0 warnings", out)

    def test_faults(self):
        cases = [
            # (language, pattern, replacement, fails, words the report must hold)
            ("de", r'<dialog name="rycerz">[^<]*</dialog>', "", False, "lacks dialogs/1/dialog/rycerz"),
            ("fr", r"(<comments>)", r'\1<comment name="brakuje">Trois</comment>', True,
             "comments/brakuje [2] is not in the English"),
            ("pl", r'<list name="rate">', '<list name="rat">', True, "extra/rat/now is not"),
            ("tr", r"Night\. \(tr\)", "Gece \u2603", True, "BookFont has no glyph for \u2603"),
            ("ru", r"Awake\. \(ru\)", "\u0416\u0434\u0443 \u2603", True, "CommentFontRU has no glyph for \u2603"),
            ("hu", r"</texts>", "<broken>", True, "not XML"),
            ("es", r"Still missing\. \(es\)", "Still missing.", False,
             "es.xml:3: warning: comments/brakuje [1] is still the English text"),
            ("it", r"Bony hand \(it\)", "Una mano molto ossuta e lunga", False, "its box is 158 x 40"),
        ]
        for code, pattern, replacement, fails, words in cases:
            with self.subTest(code=code, words=words):
                self.write(code, self.doc(code, pattern, replacement))
                status, out = self.run_check()
                self.assertEqual(status, 1 if fails else 0, out)
                self.assertIn(words, out)
                self.write(code, self.doc(code))

    def test_strict_makes_a_lacking_entry_fail(self):
        self.write("cs", self.doc("cs", r"<sentence>[^<]*</sentence>"))
        self.assertEqual(self.run_check()[0], 0)
        self.assertEqual(self.run_check("--strict")[0], 1)


if __name__ == "__main__":
    unittest.main()
