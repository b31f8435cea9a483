#!/usr/bin/env python3
"""Draws the four 19 x 19 pictures of the moon phase window, the moon as
seen from the northern hemisphere on the window's black ground:

  bitmap_1.xpm  "BITMAP_1"  first quarter, the right half lit
  bitmap_2.xpm  "BITMAP_2"  last quarter, the left half lit
  bitmap_3.xpm  "BITMAP_3"  full moon
  bitmap_4.xpm  "BITMAP_4"  new moon, a dark disc with a faint rim

The lit part is pale yellow with a few grey seas, the unlit part dark
grey.  Run from the repository root:
  python3 tools/pictures/moon_phases.py [--preview DIR]
"""

import math
import sys

from picture_kit import Picture, write_pictures, preview_folder

SIZE = 19
CENTRE = SIZE / 2.0
RADIUS = 8.6

# A few darker patches on the lit face (centre x, centre y, radius).
SEAS = [(7.2, 6.8, 1.6), (10.8, 8.2, 1.3), (8.4, 11.4, 1.2), (12.2, 12.0, 0.9)]


def moon(lit):
    """`lit` tells for a pixel centre (x, y) whether the sun lights it."""
    p = Picture(SIZE, SIZE, fill="K")
    for y in range(SIZE):
        for x in range(SIZE):
            cx, cy = x + 0.5, y + 0.5
            d = math.hypot(cx - CENTRE, cy - CENTRE)
            if d > RADIUS:
                continue
            if lit(cx, cy):
                sea = any(math.hypot(cx - sx, cy - sy) <= r for sx, sy, r in SEAS)
                p.set(x, y, "." if sea else "P")
            else:
                p.set(x, y, "D" if d > RADIUS - 1.0 else "K")
    return p


def main():
    pictures = {
        "bitmap_1": moon(lambda x, y: x >= CENTRE),
        "bitmap_2": moon(lambda x, y: x < CENTRE),
        "bitmap_3": moon(lambda x, y: True),
        "bitmap_4": moon(lambda x, y: False),
    }
    write_pictures(pictures, preview_folder(sys.argv))


if __name__ == "__main__":
    main()
