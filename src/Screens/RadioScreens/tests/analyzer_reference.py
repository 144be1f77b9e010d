#!/usr/bin/env python3
"""The spectrum analyzer's picture worked out on its own, as a reference for the screen's drawing.

From a sweep's range and the radio's text it gives the drawing calls the picture is made of
("calls": one call a line, in the order they are drawn), or checks a frame drawn by the program
against the grid and trace lines it expects ("check-png"): each line is sampled along its length
and a sample matches when a pixel within the tolerance holds the line's colour.

Standard library only: the frame is decoded with zlib.
"""

import argparse
import math
import struct
import sys
import zlib

X0 = 50
Y0 = 30
WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
DARK_GREEN = (0, 144, 0, 255)
OLIVE = (144, 144, 0, 255)
CYAN = (0, 255, 255, 255)
RED = (250, 0, 0, 255)
BLUE = (0, 0, 255, 255)


def single(value):
    """The value rounded to single precision, as the grid's spacing is computed."""
    return struct.unpack("f", struct.pack("f", value))[0]


def leading_number(text):
    """The number the text begins with (an optional "-" and digits), or None."""
    sign = -1 if text[:1] == "-" else 1
    body = text[1:] if sign < 0 else text
    digits = ""
    for c in body:
        if not c.isdigit():
            break
        digits += c
    return sign * int(digits) if digits else None


def c_long(text):
    """The number the C run-time's text-to-long conversion reads: blanks skipped, an optional
    sign, the digits that follow; 0 when there are none."""
    body = text.lstrip(" \t\n\v\f\r")
    sign = -1 if body[:1] == "-" else 1
    if body[:1] in ("-", "+"):
        body = body[1:]
    digits = ""
    for c in body:
        if not c.isdigit():
            break
        digits += c
    return sign * int(digits) if digits else 0


def point_count(start, stop, step):
    """(stop - start) // step, none for a span below one step; 100 for a step of 0."""
    return (stop - start) // step if step and stop > start else 100


def read_points(text, start, stop, step):
    """The points read from the radio's text handed over in one piece, and the write position
    after it. A line of 13 characters or more is a measurement at the frequency its first nine
    characters begin with (0 when they begin with no number); a shorter one is none, and so is
    one whose "-" has no digits after it; one without a level ("-") takes the level of the point
    before it (none before it: no measurement). Once the list holds the range's point count,
    later points overwrite the oldest; a text whose last point reached the stop puts the write
    position back at the start."""
    count = point_count(start, stop, step)
    points, write_position, last, last_level = [], 0, None, None
    for line in text.split("\r\n")[:-1]:
        if len(line) < 13:
            continue
        hz = c_long(line[:9]) & 0xFFFFFFFF
        if "-" in line:
            level = leading_number(line[line.index("-"):])
            if level is None:
                continue
        else:
            level = last_level
        if level is None:
            continue
        last_level = level
        if len(points) < count:
            points.append((hz, level))
        else:
            if write_position < count:
                points[write_position] = (hz, level)
            write_position += 1
        last = hz
    if last is not None and last >= stop:
        write_position = 0
    return points, write_position


def drawing(width, height, start, stop, step, text, usa=False):
    """The calls that draw the picture: ("colour", r, g, b, a), ("fill", x1, y1, x2, y2),
    ("line", x1, y1, x2, y2), ("text", x, y, string)."""
    calls = [("colour",) + WHITE, ("fill", 0.0, 0.0, float(width), float(height))]
    xsp = int(single(single(width - 2 * X0) * single(1.0 / 14.0)))
    ysp = int(single(single(height - 2 * Y0 - 50) * single(0.1)))
    h = 10 * ysp
    for i in range(15):
        x = X0 + i * xsp
        if i % 2 == 0 and i <= 12:
            calls.append(("colour",) + BLACK)
            mhz = (start // 1000 + i * ((stop - start) // 14000)) * 0.001
            calls.append(("text", float(X0 - 10 if i == 0 else x - 25), float(Y0 + h), "%.3f" % mhz))
            calls.append(("colour",) + DARK_GREEN)
        else:
            calls.append(("colour",) + OLIVE)
        calls.append(("line", float(x), float(Y0), float(x), float(Y0 + h)))
    for j in range(11):
        y = Y0 + j * ysp
        calls.append(("colour",) + DARK_GREEN)
        calls.append(("line", float(X0), float(y), float(X0 + 14 * xsp), float(y)))
        calls.append(("colour",) + BLACK)
        calls.append(("text", 2.0, float(y - 7), str(-40 - 10 * j)))
    calls.append(("colour",) + BLACK)
    calls.append(("text", 10.0, 5.0, "dBm"))
    calls.append(("text", float(width - 40), float(height - 76), "MHz"))

    x_scale = (width - 100) / float(stop - start)
    y_scale = (height - 110) * 0.01
    if usa:
        calls.append(("colour",) + CYAN)
        for k in range(128):
            f = 902200000.0 + 200000.0 * k
            if start <= f <= stop:
                x = float(math.trunc((f - start) * x_scale) + 50)
                calls.append(("line", x, float(math.trunc(70 * y_scale) + 30), x, float(math.trunc(90 * y_scale) + 30)))
    points, write_position = read_points(text, start, stop, step)
    # The first sweep of a fresh screen is red; the points after the write position are left
    # from the previous sweep and drawn in its colour (blue).
    calls.append(("colour",) + RED)

    def px(point):
        return float(math.trunc((point[0] - start) * x_scale) + 51)

    def py(point):
        return float(math.trunc((abs(point[1]) - 40) * y_scale) + 30)

    for s in range(len(points) - 1):
        if s == write_position + 1:
            calls.append(("colour",) + BLUE)
        x1, x2 = px(points[s]), px(points[s + 1])
        if abs(x2 - x1) < 400:
            calls.append(("line", x1, py(points[s]), x2, py(points[s + 1])))
    return calls


def format_call(call):
    name = call[0]
    if name == "colour":
        return "colour %d %d %d %d" % call[1:]
    if name == "text":
        return "text %g %g %s" % call[1:]
    return "%s %g %g %g %g" % call


def read_png(path):
    """Width, height and rows of RGBA (or RGB) bytes of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace != 0 or colour_type not in (2, 6):
                raise ValueError("unsupported PNG")
            channels = 4 if colour_type == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def distance_to_segment(px, py, x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy) / length))
    return math.hypot(px - (x1 + t * dx), py - (y1 + t * dy))


def check_png(args, calls):
    """Samples along every grid and trace line; a sample under something drawn later (a line
    within two pixels, a label's box) is not counted."""
    width, height, channels, rows = read_png(args.png)
    shapes = []  # (index, kind, geometry, colour)
    colour = WHITE
    for index, call in enumerate(calls):
        if call[0] == "colour":
            colour = call[1:]
        elif call[0] == "line":
            x1, y1, x2, y2 = call[1:]
            shapes.append((index, "line", (x1 + args.x, y1 + args.y, x2 + args.x, y2 + args.y), colour))
        elif call[0] == "text":
            x, y, text = call[1:]
            # A generous box for the label's glyphs.
            shapes.append((index, "text", (x + args.x - 2, y + args.y - 2, x + args.x + 11 * len(text) + 2,
                                           y + args.y + 24), colour))
    checked = matched = 0
    misses = []
    for n_shape, (index, kind, geometry, colour) in enumerate(shapes):
        if kind != "line":
            continue
        later = [shape for shape in shapes[n_shape + 1:]]
        x1, y1, x2, y2 = geometry
        samples = max(int(max(abs(x2 - x1), abs(y2 - y1)) // 4), 1)
        for n in range(samples + 1):
            # Ends are left out: there the lines of the grid cross.
            if samples > 2 and n in (0, samples):
                continue
            sx = x1 + (x2 - x1) * n / samples
            sy = y1 + (y2 - y1) * n / samples
            covered = False
            for _, other_kind, g, _ in later:
                if other_kind == "line" and distance_to_segment(sx, sy, *g) <= 2.0:
                    covered = True
                elif other_kind == "text" and g[0] <= sx <= g[2] and g[1] <= sy <= g[3]:
                    covered = True
                if covered:
                    break
            if covered:
                continue
            checked += 1
            found = False
            for dy in range(-args.tolerance, args.tolerance + 1):
                for dx in range(-args.tolerance, args.tolerance + 1):
                    px, py = int(round(sx)) + dx, int(round(sy)) + dy
                    if 0 <= px < width and 0 <= py < height:
                        pixel = rows[py][px * channels:px * channels + 3]
                        if all(abs(a - b) <= args.colour_tolerance for a, b in zip(pixel, colour[:3])):
                            found = True
            if found:
                matched += 1
            elif len(misses) < 5:
                misses.append("(%.0f, %.0f) wants %s" % (sx, sy, colour[:3]))
    share = matched / checked if checked else 0.0
    print("matched %d of %d samples (%.3f)" % (matched, checked, share))
    for miss in misses:
        print("missed " + miss)
    return 0 if share >= args.share else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("what", choices=["calls", "check-png"])
    parser.add_argument("--width", type=int, default=800)
    parser.add_argument("--height", type=int, default=480)
    parser.add_argument("--start", type=int, required=True)
    parser.add_argument("--stop", type=int, required=True)
    parser.add_argument("--step", type=int, required=True)
    parser.add_argument("--sweep", required=True, help="the radio's text of the sweep")
    parser.add_argument("--usa", action="store_true", help="mark the FQ915 USA channels")
    parser.add_argument("--png", help="the frame to check")
    parser.add_argument("--x", type=float, default=0, help="the picture's left edge in the frame")
    parser.add_argument("--y", type=float, default=0, help="the picture's top edge in the frame")
    parser.add_argument("--tolerance", type=int, default=1, help="pixels around each sample")
    parser.add_argument("--colour-tolerance", type=int, default=40)
    parser.add_argument("--share", type=float, default=0.98, help="samples that must match")
    args = parser.parse_args()
    with open(args.sweep, "rb") as f:
        text = f.read().decode("latin-1")
    calls = drawing(args.width, args.height, args.start, args.stop, args.step, text, args.usa)
    if args.what == "calls":
        for call in calls:
            print(format_call(call))
        return 0
    return check_png(args, calls)


if __name__ == "__main__":
    sys.exit(main())
