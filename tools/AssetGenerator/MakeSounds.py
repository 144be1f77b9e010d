#!/usr/bin/python3
"""Writes the program's sounds from their table: sox synthesises tones, beeps and chimes,
espeak-ng speaks prompts and notices. Every file is PCM WAV, written under a temporary name and
renamed, so the folder never holds a half-written sound.

usage: MakeSounds.py <sound table> <sounds folder> <sox> <espeak-ng> <stamp file>
"""
import os
import shlex
import subprocess
import sys

import asset_tables


def fail(text):
    asset_tables.fail("MakeSounds", text)


def read_table(path):
    rows = []
    for line_number, (name, channels, tool, what) in asset_tables.read_rows("MakeSounds", path, 4):
        plain = name and name not in (".", "..") and "/" not in name and "\\" not in name
        if not plain or not name.endswith(".wav"):
            fail("%s:%d: '%s' is not a plain .wav file name" % (path, line_number, name))
        if channels not in ("1", "2"):
            fail("%s:%d: channels must be 1 or 2" % (path, line_number))
        if tool not in ("sox", "speak"):
            fail("%s:%d: unknown tool '%s'" % (path, line_number, tool))
        if not what.strip():
            fail("%s:%d: nothing to play" % (path, line_number))
        rows.append((line_number, name, channels, tool, what))
    return rows


def make(row, folder, sox, espeak, table_path):
    line_number, name, channels, tool, what = row
    target = os.path.join(folder, name)
    temporary = target + ".tmp%d.wav" % os.getpid()
    if tool == "sox":
        command = [sox, "-n", "-r", "22050", "-b", "16", "-c", channels, "-t", "wav", "-e", "signed-integer",
                   temporary] + shlex.split(what)
    else:
        command = [espeak, "-v", "en-us", "-s", "150", "-w", temporary, "--", what]
    try:
        result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
        if result.returncode != 0 or not os.path.getsize(temporary) > 44:
            fail("%s:%d: %s failed: %s" % (table_path, line_number, tool, result.stderr.decode(errors="replace")))
        os.replace(temporary, target)
    finally:
        if os.path.exists(temporary):
            os.remove(temporary)


def main(argv):
    if len(argv) != 6:
        fail("usage: MakeSounds.py <sound table> <sounds folder> <sox> <espeak-ng> <stamp file>")
    table_path, folder, sox, espeak, stamp = argv[1:]
    rows = read_table(table_path)
    os.makedirs(folder, exist_ok=True)
    for row in rows:
        make(row, folder, sox, espeak, table_path)
    with open(stamp, "w", encoding="utf-8") as out:
        out.write("%d sounds\n" % len(rows))


if __name__ == "__main__":
    main(sys.argv)
