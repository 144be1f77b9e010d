#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target from the tests' own fixtures.

    make_seeds.py <source tree> <seed folder>

Seeds are the texts the unit tests already feed the readers (NMEA sentences, INI files, port
addresses and message lists, display templates), taken from the test sources by their string
literals, so a new test case becomes a seed at the next build. The folder gets one subfolder per
target and one file per seed; nothing here is kept in the sources.
"""
import codecs
import warnings
import hashlib
import os
import re
import struct
import sys

LITERAL = re.compile(r'L?"((?:[^"\\\n]|\\.)*)"')


def literals(top, *paths):
    """The string literals of the files, with their C escapes undone, as bytes."""
    found = []
    for path in paths:
        with open(os.path.join(top, path), encoding="utf-8") as source:
            text = source.read()
        for match in LITERAL.finditer(text):
            body = match.group(1)
            try:
                raw = codecs.escape_decode(body.encode("utf-8"))[0]
            except ValueError:
                continue
            found.append(raw)
    return found


def write(folder, target, seeds):
    out = os.path.join(folder, target)
    os.makedirs(out, exist_ok=True)
    for seed in seeds:
        name = hashlib.sha1(seed).hexdigest()[:16]
        with open(os.path.join(out, name), "wb") as seed_file:
            seed_file.write(seed)


def main():
    # Literals with \u escapes are kept as written; the decoder only warns about them.
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    top, folder = sys.argv[1], sys.argv[2]

    nmea = [s for s in literals(top, "src/ReceiverData/tests/ReceiverSupport/NmeaFixtures.h",
                                "src/ReceiverData/tests/ReceiverSupport/Fixtures.h",
                                "src/ReceiverData/tests/Epochs/NmeaDecodersTest.cpp")
            if s.startswith(b"$")]
    write(folder, "NmeaSentences", nmea)

    ini = [s for s in literals(top, "Common/Utils/tests/Ini/IniFileTest.cpp",
                               "Common/Settings/tests/SettingDatabaseTest.cpp")
           if b"=" in s or b"[" in s]
    write(folder, "IniRoundTrip", ini)
    settings = [s for s in literals(top, "Common/Settings/tests/SettingDatabaseTest.cpp",
                                    "Common/Settings/tests/SettingsTestKit.cpp",
                                    "Common/Settings/tests/CatalogueEndToEndTest.cpp")
                if b"=" in s or b"[" in s]
    write(folder, "SettingsFiles", settings + [b"[GROUP]\nCUR_GROUP=F1\n[Common]\nStng/A=1\n[F1]\nStng/B=x\n"])

    addresses = [s for s in literals(top, "Common/Utils/tests/Ports/PortAddressTest.cpp") if b":" in s]
    lists = [s for s in literals(top, "Common/Utils/tests/Receiver/MessageListTest.cpp") if b":" in s]
    # The first byte chooses the message list's data format.
    write(folder, "PortAddressesAndMessageLists",
          [bytes([2]) + s for s in addresses + lists] + [bytes([3]) + s for s in lists])

    templates = [s for s in literals(top, "Common/Coordinates/tests/GeoAngleTest.cpp",
                                     "Common/Coordinates/CoordinateFormats.cpp") if b"%" in s]
    values = [47.123456, -37.512345, 180.0, 0.0, 359.99999999]
    # A value (eight bytes), a digit count (one byte), then the template.
    write(folder, "AngleTexts",
          [struct.pack("<d", v) + bytes([c]) + t for v in values for c in (3, 5) for t in templates])
    # The first byte chooses the formatter (GeoAngle, number format, any template).
    write(folder, "FormatTemplates", [bytes([case]) + t for case in (0, 1, 2) for t in templates])
    scripts = [s for s in literals(top, "PelmorLib/tests/ScriptReaderTests.cpp",
                                   "PelmorLib/tests/ScriptWriterTests.cpp") if b"<" in s]
    write(folder, "PelmorScripts", scripts)

    # The stream parsers: the first byte chooses the detectors (0: all; 1, 2, 4, 8, 16: one alone),
    # the second the chunk length.
    streams = nmea + [b"RE002ok", b"RE005%1%ok", b"$GPGGA,\r\nzzRE002ok\r\n"]
    write(folder, "ChunkedStreams",
          [bytes([mask, cut]) + s for mask in (0, 1, 2, 4, 8, 16) for cut in (0, 6, 63) for s in streams])

    # Command texts: the first byte chooses the parser (even) or the replacement (odd).
    commands = [s for s in literals(top, "Telvarin/tests/CommandSyntaxTests.cpp") if b"(" in s or b"." in s]
    write(folder, "CommandTexts", [b"\x00" + s for s in commands] + [b"\x01a\\\"b\x01\\\"\x01\""])
    # Total-station lines: the parsing tests' own lines, each ended as the instrument ends it.
    station = [s if s.endswith(b"\r\n") else s + b"\r\n"
               for s in literals(top, "Common/ScreenModel/Instruments/tests/InstrumentParsingTest.cpp")
               if s.count(b",") >= 2]
    write(folder, "TotalStationLines", station + [b"P1,1,2,3,CODE\r\nP2,4,5,6,\r\n\x1a"])

    # Requests as the tests write them: twelve lines, ids the tests ask for.
    ids = [s for s in literals(top, "Pelmor/tests/ListToolTests.cpp", "Pelmor/tests/RequestFileTests.cpp")
           if s.startswith(b"CS")] or [b"CSG_WGS_84"]
    fields = [b"CoordinateSystemDB.db3", ids[0], b"", b"", b"", b"", ids[-1], b"", b"", b"", b"", b"en-US"]
    requests = [b"\n".join(fields) + b"\n", b"\r\n".join(fields), b"\xef\xbb\xbf" + b"\n".join(fields),
                b"\n".join(fields[:11]), b"\n".join([b"x" * 1024] + fields[1:])]
    write(folder, "PelmorRequests", requests)

    # The grid readers: the first byte chooses the reader; the rest is the file. The NTv2 grid of
    # the tests' reference data is the one real file among the seeds when it is installed.
    grids = []
    reference = "/usr/share/proj/BETA2007.gsb"
    if os.path.isfile(reference):
        with open(reference, "rb") as grid:
            grids.append(grid.read())
    grids += [b"GEOID100" + bytes(68), b"DGMDL101" + bytes(68), b"WQGEO" + bytes(40), b"NUM_OREC" + bytes(8)]
    write(folder, "GridFiles", [bytes([reader]) + g for reader in range(10) for g in grids])
    # The map files: the store's own new files with no patch and with a patch in the header, a
    # page and the last bytes (first byte: 2 map file, 3 general file), and a few bare heads.
    def patch(offset, data):
        return struct.pack("<I", offset)[:3] + bytes([len(data)]) + data
    damages = [b"", patch(18, b"\x07"), patch(4096 + 8, b"\xff" * 16), patch(2 * 4096, bytes(64)),
               patch(0xffffff, b"\x00\x01"), patch(4096 * 3 + 100, b"garbage" * 30)]
    heads = [b"", b"SQLite format 3\x00", b"SQLite format 3\x00" + bytes(84), b"not a database"]
    write(folder, "MapFiles", [bytes([case]) + d for case in (2, 3) for d in damages]
          + [bytes([case]) + h for case in (0, 1) for h in heads])
    # Model files: a point, a polyline, and a solid of one triangle with its volume, laid out as
    # the writer lays them (tag, little-endian counts and floats, newline).
    def floats(*values):
        return b"".join(struct.pack("<f", v) for v in values)
    head = b"S" + struct.pack("<ii", 1, 0) + b"\n"
    point = b"p\nv" + struct.pack("<i", 1) + floats(0, 0, 0) + b"\n"
    line = b"P\nv" + struct.pack("<i", 2) + floats(0, 0, 0, 1, 2, 3) + b"\n"
    solid = (b"b" + struct.pack("<ii", 0, 1) + b"\n" + b"o" + struct.pack("<d", 2.0) + b"\n"
             + b"f" + struct.pack("<ii", 3, 1) + floats(0, 0, 0, 1, 0, 0, 0, 1, 0)
             + struct.pack("<HHH", 0, 1, 2) + b"\n")
    write(folder, "SurfaceFiles", [b"", head + point, head + line, head + solid,
                                   b"S" + struct.pack("<ii", 3, 0) + b"\n" + point + line + solid])
    return 0


if __name__ == "__main__":
    sys.exit(main())
