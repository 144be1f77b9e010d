#!/usr/bin/python3
"""Reads one recorded HTTP request and lists the DIME records of its body, one line each:
"<index> <type format> <type> <id or -> <data length> <sha256 of data>". Standard library only;
written from the DIME framing rules (12-byte header, fields padded to 4 bytes), independently
of the runtime that produced the request.

Usage: dime_records.py REQUEST_FILE
Prints "CONTENT-TYPE <value>" first. Exits 1 when the framing is broken.
"""
import hashlib
import struct
import sys


def padded(n):
    return (n + 3) & ~3


def main():
    with open(sys.argv[1], "rb") as f:
        request = f.read()
    head, _, body = request.partition(b"\r\n\r\n")
    content_type = "-"
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-type":
            content_type = value.strip().decode()
    print("CONTENT-TYPE %s" % content_type)
    at, index = 0, 0
    while at < len(body):
        if len(body) - at < 12:
            return 1
        flags, tnf_byte, options_len, id_len, type_len, data_len = struct.unpack(">BBHHHI", body[at:at + 12])
        if (flags >> 3) != 1:  # version 1
            return 1
        tnf = (tnf_byte >> 4) & 0x0F
        p = at + 12 + padded(options_len)
        record_id = body[p:p + id_len].decode()
        p += padded(id_len)
        record_type = body[p:p + type_len].decode()
        p += padded(type_len)
        data = body[p:p + data_len]
        if len(data) != data_len:
            return 1
        p += padded(data_len)
        print("%d %d %s %s %d %s" % (index, tnf, record_type or "-", record_id or "-", data_len,
                                     hashlib.sha256(data).hexdigest()))
        index += 1
        at = p
        if flags & 0x02:  # message end
            break
    return 0


if __name__ == "__main__":
    sys.exit(main())
