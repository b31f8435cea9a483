#!/usr/bin/env python3
"""Draws the 32 x 32 icons of the system information dialog's groups, on a
transparent ground, and writes them as resources/pictures/icon_<N>.xpm:

  icon_4   Hardware Configuration  a processor chip with its pins
  icon_5   Hard Drive Space        a disk drive with its platter and light
  icon_6   Operating Systems       two windows, one over the other
  icon_7   Windows RAM             a memory module with its chips and contacts
  icon_8   Windows Operation       a gear turning in a window
  icon_9   Printer                 a printer with a sheet coming out
  icon_10  Video Card              a monitor on its stand

Each is drawn again for the device pixel ratios of picture_kit.RATIOS
("icon_4@2x.xpm", ...).

Run from the repository root:
  python3 tools/pictures/system_info_icons.py [--preview DIR]
"""

import math
import sys

from picture_kit import TRANSPARENT, Picture, write_pictures, preview_folder, with_scales

SIZE = 32


def blank(s):
    return Picture(SIZE, SIZE, fill=TRANSPARENT, scale=s)


def chip(s):
    p = blank(s)
    # Pins: eight a side, every other pixel pair.
    for i in range(8):
        at = 7 + 2 * i
        for x in (3, 4, 27, 28):
            p.set(x, at, "D")
        for y in (3, 4, 27, 28):
            p.set(at, y, "D")
    p.rect(5, 5, 26, 26, fill="K", frame="D")
    p.rect(10, 10, 21, 21, fill="D", frame="W")   # the die under its lid
    p.rect(12, 12, 19, 19, fill="T")
    p.set(7, 7, "W")                              # the corner mark
    return p


def disk_drive(s):
    p = blank(s)
    p.rect(2, 8, 29, 25, fill=".", frame="K")     # the case
    p.line(3, 9, 28, 9, "W")
    p.line(3, 9, 3, 24, "W")
    p.line(3, 24, 28, 24, "D")
    p.line(28, 10, 28, 24, "D")
    p.disc(12.0, 16.5, 6.5, fill="W", frame="K")  # the platter
    p.disc(12.0, 16.5, 1.6, fill="K")
    p.line(19, 11, 14, 16, "N")                   # the arm over it
    p.rect(19, 10, 20, 11, fill="N")
    p.rect(22, 20, 26, 22, fill="G", frame="E")   # the light
    return p


def window(p, l, t, r, b, title):
    p.rect(l, t, r, b, fill="W", frame="K")
    p.rect(l + 1, t + 1, r - 1, t + 4, fill=title)
    p.rect(r - 4, t + 2, r - 2, t + 3, fill=".")
    for y in range(t + 7, b - 1, 3):
        p.line(l + 3, y, min(r - 3, l + 3 + (y * 7) % (r - l - 6) + 4), y, "D")


def two_windows(s):
    p = blank(s)
    window(p, 2, 3, 21, 19, "N")
    window(p, 10, 11, 29, 28, "B")
    return p


def memory_module(s):
    p = blank(s)
    p.rect(1, 9, 30, 22, fill="E", frame="K")     # the board
    for x in (3, 10, 17, 24):
        p.rect(x, 11, x + 4, 17, fill="K", frame="D")
    for x in range(3, 29, 2):
        p.line(x, 20, x, 22, "Y")                 # the contacts
    p.rect(15, 20, 16, 22, fill=TRANSPARENT)        # the key notch
    p.line(14, 19, 17, 19, "K")
    p.line(14, 20, 14, 22, "K")
    p.line(17, 20, 17, 22, "K")
    return p


def gear_in_window(s):
    p = blank(s)
    p.rect(2, 3, 29, 28, fill="W", frame="K")
    p.rect(3, 4, 28, 7, fill="N")
    cx, cy = 15.5, 18.0

    def in_gear(x, y):
        dx, dy = x - cx, y - cy
        r = math.hypot(dx, dy)
        tooth = (math.degrees(math.atan2(dy, dx)) + 11.25) % 45 < 22.5
        return 2.6 < r <= (9.3 if tooth else 7.0)

    def edge(x, y):
        return any(not in_gear(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))

    p.fill_where(lambda x, y: in_gear(x, y) and not edge(x, y), "D", box=(3, 8, 28, 27))
    p.fill_where(lambda x, y: in_gear(x, y) and edge(x, y), "K", box=(3, 8, 28, 27))
    return p


def printer(s):
    p = blank(s)
    p.rect(9, 2, 22, 10, fill="W", frame="K")     # the sheet in the feeder
    for y in (5, 7):
        p.line(11, y, 20, y, "D")
    p.rect(2, 10, 29, 21, fill=".", frame="K")    # the body
    p.line(3, 11, 28, 11, "W")
    p.line(3, 20, 28, 20, "D")
    p.rect(24, 13, 26, 14, fill="G")              # the power light
    p.rect(7, 18, 24, 29, fill="W", frame="K")    # the printed sheet
    for y in (21, 23, 25, 27):
        p.line(9, y, 22 - (y % 4) * 2, y, "B")
    return p


def monitor(s):
    p = blank(s)
    p.rect(1, 2, 30, 23, fill=".", frame="K")     # the casing
    p.rect(4, 5, 27, 20, fill="N", frame="K")     # the screen
    p.rect(5, 6, 26, 19, fill="B")
    p.line(6, 7, 12, 7, "C")                      # a gleam
    p.line(6, 7, 6, 10, "C")
    p.rect(24, 21, 26, 22, fill="G")
    p.rect(12, 24, 19, 26, fill="D", frame="K")   # the neck
    p.rect(6, 27, 25, 29, fill=".", frame="K")    # the foot
    return p


ICONS = {
    "icon_4": chip,
    "icon_5": disk_drive,
    "icon_6": two_windows,
    "icon_7": memory_module,
    "icon_8": gear_in_window,
    "icon_9": printer,
    "icon_10": monitor,
}


def main():
    pictures = {}
    for name, draw in ICONS.items():
        pictures.update(with_scales(name, draw))
    write_pictures(pictures, preview_folder(sys.argv))


if __name__ == "__main__":
    main()
