"""Tests of translations/check_sources: lupdate over a small source tree,
filled from scratch catalogs, must find every text under the context the
program looks it up in."""

import importlib.machinery
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK_SOURCES = os.path.join(ROOT, "translations", "check_sources")


def load_module():
    loader = importlib.machinery.SourceFileLoader("check_sources", CHECK_SOURCES)
    spec = importlib.util.spec_from_loader("check_sources", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


HELPER_FILE = '''#include <QCoreApplication>
namespace {
QString Tr(const char* text) { return QCoreApplication::translate("PageClass", text); }
}
void Page::Retranslate() {
  label->setText(Tr("Free space"));
  other->setText(QCoreApplication::translate("CPage", "Used space"));
}
'''


class RewriteTest(unittest.TestCase):
    def setUp(self):
        self.module = load_module()

    def test_calls_of_the_file_helper_are_spelled_out(self):
        text = self.module.rewrite(HELPER_FILE)
        self.assertIn('setText(QCoreApplication::translate("PageClass", "Free space"))', text)
        self.assertNotIn("QString Tr(", text)

    def test_other_calls_and_files_without_helper_stay(self):
        cases = {
            "member call": 'x.Tr("a"); p->Tr("b"); Other::Tr("c");',
            "no helper": 'label->setText(Tr("Free space"));',
            "longer name": 'QString Tr(const char* text) { return QCoreApplication::translate("C", text); }\nMyTr("a");',
        }
        for name, text in cases.items():
            with self.subTest(name):
                out = self.module.rewrite(text)
                self.assertNotIn('translate("PageClass", "', out)
                if name != "longer name":
                    self.assertEqual(out, text)
                else:
                    self.assertIn('MyTr("a")', out)


@unittest.skipUnless(shutil.which("lupdate"), "lupdate is not installed")
class CheckSourcesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.cat = os.path.join(self.tmp.name, "catalog")
        write(os.path.join(self.src, "page", "page.cpp"), HELPER_FILE)

    def tearDown(self):
        self.tmp.cleanup()

    def check(self, rows):
        for code, translation in (("ENU", None), ("GER", "x")):
            write(os.path.join(self.cat, code + ".tsv"),
                  "".join("%s\t%s\t%s\n" % (c, s, s if translation is None else t) for c, s, t in rows))
        proc = subprocess.run([sys.executable, CHECK_SOURCES, "--sources", self.src, "--catalog-dir", self.cat,
                               "--lang", "ENU", "--lang", "GER"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        return proc.returncode, proc.stdout

    def test_runtime_contexts_complete(self):
        code, out = self.check([("PageClass", "Free space", "Freier Speicher"),
                                ("CPage", "Used space", "Belegter Speicher")])
        self.assertEqual(code, 0, out)

    def test_missing_or_misplaced_message_fails(self):
        cases = {
            # the helper's text only under the class: the program looks it up under PageClass
            "other context only": [("CPage", "Free space", "Freier Speicher"),
                                   ("CPage", "Used space", "Belegter Speicher")],
            "text missing": [("PageClass", "Free space", "Freier Speicher")],
        }
        for name, rows in cases.items():
            with self.subTest(name):
                code, out = self.check(rows)
                self.assertEqual(code, 2, out)
                self.assertIn("untranslated:", out)


if __name__ == "__main__":
    unittest.main()
