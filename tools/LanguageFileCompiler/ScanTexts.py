#!/usr/bin/python3
"""Checks that every (context, text) pair a literal translation call asks for in the program's
sources is in the language tables, and lists the missing pairs.

usage: ScanTexts.py <source folder>... -- <table>...
"""
import os
import re
import sys

CALL = re.compile(r'\bTranslate(?:ToWString|Utf8)?\(\s*L?"((?:[^"\\]|\\.)*)"\s*,\s*L?"((?:[^"\\]|\\.)*)"\s*\)')
SOURCE_ENDINGS = (".cpp", ".h")


def unescape(text):
    return text.replace('\\"', '"').replace("\\\\", "\\")


def literal_pairs(folders):
    pairs = {}
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if d not in ("tests", "bench"))
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as source:
                    for match in CALL.finditer(source.read()):
                        pairs.setdefault((unescape(match.group(2)), unescape(match.group(1))), path)
    return pairs


def table_pairs(tables):
    pairs = set()
    for table in tables:
        with open(table, encoding="utf-8") as rows:
            for line in rows:
                line = line.rstrip("\r\n")
                if line and not line.startswith("#"):
                    fields = line.split("\t")
                    pairs.add((fields[0], fields[1].replace("\\n", "\n")))
    return pairs


def main(argv):
    if "--" not in argv:
        sys.stderr.write(__doc__)
        return 2
    split = argv.index("--")
    used = literal_pairs(argv[1:split])
    known = table_pairs(argv[split + 1:])
    missing = sorted(pair for pair in used if pair not in known)
    for context, text in missing:
        print("missing from the language tables: %s\t%s\t(%s)" % (context, text, used[(context, text)]))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
