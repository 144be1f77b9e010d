#!/usr/bin/python3
"""Writes the map-symbol font stand-in: a copy of the Material icon font whose character map
sends each symbol code of the table to the icon chosen for it.

usage: MakeWebdings.py <icon font> <icon style sheet> <symbol table> <output font>
"""
import os
import re
import sys

from fontTools.ttLib import TTFont

import asset_tables


def fail(text):
    asset_tables.fail("MakeWebdings", text)


def icon_codes(style_sheet):
    with open(style_sheet, encoding="utf-8") as sheet:
        text = sheet.read()
    pattern = re.compile(r'\.material-icons\.([a-z0-9_]+):before\s*\{\s*content:\s*"\\([0-9a-fA-F]+)"')
    return {name: int(code, 16) for name, code in pattern.findall(text)}


def read_table(path):
    rows = []
    for line_number, (code_text, icon) in asset_tables.read_rows("MakeWebdings", path, 2):
        try:
            code = int(code_text, 16)
        except ValueError:
            fail("%s:%d: '%s' is not a hex code" % (path, line_number, code_text))
        if not 0x20 <= code <= 0xffff:
            fail("%s:%d: code %X out of range" % (path, line_number, code))
        rows.append((line_number, code, icon))
    return rows


def main(argv):
    if len(argv) != 5:
        fail("usage: MakeWebdings.py <icon font> <icon style sheet> <symbol table> <output font>")
    font_path, sheet_path, table_path, output = argv[1:]
    codes = icon_codes(sheet_path)
    font = TTFont(font_path)
    source_map = font.getBestCmap()
    symbol_map = {}
    for line_number, code, icon in read_table(table_path):
        if icon not in codes or codes[icon] not in source_map:
            fail("%s:%d: the icon font has no glyph '%s'" % (table_path, line_number, icon))
        if code in symbol_map:
            fail("%s:%d: code %X twice" % (table_path, line_number, code))
        symbol_map[code] = source_map[codes[icon]]
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = {code: glyph for code, glyph in symbol_map.items() if code <= 0xffff or table.format >= 12}
    # Ligatures of icon names would turn letter runs into other icons in shaping renderers.
    if "GSUB" in font:
        del font["GSUB"]
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = "YQ Map Symbols"
        elif record.nameID == 6:
            record.string = "YQMapSymbols"
    temporary = output + ".tmp%d" % os.getpid()
    try:
        font.save(temporary)
        os.replace(temporary, output)
    finally:
        if os.path.exists(temporary):
            os.remove(temporary)


if __name__ == "__main__":
    main(sys.argv)
