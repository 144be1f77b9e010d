#!/usr/bin/python3
"""A byte-exact peer for the help-desk proxy: records every raw HTTP request it gets and answers
each with the same canned HTTP body. Standard library only.

Usage: recording_peer.py OUT_DIR ANSWER_FILE
Prints "PORT <n>" when listening; request N is saved as OUT_DIR/request-N.bin.
"""
import os
import socket
import sys

WAIT_S = 10.0


def read_request(connection):
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = connection.recv(65536)
        if not chunk:
            return data
        data += chunk
    head, body = data.split(b"\r\n\r\n", 1)
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        chunk = connection.recv(65536)
        if not chunk:
            break
        body += chunk
    return head + b"\r\n\r\n" + body


def main():
    out_dir, answer_file = sys.argv[1], sys.argv[2]
    with open(answer_file, "rb") as f:
        answer = f.read()
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(4)
    print("PORT %d" % server.getsockname()[1], flush=True)
    count = 0
    while True:
        server.settimeout(60.0)
        try:
            connection, _ = server.accept()
        except socket.timeout:
            return 0
        connection.settimeout(WAIT_S)
        request = read_request(connection)
        count += 1
        with open(os.path.join(out_dir, "request-%d.bin" % count), "wb") as f:
            f.write(request)
        connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\n"
                           b"Content-Length: %d\r\nConnection: close\r\n\r\n" % len(answer) + answer)
        connection.close()


if __name__ == "__main__":
    sys.exit(main())
