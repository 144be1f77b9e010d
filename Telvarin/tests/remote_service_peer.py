#!/usr/bin/python3
"""Plays the automation service against the device library, with the pure-Python protobuf
runtime and modules generated from the schemas: an independent check of the wire format.

Usage: remote_service_peer.py tcp|pty DEVICE_NAME
Prints "PORT <n>" or "PTY <path>" when ready, then "OK" or "FAIL <reason>" at the end.
"""
import os
import select
import socket
import sys
import tty

# The service's link, shared with the end-to-end suite's client.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "py"))

from kelvo.protobuf import common_types_pb2 as common
from kelvo.protobuf import gis_types_pb2 as gis  # noqa: F401  (registers the map messages)
from kelvo.protobuf import service_types_pb2 as service
from kelvo.protobuf import yq_test_services_pb2 as yq
from service_link import Fail, Link, accept_upgraded, call, expect_answer, read_announcement, reply  # noqa: E402

WAIT_S = 10.0


def converse(link, device_name):
    read_announcement(link, device_name)
    # A call before the main program has subscribed would be answered as one nobody handles: the
    # host says when it listens.
    frame = link.read_call()
    ready = yq.TestGisMessage()
    if frame.type == service.CallFrame.CALL and frame.name == "SendMsg":
        ready.ParseFromString(frame.body)
    if ready.message != "ready":
        raise Fail("expected the host's ready message, got %r" % frame)
    reply(link, frame.seqId, common.VoidType())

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
    connection, link = accept_upgraded(server, WAIT_S, WAIT_S)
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
