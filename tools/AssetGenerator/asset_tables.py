"""Reading the committed asset tables from the build's Python steps: tab-separated rows, "#"
comment lines and blank lines skipped, every row with its line number for fault messages."""
import sys


def fail(tool, text):
    sys.stderr.write(tool + ": " + text + "\n")
    sys.exit(1)


def read_rows(tool, path, columns):
    """Yields (line number, fields) for every row; a row with another field count stops the tool."""
    with open(path, encoding="utf-8") as table:
        for line_number, line in enumerate(table, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != columns:
                fail(tool, "%s:%d: %d fields expected" % (path, line_number, columns))
            yield line_number, fields
