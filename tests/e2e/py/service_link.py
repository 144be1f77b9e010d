"""The automation service's side of a device link in Python, for the independent test clients
(this folder's scenario and the device library's peer): the framing (a 4-byte big-endian length
and a `Frame`), calls and replies, and the upgrade of an accepted TCP connection.
"""
import struct

from kelvo.protobuf import common_types_pb2 as common
from kelvo.protobuf import service_types_pb2 as service
from kelvo.protobuf import yq_test_services_pb2 as yq

UPGRADE_REQUEST = b"GET /api/service/yqtestservice_listner/ HTTP/1.1\r\n"
UPGRADE_ANSWER = b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n"


class Fail(Exception):
    pass


class Link:
    def __init__(self, read, write):
        self._read = read
        self._write = write
        self._buffer = b""

    def _fill(self, what):
        chunk = self._read()
        if not chunk:
            raise Fail("connection ended" + what)
        self._buffer += chunk

    def take(self, count):
        while len(self._buffer) < count:
            self._fill("")
        data, self._buffer = self._buffer[:count], self._buffer[count:]
        return data

    def take_line_block(self):
        while b"\r\n\r\n" not in self._buffer:
            self._fill(" in the request")
        head, self._buffer = self._buffer.split(b"\r\n\r\n", 1)
        return head + b"\r\n\r\n"

    def send_call(self, call):
        frame = service.Frame(type=service.Frame.CALL, body=call.SerializeToString())
        data = frame.SerializeToString()
        self._write(struct.pack(">I", len(data)) + data)

    def read_call(self):
        (length,) = struct.unpack(">I", self.take(4))
        frame = service.Frame()
        frame.ParseFromString(self.take(length))
        if frame.type != service.Frame.CALL:
            raise Fail("frame type %d" % frame.type)
        call = service.CallFrame()
        call.ParseFromString(frame.body)
        return call


def call(link, name, seq, request):
    link.send_call(service.CallFrame(type=service.CallFrame.CALL, name=name, seqId=seq,
                                     body=request.SerializeToString()))


def reply(link, seq, message):
    link.send_call(service.CallFrame(type=service.CallFrame.REPLY, name="", seqId=seq,
                                     body=message.SerializeToString()))


def expect_answer(link, seq, kind):
    answer = link.read_call()
    if answer.seqId != seq or answer.type != kind or answer.name != "":
        raise Fail("answer %r to call %d" % (answer, seq))
    return answer.body


def accept_upgraded(server, dial_wait_s, wait_s):
    """Takes the device's dial on the listening socket and answers its upgrade request: the
    connection and its link."""
    server.settimeout(dial_wait_s)
    connection, _ = server.accept()
    connection.settimeout(wait_s)
    link = Link(lambda: connection.recv(65536), connection.sendall)
    head = link.take_line_block()
    if head != UPGRADE_REQUEST + b"\r\n":
        raise Fail("request %r" % head)
    connection.sendall(UPGRADE_ANSWER)
    return connection, link


def read_announcement(link, device_name):
    """The device's first call, "SetInfo" with its name, answered."""
    first = link.read_call()
    if first.type != service.CallFrame.CALL or first.name != "SetInfo":
        raise Fail("first call was %r" % first)
    info = yq.YqDeviceInfo()
    info.ParseFromString(first.body)
    if info.id != device_name:
        raise Fail("device announced as %r" % info.id)
    reply(link, first.seqId, common.VoidType())
