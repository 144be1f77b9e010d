#!/usr/bin/env python3
"""Prints the colour of one pixel of a PNG as "#rrggbb": png_pixel.py FILE X Y.

Reads the picture with png_colours.py's standard-library reader.
"""
import sys

from png_colours import pixels


def main():
    path, x, y = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    _, step, rows = pixels(path)
    r, g, b = rows[y][x * step:x * step + 3]
    print("#%02x%02x%02x" % (r, g, b))


if __name__ == "__main__":
    main()
