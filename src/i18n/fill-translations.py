#!/usr/bin/env python3
"""Bring the translation catalogues up to date and fill them from a dictionary.

For every src/i18n/roteirizacao_<lang>.ts this runs lupdate the same way
check-catalogues.sh does (in place), then fills each unfinished entry whose
Portuguese source text is a key of translations.json (kept beside this script):

    { "<exact source text>": { "es": "...", "en": "..." }, ... }

Only the <translation type="unfinished">...</translation> element of a filled
message is rewritten (as <translation>...</translation>, escaped the way
lupdate escapes), so a later lupdate run leaves the file byte for byte as it is.
Source texts that could not be filled are printed, one JSON string a line.

Usage: fill-translations.py [--lupdate PATH] [--src DIR] [--dictionary FILE]
                            [--missing-json FILE]
Exit status: 0 when every entry is translated, 1 when some are still missing,
2 on errors (lupdate failed, bad dictionary).
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_LUPDATE = "/usr/lib/qt6/bin/lupdate"

MESSAGE_RE = re.compile(r"<message\b[^>]*>.*?</message>", re.S)
SOURCE_RE = re.compile(r"<source>(.*?)</source>", re.S)
UNFINISHED_RE = re.compile(
    r'<translation type="unfinished"(?:/>|>(.*?)</translation>)', re.S)
ENTITY_RE = re.compile(
    r'&(quot|apos|amp|lt|gt|#x[0-9A-Fa-f]+|#[0-9]+);|<byte value="x?([0-9A-Fa-f]+)"/>')
PLACEHOLDER_RE = re.compile(r"%(?:L?[1-9][0-9]?|n)")

NAMED = {"quot": '"', "apos": "'", "amp": "&", "lt": "<", "gt": ">"}


def unescape(text):
    """Text of a <source> element as lupdate wrote it -> the C++ string."""
    def repl(m):
        if m.group(1) is not None:
            name = m.group(1)
            if name in NAMED:
                return NAMED[name]
            if name.startswith("#x"):
                return chr(int(name[2:], 16))
            return chr(int(name[1:]))
        return chr(int(m.group(2), 16))
    return ENTITY_RE.sub(repl, text)


def escape(text):
    """Escape a translation exactly as lupdate's TS writer does."""
    out = []
    for ch in text:
        c = ord(ch)
        if ch == '"':
            out.append("&quot;")
        elif ch == "&":
            out.append("&amp;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == "'":
            out.append("&apos;")
        elif (c < 0x20 or (c > 0x7F and ch.isspace())) and ch not in "\n\t":
            if c <= 0x20:
                out.append('<byte value="x%x"/>' % c)
            else:
                out.append("&#x%x;" % c)
        else:
            out.append(ch)
    return "".join(out)


def run_lupdate(lupdate, src, ts):
    proc = subprocess.run(
        [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", src, src, "-ts", ts],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if proc.returncode != 0:
        sys.stderr.write(proc.stdout)
        raise SystemExit("lupdate failed on %s" % ts)


def placeholders(text):
    return sorted(PLACEHOLDER_RE.findall(text))


def fill(path, lang, dictionary):
    """Fill unfinished entries of one catalogue; return the sources left."""
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
    missing = []
    warnings = []

    def fill_message(m):
        block = m.group(0)
        um = UNFINISHED_RE.search(block)
        if not um:
            return block
        sm = SOURCE_RE.search(block)
        source = unescape(sm.group(1)) if sm else ""
        if "<numerusform" in (um.group(1) or ""):
            missing.append(source)  # plural forms are not handled here
            return block
        entry = dictionary.get(source)
        translation = entry.get(lang) if isinstance(entry, dict) else None
        if not translation:
            missing.append(source)
            return block
        if placeholders(translation) != placeholders(source):
            warnings.append("%s: placeholders differ for %s" % (lang, json.dumps(source, ensure_ascii=False)))
        new = "<translation>%s</translation>" % escape(translation)
        return block[:um.start()] + new + block[um.end():]

    result = MESSAGE_RE.sub(fill_message, data)
    if result != data:
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(result)
    for w in warnings:
        print("warning: " + w, file=sys.stderr)
    return missing


def stable(lupdate, src, ts):
    """True when a fresh lupdate run leaves the catalogue unchanged."""
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        run_lupdate(lupdate, src, copy)
        with open(ts, "rb") as a, open(copy, "rb") as b:
            return a.read() == b.read()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--lupdate", default=os.environ.get("LUPDATE", DEFAULT_LUPDATE))
    ap.add_argument("--src", default=os.path.dirname(HERE),
                    help="source folder scanned by lupdate (default: the src folder above this script)")
    ap.add_argument("--dictionary", default=os.path.join(HERE, "translations.json"))
    ap.add_argument("--missing-json", metavar="FILE",
                    help="also write the sources still missing as a JSON skeleton to FILE")
    args = ap.parse_args()

    try:
        with open(args.dictionary, encoding="utf-8") as f:
            dictionary = json.load(f)
    except (OSError, ValueError) as e:
        print("cannot read %s: %s" % (args.dictionary, e), file=sys.stderr)
        return 2

    i18n = os.path.join(args.src, "i18n")
    catalogues = sorted(n for n in os.listdir(i18n)
                        if re.fullmatch(r"roteirizacao_[A-Za-z_]+\.ts", n))
    missing = {}
    for name in catalogues:
        lang = name[len("roteirizacao_"):-len(".ts")]
        path = os.path.join(i18n, name)
        run_lupdate(args.lupdate, args.src, path)
        left = fill(path, lang, dictionary)
        filled_note = "%d still missing" % len(left) if left else "complete"
        print("%s: %s" % (name, filled_note))
        if not stable(args.lupdate, args.src, path):
            print("warning: %s changes again under lupdate" % name, file=sys.stderr)
        for source in left:
            missing.setdefault(source, []).append(lang)

    if missing:
        print("Not translated (source text, languages):")
        for source, langs in missing.items():
            print("  %s  [%s]" % (json.dumps(source, ensure_ascii=False), ", ".join(langs)))
    if args.missing_json:
        skeleton = {s: {lang: "" for lang in ("es", "en")} for s in missing}
        with open(args.missing_json, "w", encoding="utf-8") as f:
            json.dump(skeleton, f, ensure_ascii=False, indent=2)
            f.write("\n")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
