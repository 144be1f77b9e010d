#!/usr/bin/python3
"""A peer that answers every POST with a DIME message built by hand: the SOAP envelope of a
DownloadUpdate answer as the first record, then one record per attachment (its id, media type
application/octet-stream). Records each raw request body as OUT_DIR/request-N.bin.
Standard library only.

Usage: dime_peer.py OUT_DIR ENVELOPE_FILE ID=FILE...      prints "PORT <n>" once listening
"""
import http.server
import os
import struct
import sys


def pad(data):
    return data + b"\0" * ((4 - len(data) % 4) % 4)


def record(first, last, type_format, type_text, ident, data):
    flags = 0x08 | (0x04 if first else 0) | (0x02 if last else 0)
    head = struct.pack(">BBHHHI", flags, type_format << 4, 0, len(ident), len(type_text), len(data))
    return head + pad(ident) + pad(type_text) + pad(data)


def build(envelope, parts):
    with open(envelope, "rb") as f:
        message = record(True, not parts, 2, b"http://schemas.xmlsoap.org/soap/envelope/", b"", f.read())
    for index, (ident, path) in enumerate(parts):
        with open(path, "rb") as f:
            message += record(False, index == len(parts) - 1, 1, b"application/octet-stream", ident.encode(), f.read())
    return message


def main():
    out_dir, envelope = sys.argv[1], sys.argv[2]
    answer = build(envelope, [arg.split("=", 1) for arg in sys.argv[3:]])
    count = [0]

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
            count[0] += 1
            with open(os.path.join(out_dir, "request-%d.bin" % count[0]), "wb") as f:
                f.write(str(self.headers).encode() + b"\r\n" + body)
            self.send_response(200)
            self.send_header("Content-Type", "application/dime")
            self.send_header("Content-Length", str(len(answer)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(answer)

        def log_message(self, *args):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
