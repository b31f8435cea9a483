#!/usr/bin/env python3
"""Draws the pictures at the left of the two groups of the astronomical
data dialog, each a raised button face of 40 x 40 pixels:

  bitmap_1444  the sun: a yellow disc with an orange rim and eight rays
  bitmap_1555  the moon: a pale crescent with two stars in a night-blue square

Each is drawn again for the device pixel ratios of picture_kit.RATIOS
("bitmap_1444@2x.xpm", ...).

Run from the repository root:
  python3 tools/pictures/astro_pictures.py [--preview DIR]
"""

import math
import sys

from picture_kit import button_face, distance_to_segment, write_pictures, preview_folder, with_scales

SIZE = 40


def sun(s):
    p = button_face(SIZE, SIZE, s)
    c = SIZE / 2
    for k in range(8):
        a = k * math.pi / 4 + math.pi / 8
        x0, y0 = c + 11.0 * math.cos(a), c + 11.0 * math.sin(a)
        x1, y1 = c + 15.5 * math.cos(a), c + 15.5 * math.sin(a)
        p.fill_where(lambda x, y: distance_to_segment(x, y, x0, y0, x1, y1) <= 1.05, "O",
                     box=(3, 3, SIZE - 4, SIZE - 4))
    p.disc(c, c, 9.0, fill="Y", frame="O")
    return p


def moon(s):
    p = button_face(SIZE, SIZE, s)
    p.rect(4, 4, SIZE - 5, SIZE - 5, fill="N", frame="K")
    cx, cy, r = 19.5, 20.0, 11.0

    def lit(x, y):
        return math.hypot(x - cx, y - cy) <= r and math.hypot(x - (cx + 6.0), y - (cy - 3.0)) > r - 1.0
    p.fill_where(lit, "P", box=(5, 5, SIZE - 6, SIZE - 6))
    for sx, sy in ((29, 10), (31, 27)):
        p.set(sx, sy, "W")
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            p.set(sx + dx, sy + dy, "Y")
    return p


def main():
    pictures = with_scales("bitmap_1444", sun)
    pictures.update(with_scales("bitmap_1555", moon))
    write_pictures(pictures, preview_folder(sys.argv))


if __name__ == "__main__":
    main()
