#!/usr/bin/env python3
"""Draws the picture buttons that several dialogs share, each as a raised
button face (normal, bitmap_<N + 1000>) and a sunken one (pressed,
bitmap_<N + 3000>), 34 x 26 pixels with the glyph in the middle:

  12   Print         a printer with a sheet coming out
  14   Copy          two sheets, one over the other
  101  Printer setup a printer with a small gear

Each is drawn again for the device pixel ratios of picture_kit.RATIOS
("bitmap_1012@2x.xpm", ...).

Run from the repository root:
  python3 tools/pictures/dialog_buttons.py [--preview DIR]
"""

import math
import sys

from picture_kit import button_face, write_pictures, preview_folder, with_scales

WIDTH, HEIGHT = 34, 26


def printer(p, x0, y0):
    """A 20 x 16 printer whose top-left corner is (x0, y0)."""
    p.rect(x0 + 5, y0, x0 + 14, y0 + 5, fill="W", frame="K")        # sheet in the feeder
    p.rect(x0, y0 + 5, x0 + 19, y0 + 12, fill="D", frame="K")       # body
    p.line(x0 + 1, y0 + 6, x0 + 18, y0 + 6, "W")
    p.set(x0 + 16, y0 + 8, "G")                                     # power light
    p.rect(x0 + 4, y0 + 10, x0 + 15, y0 + 15, fill="W", frame="K")  # printed sheet
    for y in (y0 + 12, y0 + 14):
        p.line(x0 + 6, y, x0 + 13, y, "D")


def sheets(p, x0, y0):
    """Two 11 x 14 sheets with lines of text, the front one lower right."""
    for dx, dy in ((0, 0), (7, 3)):
        l, t = x0 + dx, y0 + dy
        p.rect(l, t, l + 10, t + 13, fill="W", frame="K")
        for y in range(t + 3, t + 12, 2):
            p.line(l + 2, y, l + 8, y, "B" if dx else "D")


def gear(p, cx, cy):
    """A small gear with eight teeth, centred on (cx, cy)."""
    p.disc(cx, cy, 4.2, fill="Y", frame="K")
    for k in range(8):
        a = k * math.pi / 4
        p.set(int(round(cx - 0.5 + 5 * math.cos(a))), int(round(cy - 0.5 + 5 * math.sin(a))), "K")
    p.disc(cx, cy, 1.6, fill="D")


def face(glyph, pressed, s):
    """The button with its glyph, one pixel lower right when pressed."""
    p = button_face(WIDTH, HEIGHT, s, pressed)
    shift = 1 if pressed else 0
    glyph(p, shift)
    return p


GLYPHS = {
    12: lambda p, s: printer(p, 7 + s, 4 + s),
    14: lambda p, s: sheets(p, 8 + s, 4 + s),
    101: lambda p, s: (printer(p, 3 + s, 4 + s), gear(p, 25 + s, 8 + s)),
}


def main():
    pictures = {}
    for number, glyph in GLYPHS.items():
        for offset, pressed in ((1000, False), (3000, True)):
            pictures.update(with_scales("bitmap_%d" % (number + offset),
                                        lambda s, glyph=glyph, pressed=pressed: face(glyph, pressed, s)))
    write_pictures(pictures, preview_folder(sys.argv))


if __name__ == "__main__":
    main()
