#!/usr/bin/python3
"""An automation service of its own against the running YQ: Python's protobuf runtime with the
modules generated from the schemas, no code of the program. It listens on a loopback port, takes
the device's dial, checks the announced name, asks for the command list and a screenshot, and
checks the picture and its base64 text against Python's own encoder.

Usage: remote_scenario.py DEVICE_NAME
Prints "PORT <n>" when it listens, then "OK" or "FAIL <reason>".
"""
import base64
import socket
import struct
import sys

from kelvo.protobuf import common_types_pb2 as common
from kelvo.protobuf import gis_types_pb2 as gis  # noqa: F401  (registers the map messages)
from kelvo.protobuf import service_types_pb2 as service
from kelvo.protobuf import yq_test_services_pb2 as yq

# The program may start slowly in a sanitizer build; every later wait is short.
DIAL_WAIT_S = 120.0
WAIT_S = 30.0


class Fail(Exception):
    pass


class Link:
    def __init__(self, connection):
        self._connection = connection
        self._buffer = b""
        self._seq = 0

    def _fill(self):
        chunk = self._connection.recv(65536)
        if not chunk:
            raise Fail("connection ended")
        self._buffer += chunk

    def take(self, count):
        while len(self._buffer) < count:
            self._fill()
        data, self._buffer = self._buffer[:count], self._buffer[count:]
        return data

    def take_head(self):
        while b"\r\n\r\n" not in self._buffer:
            self._fill()
        head, self._buffer = self._buffer.split(b"\r\n\r\n", 1)
        return head + b"\r\n\r\n"

    def send(self, call):
        data = service.Frame(type=service.Frame.CALL, body=call.SerializeToString()).SerializeToString()
        self._connection.sendall(struct.pack(">I", len(data)) + data)

    def read(self):
        (length,) = struct.unpack(">I", self.take(4))
        frame = service.Frame()
        frame.ParseFromString(self.take(length))
        call = service.CallFrame()
        call.ParseFromString(frame.body)
        return call

    def reply(self, seq, message):
        self.send(service.CallFrame(type=service.CallFrame.REPLY, name="", seqId=seq,
                                    body=message.SerializeToString()))

    def execute(self, text):
        self._seq += 1
        seq = self._seq
        self.send(service.CallFrame(type=service.CallFrame.CALL, name="Execute", seqId=seq,
                                    body=common.StringType(body=text).SerializeToString()))
        while True:
            answer = self.read()
            if answer.type == service.CallFrame.CALL:
                # The device's own calls while we wait (a message, say) get their empty reply.
                self.reply(answer.seqId, common.VoidType())
                continue
            if answer.seqId != seq or answer.type != service.CallFrame.REPLY:
                raise Fail("answer %r to %r" % (answer, text))
            result = yq.TestCommandResultType()
            result.ParseFromString(answer.body)
            return result


def expected_base64(data):
    """The device's base64: MIME lines joined by CR LF, no line end after a short last line."""
    text = base64.encodebytes(data).replace(b"\n", b"\r\n")
    return text if len(data) % 57 == 0 else text[:-2]


def converse(link, device_name):
    first = link.read()
    if first.type != service.CallFrame.CALL or first.name != "SetInfo":
        raise Fail("first call was %r" % first)
    info = yq.YqDeviceInfo()
    info.ParseFromString(first.body)
    if info.id != device_name:
        raise Fail("device announced as %r" % info.id)
    link.reply(first.seqId, common.VoidType())

    listing = link.execute("?")
    lines = listing.result.split("\r\n")
    if listing.error_code != 0 or len(lines) != 14 or lines[0] != "? - displays this commands list":
        raise Fail("? answered %r" % listing)

    shot = link.execute("TakeScreenshot")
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
        server.settimeout(DIAL_WAIT_S)
        connection, _ = server.accept()
        connection.settimeout(WAIT_S)
        link = Link(connection)
        head = link.take_head()
        if not head.startswith(b"GET /api/service/yqtestservice_listner/ HTTP/1.1\r\n"):
            raise Fail("request %r" % head)
        connection.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n")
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
