"""Shared helpers of make_ts and check_ts: the catalog format, placeholders
and writing Qt Linguist .ts files. Standard library only."""

import os
import re
import xml.etree.ElementTree as ET

# Three-letter file code -> Qt locale name of the language attribute.
LANGUAGES = {
    "ARA": "ar_SA",
    "BRA": "pt_BR",
    "CHS": "zh_CN",
    "CHT": "zh_TW",
    "CSY": "cs_CZ",
    "ELL": "el_GR",
    "ENU": "en_US",
    "FIN": "fi_FI",
    "FRA": "fr_FR",
    "GER": "de_DE",
    "HRV": "hr_HR",
    "ITA": "it_IT",
    "JPN": "ja_JP",
    "NLD": "nl_NL",
    "POL": "pl_PL",
    "PTG": "pt_PT",
    "RUS": "ru_RU",
    "SKY": "sk_SK",
    "SVE": "sv_SE",
    "TUR": "tr_TR",
}

SOURCE_LANGUAGE = "en_US"
REFERENCE_CODE = "ENU"
APP_NAME = "Ambrill"

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOG_DIR = os.path.join(HERE, "catalog")

# Qt argument markers (%1, %L2) and printf conversions (%s, %d, %5.2f);
# "%%" is a literal percent sign and is matched only to be skipped.
_PLACEHOLDER = re.compile(
    r"%(%|L?[1-9][0-9]?|[-+ #0]*[0-9]*(?:\.[0-9]+)?(?:hh|h|ll|l|z)?[diuxXsfFeEgGcp])")


class CatalogError(Exception):
    pass


def placeholders(text):
    """The sorted list of placeholders of text ("%L1" counts as "%1")."""
    found = []
    for m in _PLACEHOLDER.finditer(text):
        token = m.group(1)
        if token == "%":
            continue
        found.append("%" + token.replace("L", "", 1) if token.startswith("L") else "%" + token)
    return sorted(found)


def accelerators(text):
    """Number of '&' accelerator marks ("&&" is a literal ampersand)."""
    return text.replace("&&", "").count("&")


def unescape(field):
    """Catalog field -> text: "\\n" is a line break, "\\\\" a backslash,
    "\\t" a tab; any other backslash stays as it is."""
    out = []
    i = 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            nxt = field[i + 1]
            if nxt in "n\\t":
                out.append({"n": "\n", "\\": "\\", "t": "\t"}[nxt])
                i += 2
                continue
        out.append(c)
        i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def read_catalog(path):
    """Rows (context, source, translation) of a catalog file, in file order.
    Raises CatalogError naming the file and line for malformed rows, empty
    fields, placeholder differences and conflicting duplicates."""
    rows = []
    seen = {}
    problems = []
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip():
                continue
            fields = line.split("\t")
            where = "%s:%d" % (os.path.basename(path), lineno)
            if len(fields) != 3:
                problems.append("%s: expected 3 tab-separated fields, found %d" % (where, len(fields)))
                continue
            context, source, translation = (unescape(x) for x in fields)
            if not context or not source:
                problems.append("%s: empty context or source" % where)
                continue
            if not translation:
                problems.append("%s: empty translation of %r" % (where, source))
                continue
            if placeholders(source) != placeholders(translation):
                problems.append("%s: placeholders differ in %r: %s vs %s" % (
                    where, source, placeholders(source), placeholders(translation)))
            key = (context, source)
            if key in seen:
                if seen[key] != translation:
                    problems.append("%s: %r in context %s already has another translation" % (
                        where, source, context))
                continue
            seen[key] = translation
            rows.append((context, source, translation))
    if problems:
        raise CatalogError("\n".join(problems))
    return rows


def write_catalog(path, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for context, source, translation in rows:
            f.write("%s\t%s\t%s\n" % (escape(context), escape(source), escape(translation)))


def catalog_path(code, catalog_dir=CATALOG_DIR):
    return os.path.join(catalog_dir, code + ".tsv")


def ts_name(code):
    return "%s_%s.ts" % (APP_NAME, code)


def _xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def ts_from_rows(rows, language):
    """The .ts document (text) of catalog rows: contexts in order of first
    appearance, messages in row order."""
    contexts = {}
    for context, source, translation in rows:
        contexts.setdefault(context, []).append((source, translation))
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           "<!DOCTYPE TS>\n",
           '<TS version="2.1" language="%s" sourcelanguage="%s">\n' % (language, SOURCE_LANGUAGE)]
    for context, messages in contexts.items():
        out.append("<context>\n")
        out.append("    <name>%s</name>\n" % _xml_text(context))
        for source, translation in messages:
            out.append("    <message>\n")
            out.append("        <source>%s</source>\n" % _xml_text(source))
            out.append("        <translation>%s</translation>\n" % _xml_text(translation))
            out.append("    </message>\n")
        out.append("</context>\n")
    out.append("</TS>\n")
    return "".join(out)


def serialize_tree(root):
    """Text of a parsed .ts tree laid out as lupdate writes it: declaration,
    doctype, contexts at the margin, their contents indented."""
    root.text = "\n"
    for child in root:
        ET.indent(child, space="    ", level=0)
        child.tail = "\n"
    body = ET.tostring(root, encoding="unicode")
    # lupdate's forms: <location .../> and an empty <translation></translation>.
    body = re.sub(r"<translation([^>]*?) />", r"<translation\1></translation>", body)
    body = re.sub(r"(<[^>]*?) />", r"\1/>", body)
    return '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n"


INACTIVE_TYPES = ("obsolete", "vanished")


def message_parts(message):
    """(source, translation element or None, is active) of a <message>."""
    source = message.findtext("source") or ""
    tr = message.find("translation")
    active = tr is None or tr.get("type") not in INACTIVE_TYPES
    return source, tr, active


def translation_texts(tr):
    """The translated texts of a <translation>: its numerus forms when it has
    any, else its own text."""
    forms = tr.findall("numerusform")
    if forms:
        return [f.text or "" for f in forms]
    return [tr.text or ""]
