#!/usr/bin/python3
"""Plays the automation service against the device library, with the pure-Python protobuf
runtime and modules generated from the schemas: an independent check of the wire format.

Usage: remote_service_peer.py tcp|pty DEVICE_NAME
Prints "PORT <n>" or "PTY <path>" when ready, then "OK" or "FAIL <reason>" at the end.
"""
import os
import select
import socket
import struct
import sys
import tty

from kelvo.protobuf import common_types_pb2 as common
from kelvo.protobuf import gis_types_pb2 as gis  # noqa: F401  (registers the map messages)
from kelvo.protobuf import service_types_pb2 as service
from kelvo.protobuf import yq_test_services_pb2 as yq

WAIT_S = 10.0


class Fail(Exception):
    pass


class Link:
    def __init__(self, read, write):
        self._read = read
        self._write = write
        self._buffer = b""

    def take(self, count):
        while len(self._buffer) < count:
            chunk = self._read()
            if not chunk:
                raise Fail("connection ended")
            self._buffer += chunk
        data, self._buffer = self._buffer[:count], self._buffer[count:]
        return data

    def take_line_block(self):
        while b"\r\n\r\n" not in self._buffer:
            chunk = self._read()
            if not chunk:
                raise Fail("connection ended in the request")
            self._buffer += chunk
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


def expect_answer(link, seq, kind):
    answer = link.read_call()
    if answer.seqId != seq or answer.type != kind or answer.name != "":
        raise Fail("answer %r to call %d" % (answer, seq))
    return answer.body


def reply(link, seq, message):
    link.send_call(service.CallFrame(type=service.CallFrame.REPLY, name="", seqId=seq,
                                     body=message.SerializeToString()))


def converse(link, device_name):
    first = link.read_call()
    if first.type != service.CallFrame.CALL or first.name != "SetInfo":
        raise Fail("first call was %r" % first)
    info = yq.YqDeviceInfo()
    info.ParseFromString(first.body)
    if info.id != device_name:
        raise Fail("device announced as %r" % info.id)
    reply(link, first.seqId, common.VoidType())

    call(link, "Execute", 1, common.StringType(body='Echo("a b", "c")'))
    result = yq.TestCommandResultType()
    result.ParseFromString(expect_answer(link, 1, service.CallFrame.REPLY))
    if (result.result, result.error_code) != ("Echo:a b|c", 0):
        raise Fail("Execute answered %r" % result)

    call(link, "GetMaps", 2, common.VoidType())
    maps = yq.YqMaps()
    maps.ParseFromString(expect_answer(link, 2, service.CallFrame.REPLY))
    if [m.name for m in maps.maps] != ["site"] or maps.maps[0].uuid.a != -1:
        raise Fail("GetMaps answered %r" % maps)

    for seq, name, text in ((3, "StreamRead", "Method StreamRead() not implemented."),
                            (4, "Nope", "Unknown method")):
        request = yq.StreamReadRequest()
        request.id.id = 1
        call(link, name, seq, request)
        fault = service.FaultException()
        fault.ParseFromString(expect_answer(link, seq, service.CallFrame.EXCEPTION))
        if fault.message != text:
            raise Fail("%s answered %r" % (name, fault.message))

    call(link, "OnMessage", 5, yq.TestGisMessage(message="ping"))
    replied = sent = False
    while not (replied and sent):
        frame = link.read_call()
        if frame.type == service.CallFrame.REPLY and frame.seqId == 5:
            replied = True
        elif frame.type == service.CallFrame.CALL and frame.name == "SendMsg":
            message = yq.TestGisMessage()
            message.ParseFromString(frame.body)
            if message.message != "pong" or message.HasField("subscriber") or message.HasField("point"):
                raise Fail("SendMsg carried %r" % message)
            reply(link, frame.seqId, common.VoidType())
            sent = True
        else:
            raise Fail("unexpected frame %r" % frame)


def readable(fd):
    ready, _, _ = select.select([fd], [], [], WAIT_S)
    if not ready:
        raise Fail("timed out")


def run_tcp(device_name):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    print("PORT %d" % server.getsockname()[1], flush=True)
    server.settimeout(WAIT_S)
    connection, _ = server.accept()
    connection.settimeout(WAIT_S)
    link = Link(lambda: connection.recv(65536), connection.sendall)
    head = link.take_line_block()
    if head != b"GET /api/service/yqtestservice_listner/ HTTP/1.1\r\n\r\n":
        raise Fail("request %r" % head)
    connection.sendall(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n")
    converse(link, device_name)
    connection.close()


def run_pty(device_name):
    master, slave = os.openpty()
    tty.setraw(slave)
    print("PTY %s" % os.ttyname(slave), flush=True)

    def read():
        readable(master)
        return os.read(master, 65536)

    def write(data):
        while data:
            data = data[os.write(master, data):]

    converse(Link(read, write), device_name)
    os.close(master)
    os.close(slave)


def main():
    mode, device_name = sys.argv[1], sys.argv[2]
    try:
        (run_tcp if mode == "tcp" else run_pty)(device_name)
    except (Fail, OSError, ValueError) as error:
        print("FAIL %s" % error, flush=True)
        return 1
    print("OK", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
