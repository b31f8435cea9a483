#!/usr/bin/env python3
"""Draws the program's icon "icon_1": a calendar leaf with a red heading,
its binding rings and a grid of days, one of them marked, and a crescent
moon on a dark blue disc over its lower right corner, on a transparent
ground.

  icon_1.xpm      32 x 32, the icon the dialogs show
  icon_1_64.xpm   64 x 64  } the same picture drawn larger, for the
  icon_1_128.xpm  128 x 128} desktop's task bar and window list

Run from the repository root:
  python3 tools/pictures/program_icon.py [--preview DIR]
"""

import math
import sys

from picture_kit import TRANSPARENT, Picture, write_pictures, preview_folder


def icon(s):
    p = Picture(s, s, fill=TRANSPARENT)
    u = s / 32.0  # one pixel of the 32-pixel icon

    def box(l, t, r, b, fill=None, frame=None):
        p.rect(int(round(l * u)), int(round(t * u)), int(round(r * u)) - 1, int(round(b * u)) - 1, fill, frame)

    # The leaf and its heading.
    box(2, 4, 27, 28, fill="W", frame="K")
    box(3, 5, 26, 10, fill="R")
    # Binding rings over the heading.
    for x in (7, 18):
        box(x, 2, x + 3, 8, fill="D", frame="K")
    # Days: four rows of five, the marked one in a blue box.
    for row in range(4):
        for col in range(5):
            x, y = 4 + 4.4 * col, 12 + 3.8 * row
            if (row, col) == (1, 2):
                box(x - 0.8, y - 0.8, x + 3.6, y + 3.0, frame="B")
            box(x, y, x + 2.8, y + 2.2, fill="R" if col == 4 else "D")
    # The moon: a dark disc and the lit crescent.
    cx, cy, r = 23.5 * u, 23.0 * u, 7.2 * u
    p.disc(cx, cy, r, fill="N", frame="K")
    for y in range(s):
        for x in range(s):
            px, py = x + 0.5, y + 0.5
            inside = math.hypot(px - cx, py - cy) <= r - 1.2 * u
            shadow = math.hypot(px - (cx - 3.2 * u), py - (cy - 1.2 * u)) <= r - 0.6 * u
            if inside and not shadow:
                p.set(x, y, "Y")
    return p


def main():
    write_pictures({"icon_1": icon(32), "icon_1_64": icon(64), "icon_1_128": icon(128)},
                   preview_folder(sys.argv))


if __name__ == "__main__":
    main()
