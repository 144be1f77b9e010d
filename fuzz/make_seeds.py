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


# The help-desk service's answers as its runtime writes them, one or more for each of the
# client's seven calls (the first byte), as plain HTTP, chunked and DIME.
HELP_DESK_SCHEMA = b"http://helpdesk.kelvo.example/schemas/soap/HelpDeskService"
HELP_DESK_SERVICE = b"http://helpdesk.kelvo.example/services/HelpDeskService"


def help_desk_envelope(body):
    return (b'<?xml version="1.0" encoding="UTF-8"?>\n<SOAP-ENV:Envelope '
            b'xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/" '
            b'xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
            b'xmlns:xHelpDeskServiceNS1="' + HELP_DESK_SERVICE + b'" '
            b'xmlns:xHelpDeskServiceNS2="' + HELP_DESK_SCHEMA + b'"><SOAP-ENV:Body>' + body +
            b"</SOAP-ENV:Body></SOAP-ENV:Envelope>")


def http_answer(content, content_type=b"text/xml; charset=utf-8", chunked=False):
    head = b"HTTP/1.1 200 OK\r\nServer: gSOAP/2.8\r\nContent-Type: " + content_type + b"\r\n"
    if chunked:
        chunks = b"".join(b"%x\r\n" % len(content[i:i + 64]) + content[i:i + 64] + b"\r\n"
                          for i in range(0, len(content), 64))
        return head + b"Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" + chunks + b"0\r\n\r\n"
    return head + b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(content) + content


def dime_record(first, last, tnf, record_type, record_id, data):
    def padded(field):
        return field + bytes(-len(field) % 4)
    flags = (1 << 3) | (0x04 if first else 0) | (0x02 if last else 0)
    return (struct.pack(">BBHHHI", flags, tnf << 4, 0, len(record_id), len(record_type), len(data))
            + padded(record_id) + padded(record_type) + padded(data))


def help_desk_element(name, inner=b"", attributes=b""):
    return b"<xHelpDeskServiceNS2:" + name + attributes + b">" + inner + b"</xHelpDeskServiceNS2:" + name + b">"


def help_desk_message(message_id, start_tag=b"xHelpDeskServiceNS2"):
    e = help_desk_element
    return e(b"message", b"<" + start_tag + b":id>" + message_id + b"</xHelpDeskServiceNS2:id>" +
             e(b"createts", b"2026-12-19") + e(b"type", b"FromKelvo") + e(b"text", b"text of " + message_id) +
             e(b"receivername") + b'<xHelpDeskServiceNS2:statesnapshot xsi:nil="true"/>' +
             e(b"owner", e(b"id", b"u1") + e(b"firstname", b"Eve") + e(b"lastname", b"Lee")))


def help_desk_answers():
    e = help_desk_element
    ok = b' AuthStatus="successful" ActionResult="ok"'

    def response(operation, inner, attributes=ok):
        return help_desk_envelope(e(operation + b"Response", e(operation + b"ResponseBODY", inner, attributes)))

    conversation = e(b"id", b"c7") + e(b"subject", b"GNSS") + e(b"createts", b"2026-12-19") + e(b"stage", b"open") + \
        e(b"communitysend", b"No") + e(b"communityreceive", b"No")
    messages = e(b"messages", help_desk_message(b"m1") + help_desk_message(b"m2") + help_desk_message(b"m1"))
    # The earlier fault: the start tag of the second message's id in the service's namespace, so the
    # parser drops the element and the message came without an id, as did the first and fourth.
    foreign = e(b"messages", b"".join(help_desk_message(i, b"xHelpDeskServiceNS1" if i == b"m1" else b"xHelpDeskServiceNS2")
                                      for i in (b"", b"m1", b"m2", b"", b"m3")))
    answers = {
        0: [response(b"GetConversationList", e(b"conversations", e(b"conversation", conversation) * 2)),
            response(b"GetConversationList", b"", b' AuthStatus="access_USCOREis_USCOREdenied" ActionResult="error"')],
        1: [response(b"GetConversation", e(b"conversation", conversation + messages)),
            response(b"GetConversation", e(b"conversation", conversation + foreign)),
            response(b"GetConversation", e(b"conversation", conversation), b' AuthStatus="invalid_USCOREmachine_USCOREid"')],
        2: [response(b"GetMessage", help_desk_message(b"m1"), ok + b' conversationid="c7"')],
        3: [response(b"CreateConversation", b"", ok + b' conversationid="c8" messageid="m9"')],
        4: [response(b"CreateMessage", b"", ok + b' messageid="m10"')],
        5: [response(b"DeleteMessage", b"", ok + b' conversationid="c7"'),
            response(b"DeleteMessage", b"", b' AuthStatus="successful" ActionResult="error"'),
            help_desk_envelope(b"<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                               b"<faultstring>no such message</faultstring></SOAP-ENV:Fault>")],
        6: [response(b"DeleteConversation", b"")],
    }
    seeds = []
    for call, bodies in answers.items():
        for body in bodies:
            seeds.append(bytes([call]) + http_answer(body))
            seeds.append(bytes([call]) + http_answer(body, chunked=True))
            seeds.append(bytes([call]) + body)
            dime = (dime_record(True, False, 2, b"http://schemas.xmlsoap.org/soap/envelope/", b"", body) +
                    dime_record(False, True, 1, b"*/*", b"8d1f0f3c-0000-4000-8000-000000000001", b"j" * 100))
            seeds.append(bytes([call]) + http_answer(dime, b"application/dime"))
    seeds.append(bytes([1]) + b"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n")
    return seeds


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
    write(folder, "HelpDeskAnswers", help_desk_answers())
    return 0


if __name__ == "__main__":
    sys.exit(main())
