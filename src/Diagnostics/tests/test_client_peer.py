#!/usr/bin/env python3
"""An independent test server for the device's network test client.

Listens on 127.0.0.1, starts the client given on the command line (it gets the port appended
after its address argument), sends the requests a diagnostics test server sends and checks the
answers byte by byte. Usage: test_client_peer.py <driver> [<data file>]
"""
import configparser
import os
import socket
import subprocess
import sys
import tempfile

RECEIVER_NAME = "Empfänger 42"
END_OF_DATA = b"=== End Of Data ===\r\n"


def receive_until(peer, end, limit=10.0):
    peer.settimeout(limit)
    data = b""
    while end not in data:
        chunk = peer.recv(4096)
        if not chunk:
            raise AssertionError("connection closed after %r" % data)
        data += chunk
    return data


def main():
    with tempfile.TemporaryDirectory(prefix="yq-test-client-peer-") as folder:
        return run(sys.argv[1], folder)


def run(driver, folder):
    data_file = os.path.join(folder, "TestResults.txt")
    content = "[GSM Test]\nSIM Card #1 Operator=Telekom Ü\n\n[LED Test]\nResult=1\n\n".encode("utf-8")
    with open(data_file, "wb") as out:
        out.write(content)

    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    listener.settimeout(15)
    port = listener.getsockname()[1]
    client = subprocess.Popen([driver, "127.0.0.1", str(port), data_file, RECEIVER_NAME])
    peer, _ = listener.accept()

    peer.sendall(b"S/N?\r\n")
    answer = receive_until(peer, b"\r\n")
    assert answer == RECEIVER_NAME.encode("utf-8") + b"\r\n", answer

    peer.sendall(b"xxPing?yy\r\n")
    answer = receive_until(peer, b"\r\n")
    assert answer == b"OK\r\n", answer

    peer.sendall(b"TestData?\r\n")
    answer = receive_until(peer, END_OF_DATA)
    expected = b"".join(line + b"\r\n" for line in content.split(b"\n")) + END_OF_DATA
    assert answer == expected, (answer, expected)
    # The data reads as the INI document it is.
    document = configparser.ConfigParser(interpolation=None)
    document.optionxform = str
    document.read_string(answer[: -len(END_OF_DATA)].decode("utf-8"))
    assert document["GSM Test"]["SIM Card #1 Operator"] == "Telekom Ü"
    assert document["LED Test"]["Result"] == "1"

    # A line without a keyword gets no answer and the connection stays.
    peer.sendall(b"hello\r\n")
    peer.sendall(b"Ping?\r\n")
    answer = receive_until(peer, b"\r\n")
    assert answer == b"OK\r\n", answer

    peer.sendall(b"CloseConnection?\r\n")
    peer.settimeout(10)
    assert peer.recv(100) == b"", "the client closes without an answer"
    assert client.wait(timeout=30) == 0, "the client ends its connection"
    print("test client peer: all answers as expected")
    return 0


if __name__ == "__main__":
    sys.exit(main())
