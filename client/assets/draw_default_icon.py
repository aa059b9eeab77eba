#!/usr/bin/env python3
"""Draws the library's default asset icon (default_icon.png): a plain coin, 128 x 128,
anti-aliased by 4 x 4 supersampling. Run it again only to change the picture:
    python3 client/assets/draw_default_icon.py client/assets/default_icon.png"""
import math
import struct
import sys
import zlib

SIDE = 128
SAMPLES = 4
CENTRE = SIDE / 2

# (outer radius, colour) from the outside in; a ring is a disc over a smaller one.
LAYERS = [
    (60.0, (0x5E, 0x6E, 0x7A)),  # the rim
    (54.0, (0x9A, 0xA8, 0xB2)),  # the face
    (44.0, (0xD2, 0xDB, 0xE1)),  # the raised ring
    (40.0, (0xA9, 0xB6, 0xBF)),  # the inner face
]


def colour_at(x, y):
    r = math.hypot(x - CENTRE, y - CENTRE)
    found = None
    for radius, rgb in LAYERS:
        if r <= radius:
            found = rgb
    if found is None:
        return None
    # A light from the top left: up to 12 % lighter there, darker at the bottom right.
    shade = 1.0 + 0.12 * ((CENTRE - x) + (CENTRE - y)) / (2 * CENTRE)
    return tuple(max(0, min(255, round(c * shade))) for c in found)


def pixel(px, py):
    acc = [0, 0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            c = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            if c is not None:
                for i in range(3):
                    acc[i] += c[i]
                acc[3] += 1
    n = SAMPLES * SAMPLES
    if acc[3] == 0:
        return (0, 0, 0, 0)
    # Straight (not premultiplied) alpha: the colour of the covered samples.
    return (acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], round(255 * acc[3] / n))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIDE)] for y in range(SIDE)]
    with open(sys.argv[1], "wb") as out:
        out.write(png(SIDE, SIDE, rows))


if __name__ == "__main__":
    main()
