#!/usr/bin/env python3
"""A small FTP server for the upload tests: one user on 127.0.0.1, a free port, one folder.

It prints "PORT <number>" as its first line once it listens, then one line per fault it plays
("STALLED", "CLOSED", "FULL"), so a test can wait on what happened instead of on the clock. It
runs until it is killed.

Faults (each at most once per run, so that a retry afterwards goes through):
  --stall-after N       an upload stops being read after N bytes; the client has to give up
  --close-after N       an upload's data connection is closed after N bytes
  --full-after N        an upload fails with "no space left on device" after N bytes
  --read-only           the user may list and change folders but not store files
  --throttle BYTES      uploads are read at most BYTES per second
"""
import argparse
import errno
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def say(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


class Faults:
    stall_after = None
    close_after = None
    full_after = None
    played = set()

    @classmethod
    def once(cls, name):
        if name in cls.played:
            return False
        cls.played.add(name)
        return True


class FullDiskFile:
    """A file that takes a limited number of bytes and then reports the disk full."""

    def __init__(self, inner, limit):
        self._inner = inner
        self._left = limit

    def write(self, data):
        if self._left is not None and len(data) > self._left:
            if Faults.once("full"):
                self._left = None
                say("FULL")
                raise OSError(errno.ENOSPC, os.strerror(errno.ENOSPC))
        if self._left is not None:
            self._left -= len(data)
        return self._inner.write(data)

    def __getattr__(self, name):
        return getattr(self._inner, name)


class FaultyFS(AbstractedFS):
    def open(self, filename, mode):
        inner = super().open(filename, mode)
        if "w" in mode or "a" in mode:
            if Faults.full_after is not None and "full" not in Faults.played:
                return FullDiskFile(inner, Faults.full_after)
        return inner


def make_dtp_handler(base):
    class FaultyDTP(base):
        ac_in_buffer_size = 262144

        def handle_read(self):
            super().handle_read()
            received = self.tot_bytes_received
            if Faults.stall_after is not None and received >= Faults.stall_after and Faults.once("stall"):
                # Nothing more is read: the client's bytes pile up until it gives up.
                self.del_channel()
                say("STALLED")
            elif Faults.close_after is not None and received >= Faults.close_after and Faults.once("close"):
                say("CLOSED")
                self._resp = ("426 Connection closed; transfer aborted.", logging.info)
                self.close()

        # The loop calls this name; the base binds it to its own handle_read.
        handle_read_event = handle_read

    return FaultyDTP


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", default="surveyor")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--stall-after", type=int)
    parser.add_argument("--close-after", type=int)
    parser.add_argument("--full-after", type=int)
    parser.add_argument("--read-only", action="store_true")
    parser.add_argument("--throttle", type=int, default=0)
    args = parser.parse_args()

    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    Faults.stall_after = args.stall_after
    Faults.close_after = args.close_after
    Faults.full_after = args.full_after

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr" if args.read_only else "elradfmw")

    if args.throttle > 0:
        base = ThrottledDTPHandler
        base.read_limit = args.throttle
    else:
        base = DTPHandler

    class Handler(FTPHandler):
        pass

    Handler.authorizer = authorizer
    Handler.abstracted_fs = FaultyFS
    Handler.dtp_handler = make_dtp_handler(base)
    Handler.passive_ports = None
    Handler.banner = "test server ready"
    # A refused login is answered at once (the library waits 3 s by default).
    Handler.auth_failed_timeout = 0.001

    server = FTPServer(("127.0.0.1", 0), Handler)
    say("PORT %d" % server.address[1])
    server.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
