"""Tests of translations/make_ts and translations/check_ts (run by CTest:
python3 -m unittest with this folder as the start directory)."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TRANSLATIONS = os.path.join(ROOT, "translations")
MAKE_TS = os.path.join(TRANSLATIONS, "make_ts")
CHECK_TS = os.path.join(TRANSLATIONS, "check_ts")
sys.path.insert(0, TRANSLATIONS)

import tslib  # noqa: E402


def run(*args):
    proc = subprocess.run([sys.executable] + list(args), capture_output=True, text=True)
    return proc.returncode, proc.stdout + proc.stderr


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def catalog_text(rows):
    return "".join("%s\t%s\t%s\n" % (c, tslib.escape(s), tslib.escape(t)) for c, s, t in rows)


REF_ROWS = [
    ("Application", "Name", "Name"),
    ("Application", "Please connect %s.", "Please connect %s."),
    ("Application", "%1 files were transferred successfully.\n%2\nLater.",
     "%1 files were transferred successfully.\n%2\nLater."),
    ("CDoneDlg", "OK", "OK"),
    ("CCommonSetting", "OK", "OK"),
]
GER_ROWS = [
    ("Application", "Name", "Name"),
    ("Application", "Please connect %s.", "Bitte schließen Sie %s an."),
    ("Application", "%1 files were transferred successfully.\n%2\nLater.",
     "Erfolgreich übertragene Dateien: %1.\n%2\nSpäter."),
    ("CDoneDlg", "OK", "OK"),
    ("CCommonSetting", "OK", "Einverstanden"),
]


class Workspace(unittest.TestCase):
    """A scratch catalog folder with ENU and GER and an output folder."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.cat = os.path.join(self.tmp.name, "catalog")
        self.out = os.path.join(self.tmp.name, "out")
        os.makedirs(self.cat)
        os.makedirs(self.out)
        write(os.path.join(self.cat, "ENU.tsv"), catalog_text(REF_ROWS))
        write(os.path.join(self.cat, "GER.tsv"), catalog_text(GER_ROWS))

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, *args):
        return run(MAKE_TS, "--catalog-dir", self.cat, "--out-dir", self.out,
                   "--lang", "ENU", "--lang", "GER", *args)


class CatalogTest(unittest.TestCase):
    def read_rows(self, text):
        with tempfile.NamedTemporaryFile("w", suffix=".tsv", delete=False, encoding="utf-8") as f:
            f.write(text)
        try:
            return tslib.read_catalog(f.name)
        finally:
            os.unlink(f.name)

    def test_escapes_round_trip(self):
        rows = [("Ctx", "a\nb\\c", "x\ny\\z"), ("Ctx", "back\\n-slash", "t")]
        self.assertEqual(self.read_rows(catalog_text(rows)), rows)

    def test_malformed_rows_are_rejected_with_their_line(self):
        # (text after two good lines, line that is reported)
        cases = {
            "two fields": ("Ctx\tsource\n", 3),
            "four fields": ("Ctx\ts\tt\textra\n", 3),
            "empty translation": ("Ctx\tsource\t\n", 3),
            "lost placeholder": ("Ctx\tConnect %s.\tVerbinden.\n", 3),
            "printf turned into arg": ("Ctx\tConnect %s.\tVerbinden %1.\n", 3),
            "conflicting duplicate": ("Ctx\tOK\tOK\nCtx\tOK\tJa\n", 4),
        }
        for name, (text, line) in cases.items():
            with self.subTest(name):
                with self.assertRaises(tslib.CatalogError) as err:
                    self.read_rows("Ctx\tfine\tgut\n\n" + text)
                self.assertIn(".tsv:%d:" % line, str(err.exception))

    def test_identical_duplicate_and_blank_lines_are_accepted(self):
        rows = self.read_rows("Ctx\tOK\tOK\n\nCtx\tOK\tOK\n")
        self.assertEqual(rows, [("Ctx", "OK", "OK")])

    def test_placeholders(self):
        self.assertEqual(tslib.placeholders("%1 of %2, %s and %d, 100%% and %L1"),
                         ["%1", "%1", "%2", "%d", "%s"])
        self.assertEqual(tslib.placeholders("50 % off"), [])
        self.assertEqual(tslib.accelerators("&About && more"), 1)


class GenerateTest(Workspace):
    def test_writes_ts_that_passes_the_check(self):
        code, out = self.make()
        self.assertEqual(code, 0, out)
        ger = os.path.join(self.out, "Ambrill_GER.ts")
        root = ET.parse(ger).getroot()
        self.assertEqual(root.get("language"), "de_DE")
        self.assertEqual(root.get("sourcelanguage"), "en_US")
        names = [c.findtext("name") for c in root.iter("context")]
        self.assertEqual(names, ["Application", "CDoneDlg", "CCommonSetting"])
        msgs = {(c.findtext("name"), m.findtext("source")): m.findtext("translation")
                for c in root.iter("context") for m in c.iter("message")}
        self.assertEqual(msgs[("Application", "%1 files were transferred successfully.\n%2\nLater.")],
                         "Erfolgreich übertragene Dateien: %1.\n%2\nSpäter.")
        code, out = run(CHECK_TS, self.out)
        self.assertEqual(code, 0, out)

    def test_reports_a_source_translated_differently_across_contexts(self):
        code, out = self.make()
        self.assertEqual(code, 0, out)
        self.assertIn("'OK' is 'OK' in CDoneDlg but 'Einverstanden' in CCommonSetting", out)

    def test_check_finds_stale_and_missing_files(self):
        self.assertEqual(self.make()[0], 0)
        self.assertEqual(self.make("--check")[0], 0)
        ger = os.path.join(self.out, "Ambrill_GER.ts")
        write(ger, read(ger).replace("Pfad", "Path").replace("Bitte", "Bitt"))
        code, out = self.make("--check")
        self.assertEqual(code, 1)
        self.assertIn("Ambrill_GER.ts: out of date", out)
        os.unlink(os.path.join(self.out, "Ambrill_ENU.ts"))
        code, out = self.make("--check")
        self.assertIn("Ambrill_ENU.ts: out of date", out)

    def test_catalog_out_of_step_with_the_reference_fails(self):
        write(os.path.join(self.cat, "GER.tsv"), catalog_text(GER_ROWS[:-1] + [("Other", "Extra", "Mehr")]))
        code, out = self.make()
        self.assertEqual(code, 1)
        self.assertIn("GER.tsv: no translation of 'OK' in context CCommonSetting", out)
        self.assertIn("GER.tsv: 'Extra' in context Other is not in ENU.tsv", out)
        self.assertFalse(os.path.exists(os.path.join(self.out, "Ambrill_GER.ts")))


TEMPLATE = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Application</name>
    <message>
        <location filename="../transfer/app/app.cpp" line="12"/>
        <source>Please connect %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
Later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never heard of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
    <message numerus="yes">
        <source>Name</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
"""


class MergeTest(Workspace):
    def setUp(self):
        super().setUp()
        self.template = os.path.join(self.tmp.name, "Ambrill_template.ts")
        write(self.template, TEMPLATE)

    def messages(self, code):
        root = ET.parse(os.path.join(self.out, "Ambrill_%s.ts" % code)).getroot()
        return root, {(c.findtext("name"), m.findtext("source")): m
                      for c in root.iter("context") for m in c.iter("message")}

    def test_fills_by_context_then_by_source_and_reports_the_rest(self):
        code, out = self.make("--template", self.template)
        self.assertEqual(code, 0, out)
        root, msgs = self.messages("GER")
        self.assertEqual(root.get("language"), "de_DE")
        tr = msgs[("Application", "Please connect %s.")].find("translation")
        self.assertEqual(tr.text, "Bitte schließen Sie %s an.")
        self.assertIsNone(tr.get("type"))
        loc = msgs[("Application", "Please connect %s.")].find("location")
        self.assertEqual(loc.get("filename"), "../transfer/app/app.cpp")
        multi = msgs[("Application", "%1 files were transferred successfully.\n%2\nLater.")]
        self.assertEqual(multi.findtext("translation"), "Erfolgreich übertragene Dateien: %1.\n%2\nSpäter.")
        # DoneDlgClass is not in the catalog: "OK" comes from its first context.
        self.assertEqual(msgs[("DoneDlgClass", "OK")].findtext("translation"), "OK")
        self.assertIn("by source only: [DoneDlgClass] 'OK' (2 languages)", out)
        unknown = msgs[("DoneDlgClass", "Never heard of")].find("translation")
        self.assertEqual(unknown.get("type"), "unfinished")
        self.assertIn("untranslated: [DoneDlgClass] 'Never heard of' in ENU GER", out)
        gone = msgs[("DoneDlgClass", "Gone")].find("translation")
        self.assertEqual((gone.get("type"), gone.text), ("vanished", "Weg"))
        forms = [f.text for f in msgs[("DoneDlgClass", "Name")].iter("numerusform")]
        self.assertEqual(forms, ["Name", "Name"])
        # The unknown message keeps the merged file from passing the check.
        code, out = run(CHECK_TS, os.path.join(self.out, "Ambrill_GER.ts"))
        self.assertEqual(code, 1)
        self.assertIn("'Never heard of': unfinished", out)

    def test_strict_fails_on_untranslated_and_complete_template_passes(self):
        self.assertEqual(self.make("--template", self.template, "--strict")[0], 2)
        write(self.template, TEMPLATE.replace("Never heard of", "OK", 1).replace(
            "<source>OK</source>", "<source>Name</source>", 1))
        code, out = self.make("--template", self.template, "--strict")
        self.assertEqual(code, 0, out)
        code, out = run(CHECK_TS, self.out)
        self.assertEqual(code, 0, out)

    def test_broken_template_is_an_error(self):
        write(self.template, "<TS><context>")
        code, out = self.make("--template", self.template)
        self.assertEqual(code, 1)
        self.assertIn("make_ts:", out)


def ts_doc(*messages):
    body = "".join("<message><source>%s</source>%s</message>" % m for m in messages)
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="de_DE">'
            "<context><name>Ctx</name>%s</context></TS>" % body)


class CheckTest(unittest.TestCase):
    def check(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "Ambrill_GER.ts")
            write(path, text)
            return run(CHECK_TS, path)

    def test_finds_each_kind_of_fault(self):
        cases = {
            "unfinished": ("Open", '<translation type="unfinished">Öffnen</translation>'),
            "empty translation": ("Open", "<translation></translation>"),
            "no translation": ("Open", ""),
            "placeholders %2 in the translation": ("File %1", "<translation>Datei %2</translation>"),
            "placeholders none in the translation": ("Connect %s.", "<translation>Verbinden.</translation>"),
            "placeholders %d in the translation": ("Connect %s.", "<translation>Verbinden %d.</translation>"),
            "more than one accelerator": ("&amp;About", "<translation>&amp;Über &amp;uns</translation>"),
        }
        for expected, message in cases.items():
            with self.subTest(expected):
                code, out = self.check(ts_doc(("Fine", "<translation>Gut</translation>"), message))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_accepts_sound_messages(self):
        code, out = self.check(ts_doc(
            ("%1 of %2 for %s", "<translation>%s: %2 von %1</translation>"),
            ("&amp;About", "<translation>Über</translation>"),
            ("Gone", '<translation type="vanished"></translation>'),
            ("Old", '<translation type="obsolete"></translation>'),
            ("100%% done", "<translation>100%% fertig</translation>"),
        ))
        self.assertEqual(code, 0, out)

    def test_language_must_match_the_file_name(self):
        code, out = self.check(ts_doc(("Fine", "<translation>Gut</translation>")).replace("de_DE", "de_AT"))
        self.assertEqual(code, 1)
        self.assertIn("language de_AT, expected de_DE", out)

    def test_numerus_forms_are_checked_one_by_one(self):
        code, out = self.check(ts_doc(
            ("%1 files", "<translation><numerusform>%1 Datei</numerusform><numerusform></numerusform></translation>")))
        self.assertEqual(code, 1)
        self.assertIn("empty translation", out)

    def test_unparsable_file_and_empty_folder_fail(self):
        code, out = self.check("<TS><context>")
        self.assertEqual(code, 1)
        self.assertIn("does not parse", out)
        with tempfile.TemporaryDirectory() as d:
            code, out = run(CHECK_TS, d)
        self.assertEqual(code, 1)
        self.assertIn("no .ts files found", out)


class ShippedCatalogTest(unittest.TestCase):
    """The catalogs in the repository."""

    @classmethod
    def setUpClass(cls):
        cls.catalogs = {code: tslib.read_catalog(tslib.catalog_path(code)) for code in tslib.LANGUAGES}

    def test_every_language_translates_the_same_messages(self):
        ref = [(c, s) for c, s, _ in self.catalogs["ENU"]]
        self.assertEqual(len(ref), len(set(ref)))
        for code, rows in self.catalogs.items():
            with self.subTest(code):
                self.assertEqual([(c, s) for c, s, _ in rows], ref)

    def test_english_is_the_source_text(self):
        for c, s, t in self.catalogs["ENU"]:
            self.assertEqual(s, t)

    def test_line_breaks_and_accelerators_are_kept(self):
        for code, rows in self.catalogs.items():
            for c, s, t in rows:
                with self.subTest(code=code, source=s):
                    self.assertEqual(s.count("\n"), t.count("\n"))
                    self.assertEqual(tslib.accelerators(s), tslib.accelerators(t))

    def test_texts_are_really_translated(self):
        # Names and the size unit stay; every language translates the sentences.
        names = {"Windows Mobile", "0 MB", "Ambrosk 1.0.0.6"}
        for code, rows in self.catalogs.items():
            if code == "ENU":
                continue
            with self.subTest(code):
                same = {s for c, s, t in rows if s == t and " " in s}
                self.assertLessEqual(same, names)


if __name__ == "__main__":
    unittest.main()
