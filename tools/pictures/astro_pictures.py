#!/usr/bin/env python3
"""Draws the pictures at the left of the two groups of the astronomical
data dialog, each a raised button face of 40 x 40 pixels:

  bitmap_1444  the sun: a yellow disc with an orange rim and eight rays
  bitmap_1555  the moon: a pale crescent with two stars in a night-blue square

Run from the repository root:
  python3 tools/pictures/astro_pictures.py [--preview DIR]
"""

import math
import sys

from picture_kit import Picture, write_pictures, preview_folder

SIZE = 40


def raised_face():
    """Light grey face, white top-left and grey bottom-right bevels, black frame."""
    p = Picture(SIZE, SIZE)
    last = SIZE - 1
    p.rect(0, 0, last, last, frame="K")
    p.line(1, 1, last - 1, 1, "W")
    p.line(1, 1, 1, last - 1, "W")
    p.line(1, last - 1, last - 1, last - 1, "D")
    p.line(last - 1, 1, last - 1, last - 1, "D")
    p.line(2, last - 2, last - 2, last - 2, "D")
    p.line(last - 2, 2, last - 2, last - 2, "D")
    return p


def near_segment(px, py, x0, y0, x1, y1):
    """Distance of a point from the segment (x0, y0)-(x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


def sun():
    p = raised_face()
    c = SIZE / 2
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        x0, y0 = c + 11.0 * math.cos(a), c + 11.0 * math.sin(a)
        x1, y1 = c + 15.5 * math.cos(a), c + 15.5 * math.sin(a)
        for y in range(3, SIZE - 3):
            for x in range(3, SIZE - 3):
                if near_segment(x + 0.5, y + 0.5, x0, y0, x1, y1) <= 1.05:
                    p.set(x, y, "O")
    p.disc(c, c, 9.0, fill="Y", frame="O")
    return p


def moon():
    p = raised_face()
    p.rect(4, 4, SIZE - 5, SIZE - 5, fill="N", frame="K")
    cx, cy, r = 19.5, 20.0, 11.0
    for y in range(5, SIZE - 5):
        for x in range(5, SIZE - 5):
            inside = math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= r
            shadow = math.hypot(x + 0.5 - (cx + 6.0), y + 0.5 - (cy - 3.0)) <= r - 1.0
            if inside and not shadow:
                p.set(x, y, "P")
    for sx, sy in ((29, 10), (31, 27)):
        p.set(sx, sy, "W")
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            p.set(sx + dx, sy + dy, "Y")
    return p


def main():
    write_pictures({"bitmap_1444": sun(), "bitmap_1555": moon()}, preview_folder(sys.argv))


if __name__ == "__main__":
    main()
