#!/usr/bin/env python3
"""Draws the four 19 x 19 pictures of the moon phase window, the moon as
seen from the northern hemisphere on the window's black ground:

  bitmap_1.xpm  "BITMAP_1"  first quarter, the right half lit
  bitmap_2.xpm  "BITMAP_2"  last quarter, the left half lit
  bitmap_3.xpm  "BITMAP_3"  full moon
  bitmap_4.xpm  "BITMAP_4"  new moon, a dark disc with a faint rim

The lit part is pale yellow with a few grey seas, the unlit part dark
grey.  Each is drawn again for the device pixel ratios of
picture_kit.RATIOS ("bitmap_1@2x.xpm", ...).  Run from the repository root:
  python3 tools/pictures/moon_phases.py [--preview DIR]
"""

import math
import sys

from picture_kit import Picture, write_pictures, preview_folder, with_scales

SIZE = 19
CENTRE = SIZE / 2.0
RADIUS = 8.6

# A few darker patches on the lit face (centre x, centre y, radius).
SEAS = [(7.2, 6.8, 1.6), (10.8, 8.2, 1.3), (8.4, 11.4, 1.2), (12.2, 12.0, 0.9)]


def moon(lit, s):
    """`lit` tells for a pixel centre (x, y) whether the sun lights it."""
    p = Picture(SIZE, SIZE, fill="K", scale=s)

    def colour(x, y):
        d = math.hypot(x - CENTRE, y - CENTRE)
        if d > RADIUS:
            return "K"
        if lit(x, y):
            return "." if any(math.hypot(x - sx, y - sy) <= r for sx, sy, r in SEAS) else "P"
        return "D" if d > RADIUS - 1.0 else "K"
    for c in ".PD":
        p.fill_where(lambda x, y: colour(x, y) == c, c)
    return p


def main():
    phases = {
        "bitmap_1": lambda x, y: x >= CENTRE,
        "bitmap_2": lambda x, y: x < CENTRE,
        "bitmap_3": lambda x, y: True,
        "bitmap_4": lambda x, y: False,
    }
    pictures = {}
    for name, lit in phases.items():
        pictures.update(with_scales(name, lambda s, lit=lit: moon(lit, s)))
    write_pictures(pictures, preview_folder(sys.argv))


if __name__ == "__main__":
    main()
