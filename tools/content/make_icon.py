#!/usr/bin/env python3
"""Draws the game's icon: a house against a dusk sky with one lit window,
256x256 RGBA, into content/icon/duskhouse.png (the window's icon, and the
desktop icon an install puts in place). Plain Python: no imaging library."""
import math
import os
import struct
import zlib

SIZE = 256
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "icon", "duskhouse.png")


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def inside_house(x, y):
    # Walls, a gabled roof and a chimney, in a 256 grid with y down.
    if 70 <= x <= 186 and 130 <= y <= 214:
        return True
    roof_top, roof_base = 62, 134
    if roof_top <= y <= roof_base:
        half = (y - roof_top) / (roof_base - roof_top) * 74
        if abs(x - 128) <= half:
            return True
    return 150 <= x <= 166 and 72 <= y <= 112


def lit_window(x, y):
    return 112 <= x <= 144 and 150 <= y <= 180 and not (127 <= x <= 129 or 164 <= y <= 166)


def pixel(x, y):
    cx, cy = x - 127.5, y - 127.5
    r = math.hypot(cx, cy)
    if r > 124:  # rounded: a disc with a soft edge
        return (0, 0, 0, 0)
    alpha = 255 if r < 123 else int(255 * (124 - r))
    t = y / SIZE
    sky = mix((92, 44, 96), (214, 110, 64), t) if t < 0.8 else (40, 26, 38)
    moon = math.hypot(x - 196, y - 58)
    if moon < 18:
        sky = mix((250, 236, 200), sky, max(0.0, moon - 16) / 2)
    colour = sky
    if y > 206:
        colour = (24, 18, 24)
    if inside_house(x, y):
        colour = (16, 12, 18)
        if lit_window(x, y):
            glow = 1.0 - abs(y - 165) / 40
            colour = mix((255, 170, 60), (255, 230, 150), glow)
    return colour + (alpha,)


def png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
