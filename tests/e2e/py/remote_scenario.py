#!/usr/bin/python3
"""An automation service of its own against the running YQ: Python's protobuf runtime with the
modules generated from the schemas, no code of the program. It listens on a loopback port, takes
the device's dial, checks the announced name, asks for the command list and a screenshot, and
checks the picture and its base64 text against Python's own encoder.

Usage: remote_scenario.py DEVICE_NAME
Prints "PORT <n>" when it listens, then "OK" or "FAIL <reason>".
"""
import base64
import os
import socket
import struct
import sys

from kelvo.protobuf import common_types_pb2 as common
from kelvo.protobuf import gis_types_pb2 as gis  # noqa: F401  (registers the map messages)
from kelvo.protobuf import service_types_pb2 as service
from kelvo.protobuf import yq_test_services_pb2 as yq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from service_link import Fail, accept_upgraded, call, read_announcement, reply  # noqa: E402

# The program may start slowly in a sanitizer build; every later wait is short.
DIAL_WAIT_S = 120.0
WAIT_S = 30.0


class Session:
    """Calls the test service's "Execute" and answers the device's own calls meanwhile."""

    def __init__(self, link):
        self._link = link
        self._seq = 0

    def execute(self, text):
        self._seq += 1
        call(self._link, "Execute", self._seq, common.StringType(body=text))
        while True:
            answer = self._link.read_call()
            if answer.type == service.CallFrame.CALL:
                reply(self._link, answer.seqId, common.VoidType())
                continue
            if answer.seqId != self._seq or answer.type != service.CallFrame.REPLY:
                raise Fail("answer %r to %r" % (answer, text))
            result = yq.TestCommandResultType()
            result.ParseFromString(answer.body)
            return result


def expected_base64(data):
    """The device's base64: MIME lines joined by CR LF, no line end after a short last line."""
    text = base64.encodebytes(data).replace(b"\n", b"\r\n")
    return text if len(data) % 57 == 0 else text[:-2]


def converse(link, device_name):
    read_announcement(link, device_name)
    session = Session(link)

    listing = session.execute("?")
    lines = listing.result.split("\r\n")
    if listing.error_code != 0 or len(lines) != 14 or lines[0] != "? - displays this commands list":
        raise Fail("? answered %r" % listing)

    shot = session.execute("TakeScreenshot")
    if shot.error_code != 0:
        raise Fail("TakeScreenshot answered %r" % shot.result[:200])
    png = base64.b64decode(shot.result.replace("\r\n", ""), validate=True)
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        raise Fail("the screenshot is no PNG")
    width, height = struct.unpack(">II", png[16:24])
    if (width, height) != (800, 480):
        raise Fail("the screenshot is %d x %d" % (width, height))
    if shot.result.encode("ascii") != expected_base64(png):
        raise Fail("the base64 text differs from the standard MIME form")


def main():
    device_name = sys.argv[1]
    try:
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        server.bind(("127.0.0.1", 0))
        server.listen(1)
        print("PORT %d" % server.getsockname()[1], flush=True)
        connection, link = accept_upgraded(server, DIAL_WAIT_S, WAIT_S)
        converse(link, device_name)
        connection.close()
        server.close()
    except (Fail, OSError, ValueError) as error:
        print("FAIL %s" % error, flush=True)
        return 1
    print("OK", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
