#!/usr/bin/env python3
"""Draws the calendar window's small pictures and writes them as XPM files.

The pictures are ours, drawn here from circles, lines and boxes:

  bitmap_500.xpm .. bitmap_510.xpm  the 20 x 20 toolbar glyphs
  clock2.xpm                        the 16 x 16 daylight-saving clock
  grayingbitmap.xpm                 the 8 x 8 checker that greys a disabled button
  toolbar_data_1.inc                the toolbar resource "ToolBarData_1": little-endian
                                    16-bit words, a count, then (bitmap, value) pairs

Each of the toolbar glyphs and the clock comes drawn again for the device
pixel ratios of picture_kit.RATIOS ("bitmap_500@2x.xpm", ...); the graying
checker works on device pixels and has no such drawings.

The program embeds every file of resources/pictures and finds a picture by
its file name.  Run from the repository root:  python3 tools/pictures/make_pictures.py [--preview DIR]
(--preview also writes enlarged PNG files for looking at them).
"""

import math
import os
import struct
import sys

from picture_kit import OUT, Picture, write_pictures, preview_folder, with_scales


QUESTION = [
    " ### ",
    "##  ##",
    "    ##",
    "   ##",
    "  ##",
    "  ##",
    "",
    "  ##",
    "  ##",
]


def help_index(s):
    """A blue book with a yellow question mark."""
    p = Picture(20, 20, scale=s)
    p.rect(4, 1, 16, 18, fill="B", frame="K")
    p.rect(3, 2, 3, 18, fill="N")
    p.line(5, 17, 15, 17, "W")
    p.line(16, 2, 16, 17, "W")
    p.smooth_pattern(7, 5, QUESTION, "Y")
    return p


def moon_phases(s):
    """A crescent moon lit from the right on a dark disc."""
    p = Picture(20, 20, scale=s)
    p.disc(10, 10, 8.6, fill="N", frame="K")
    p.fill_where(lambda x, y: math.hypot(x - 10, y - 10) <= 7.6 and math.hypot(x - 6.2, y - 10) > 7.4, "Y")
    p.set(14, 4, "W")
    return p


def events(s):
    """A calendar leaf with a red heading and a marked day."""
    p = Picture(20, 20, scale=s)
    p.rect(2, 3, 17, 18, fill="W", frame="K")
    p.rect(3, 4, 16, 7, fill="R")
    for ring in (6, 13):
        p.rect(ring, 1, ring + 1, 5, fill="D", frame="K")
    for row in range(3):
        for col in range(4):
            x, y = 4 + 3 * col, 9 + 3 * row
            p.rect(x, y, x + 1, y + 1, fill="D")
    p.rect(9, 11, 12, 14, frame="R")
    return p


def on_this_day(s):
    """An open book with lines of text."""
    p = Picture(20, 20, scale=s)
    p.rect(1, 4, 9, 16, fill="W", frame="K")
    p.rect(10, 4, 18, 16, fill="W", frame="K")
    p.line(9, 17, 10, 17, "K")
    p.line(1, 17, 8, 17, "U")
    p.line(11, 17, 18, 17, "U")
    for y in (6, 8, 10, 12, 14):
        p.line(3, y, 7, y, "D")
        p.line(12, y, 16, y, "D")
    p.rect(12, 6, 14, 8, fill="R")
    return p


def reports(s):
    """A page of text with its corner turned down."""
    p = Picture(20, 20, scale=s)
    p.rect(4, 1, 15, 18, fill="W", frame="K")
    for i in range(5):
        for x in range(11 + i, 16):
            p.set(x, 1 + i, ".")
    p.line(11, 1, 15, 5, "K")
    p.line(11, 1, 11, 5, "K")
    p.line(11, 5, 15, 5, "K")
    for y in (7, 9, 11, 13, 15):
        p.line(6, y, 13, y, "N")
    p.line(6, 5, 9, 5, "N")
    return p


def astro_data(s):
    """The sun: a yellow disc with orange rays."""
    p = Picture(20, 20, scale=s)
    for k in range(8):
        a = k * math.pi / 4
        x0, y0 = 10 + 5.5 * math.cos(a), 10 + 5.5 * math.sin(a)
        x1, y1 = 10 + 9.0 * math.cos(a), 10 + 9.0 * math.sin(a)
        p.line(int(x0), int(y0), int(round(x1 - 0.5)), int(round(y1 - 0.5)), "O")
    p.disc(10, 10, 5.2, fill="Y", frame="O")
    p.set(8, 8, "W")
    p.set(9, 8, "W")
    p.set(8, 9, "W")
    return p


def world_map(s):
    """A globe with green land and its meridians."""
    p = Picture(20, 20, scale=s)
    p.disc(10, 10, 8.6, fill="B", frame="K")
    land = [
        "      ",
        "  ###      ",
        " #####    ##",
        " ######  ####",
        "  ####   #####",
        "   ##     ###",
        "   ###     #",
        "    ###  ",
        "     ##    ##",
        "     #    ###",
    ]
    def on_globe(x, y):
        return math.hypot(x - 10, y - 10) <= 7.6
    p.smooth_pattern(3, 4, land, "G", clip=on_globe)
    p.fill_where(lambda x, y: on_globe(x, y) and (math.floor(y) == 10 or math.floor(x) == 10), "C")
    return p


def preferences(s):
    """Three sliders with their knobs."""
    p = Picture(20, 20, scale=s)
    for row, knob in ((4, 12), (10, 6), (16, 10)):
        p.line(2, row, 17, row, "D")
        p.line(2, row + 1, 17, row + 1, "W")
        p.rect(knob - 2, row - 2, knob + 2, row + 3, fill="B", frame="K")
        p.line(knob - 1, row - 1, knob + 1, row - 1, "C")
    return p


def position(s):
    """A compass rose with a red north point."""
    p = Picture(20, 20, scale=s)
    p.disc(10, 10, 8.6, frame="D")
    if s == 1:
        compass_points(p)
    else:
        for points, colour in COMPASS_POINTS:
            p.polygon(points, fill=colour, over=".D")
    p.rect(9, 9, 10, 10, fill="W")
    return p


def compass_points(p):
    """The four points in steps of three pixels, north and south first."""
    for y in range(1, 10):
        half = (y - 1) // 3
        for x in range(10 - half - 1, 10 + half + 1):
            p.set(x, y, "R")
    for y in range(10, 19):
        half = (18 - y) // 3
        for x in range(10 - half - 1, 10 + half + 1):
            p.set(x, y, "N")
    for x in range(1, 10):
        half = (x - 1) // 3
        for y in range(10 - half - 1, 10 + half + 1):
            if p.get(x, y) == "." or p.get(x, y) == "D":
                p.set(x, y, "K")
    for x in range(10, 19):
        half = (18 - x) // 3
        for y in range(10 - half - 1, 10 + half + 1):
            if p.get(x, y) == "." or p.get(x, y) == "D":
                p.set(x, y, "K")


# The same points with straight sides, for the finer drawings.
COMPASS_POINTS = [
    ([(9, 1), (11, 1), (13, 10), (7, 10)], "R"),
    ([(7, 10), (13, 10), (11, 19), (9, 19)], "N"),
    ([(1, 9), (10, 7), (10, 13), (1, 11)], "K"),
    ([(19, 9), (19, 11), (10, 13), (10, 7)], "K"),
]


INFO = [
    "##",
    "##",
    "",
    "###",
    " ##",
    " ##",
    " ##",
    "####",
]


def system_info(s):
    """A screen showing a white "i"."""
    p = Picture(20, 20, scale=s)
    p.rect(1, 2, 18, 14, fill="D", frame="K")
    p.rect(3, 4, 16, 12, fill="N")
    p.line(3, 4, 16, 4, "K")
    p.line(3, 4, 3, 12, "K")
    p.pattern(8, 4, INFO, {"#": "W"})
    p.rect(7, 15, 12, 16, fill="D", frame="K")
    p.rect(4, 17, 15, 18, fill="D", frame="K")
    return p


ARROW = [
    "K",
    "KK",
    "KWK",
    "KWWK",
    "KWWWK",
    "KWWWWK",
    "KWWWWWK",
    "KWWWWWWK",
    "KWWWWWWWK",
    "KWWWWKKKKK",
    "KWWKWWK",
    "KWK KWWK",
    "KK  KWWK",
    "K    KWWK",
    "     KWWK",
    "      KK",
]


# The pointer's outline for the finer drawings, from its tip.
ARROW_OUTLINE = [(0, 0), (10, 9.3), (10, 10.2), (7, 10.2), (9.1, 14.8), (7.9, 16.1), (6.5, 16.1), (4.2, 11.2),
                 (3.8, 10.9), (0.6, 14.1), (0, 14.1)]


def context_help(s):
    """The pointer with a question mark beside it."""
    p = Picture(20, 20, scale=s)
    if s == 1:
        p.pattern(1, 2, ARROW, {})
    else:
        p.polygon([(1 + x, 2 + y) for x, y in ARROW_OUTLINE], fill="W", frame="K")
    p.smooth_pattern(12, 2, QUESTION, "B")
    return p


def clock2(s):
    """A clock face with its hands at ten past ten, and a red hour-ahead arc."""
    p = Picture(16, 16, fill="W", scale=s)
    p.disc(8, 8, 7.6, fill="W", frame="K")
    for k in range(12):
        a = k * math.pi / 6
        x, y = 8 + 5.6 * math.sin(a), 8 - 5.6 * math.cos(a)
        p.set(int(x), int(y), "D" if k % 3 else "K")
    p.line(8, 8, 8, 3, "K")     # minute hand
    p.line(8, 8, 11, 6, "K")    # hour hand
    p.line(7, 8, 7, 4, "K")
    p.set(8, 8, "R")
    for k in range(6):
        a = -math.pi / 2 + k * math.pi / 15
        x, y = 8 + 6.7 * math.cos(a), 8 + 6.7 * math.sin(a)
        p.set(int(round(x - 0.5)), int(round(y - 0.5)), "R")
    return p


def graying():
    """Every other pixel: white lets the glyph through, grey shows the face."""
    p = Picture(8, 8, fill="W")
    for y in range(8):
        for x in range(8):
            if (x + y) % 2:
                p.set(x, y, ".")
    return p


# The toolbar of the calendar window: (bitmap, command) for a button,
# (0, width) for a gap.
TOOLBAR_1 = [
    (500, 198), (0, 8), (501, 202), (502, 203), (503, 204), (505, 300), (504, 205),
    (0, 8), (506, 301), (508, 303), (509, 206), (507, 302), (510, 307),
]


PICTURES = {
    "bitmap_500": help_index, "bitmap_501": moon_phases, "bitmap_502": events,
    "bitmap_503": on_this_day, "bitmap_504": reports, "bitmap_505": astro_data,
    "bitmap_506": world_map, "bitmap_507": system_info, "bitmap_508": preferences,
    "bitmap_509": position, "bitmap_510": context_help, "clock2": clock2,
}


def toolbar_words(tools):
    data = struct.pack("<H", len(tools))
    for bitmap, value in tools:
        data += struct.pack("<HH", bitmap, value)
    return data


def main():
    pictures = {"grayingbitmap": graying()}
    for name, draw in PICTURES.items():
        pictures.update(with_scales(name, draw))
    write_pictures(pictures, preview_folder(sys.argv))
    data = toolbar_words(TOOLBAR_1)
    with open(os.path.join(OUT, "toolbar_data_1.inc"), "w") as f:
        f.write("// ToolBarData_1, written by tools/pictures/make_pictures.py: a count of tools,\n")
        f.write("// then (bitmap, value) pairs, little-endian 16-bit words.\n")
        f.write(", ".join("0x%02X" % b for b in data) + "\n")


if __name__ == "__main__":
    main()
