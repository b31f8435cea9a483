#!/usr/bin/env python3
"""Draws the program's icon "icon_1": a calendar leaf with a red heading,
its binding rings and a grid of days, one of them marked, and a crescent
moon on a dark blue disc over its lower right corner, on a transparent
ground.

The icon is one drawing of boxes, discs and a crescent on a grid of 32
units, shown two ways: as pixels at any size (the centre of each pixel
decides its colour, frames are one unit wide but never thinner than a
pixel) and as SVG paths.

  resources/pictures/icon_1.xpm      32 x 32, the icon the dialogs show
  resources/pictures/icon_1@<r>x.xpm the same for each device pixel ratio r
  resources/pictures/icon_1_64.xpm   64 x 64  } the same picture drawn larger,
  resources/pictures/icon_1_128.xpm  128 x 128} for task bars and window lists
  packaging/icons/hicolor/NxN/apps/kalendrion.png    N = 16 .. 256, the
                                                     desktop's icon theme
  packaging/icons/hicolor/scalable/apps/kalendrion.svg

Run from the repository root:
  python3 tools/pictures/program_icon.py [--preview DIR]
"""

import math
import os
import sys

from picture_kit import PALETTE, RATIOS, TRANSPARENT, Picture, png_rgba, ratio_name, write_pictures, preview_folder

ICONS = os.path.join("packaging", "icons", "hicolor")
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
UNITS = 32
MARK_GAP = 0.8


def drawing():
    """The icon as shapes in units of the 32-pixel icon, painted in order:
    ("box", left, top, right, bottom, fill, frame) with the right and
    bottom edges outside the box, ("day", ...) a box of the grid of days,
    ("mark", left, top, right, bottom, frame) a frame round the day of
    those edges, MARK_GAP units out, ("disc", cx, cy, r, fill, frame) and
    ("crescent", cx, cy, r, shadow_cx, shadow_cy, shadow_r, fill): the
    disc less the shadow disc."""
    shapes = [
        # The leaf and its heading.
        ("box", 2, 4, 27, 28, "W", "K"),
        ("box", 3, 5, 26, 10, "R", None),
    ]
    # Binding rings over the heading.
    for x in (7, 18):
        shapes.append(("box", x, 2, x + 3, 8, "D", "K"))
    # Days: four rows of five, the marked one in a blue box.
    for row in range(4):
        for col in range(5):
            x, y = 4 + 4.4 * col, 12 + 3.8 * row
            if (row, col) == (1, 2):
                shapes.append(("mark", x, y, x + 2.8, y + 2.2, "B"))
            shapes.append(("day", x, y, x + 2.8, y + 2.2, "R" if col == 4 else "D", None))
    # The moon: a dark disc and the lit crescent.
    cx, cy, r = 23.5, 23.0, 7.2
    shapes.append(("disc", cx, cy, r, "N", "K"))
    shapes.append(("crescent", cx, cy, r - 1.2, cx - 3.2, cy - 1.2, r - 0.6, "Y"))
    return shapes


# --- Pixels -----------------------------------------------------------------

def box_pixels(l, t, r, b, u, day):
    """The first and last columns and rows of a box: the pixels whose
    centres lie in it.  Below 20 pixels, where the days would run
    together, a day keeps its rounded corner and its rounded size, at
    least one pixel, so that the gaps between the days stay."""
    if not day or u >= 0.625:
        return int(round(l * u)), int(round(t * u)), int(round(r * u)) - 1, int(round(b * u)) - 1
    left, top = int(round(l * u)), int(round(t * u))
    return (left, top, left + max(1, int(round((r - l) * u))) - 1,
            top + max(1, int(round((b - t) * u))) - 1)


def mark_pixels(l, t, r, b, u):
    """The frame round a day: MARK_GAP units out, or below 32 pixels, where
    the day would cover part of that, the pixels right round the day's
    own."""
    if u >= 1:
        return box_pixels(l - MARK_GAP, t - MARK_GAP, r + MARK_GAP, b + MARK_GAP, u, False)
    left, top, right, bottom = box_pixels(l, t, r, b, u, True)
    return left - 1, top - 1, right + 1, bottom + 1


def pixels(size):
    """The drawing at `size` x `size` pixels."""
    p = Picture(size, size, fill=TRANSPARENT)
    u = size / UNITS
    frame = max(1, round(u))  # one unit, in whole pixels
    for shape in drawing():
        kind = shape[0]
        if kind in ("box", "day", "mark"):
            if kind == "mark":
                _, l, t, r, b, edge = shape
                fill = None
                left, top, right, bottom = mark_pixels(l, t, r, b, u)
            else:
                _, l, t, r, b, fill, edge = shape
                left, top, right, bottom = box_pixels(l, t, r, b, u, kind == "day")
            for y in range(top, bottom + 1):
                for x in range(left, right + 1):
                    on_edge = min(x - left, right - x, y - top, bottom - y) < frame
                    colour = edge if on_edge and edge else fill
                    if colour:
                        p.set(x, y, colour)
        elif kind == "disc":
            _, cx, cy, r, fill, edge = shape
            for y in range(size):
                for x in range(size):
                    d = math.hypot(x + 0.5 - cx * u, y + 0.5 - cy * u)
                    if d <= r * u:
                        p.set(x, y, edge if edge and d > r * u - frame else fill)
        elif kind == "crescent":
            _, cx, cy, r, sx, sy, sr, fill = shape
            for y in range(size):
                for x in range(size):
                    px, py = x + 0.5, y + 0.5
                    if math.hypot(px - cx * u, py - cy * u) <= r * u and \
                            math.hypot(px - sx * u, py - sy * u) > sr * u:
                        p.set(x, y, fill)
    return p


# --- SVG --------------------------------------------------------------------

def colour(code):
    return "#%02x%02x%02x" % PALETTE[code]


def number(x):
    return ("%.4f" % x).rstrip("0").rstrip(".")


def crescent_path(cx, cy, r, sx, sy, sr):
    """The outline of the disc (cx, cy, r) less the disc (sx, sy, sr), which
    cuts it in two points: the lit arc of the first circle and the
    shadow's arc back."""
    dx, dy = sx - cx, sy - cy
    d = math.hypot(dx, dy)
    a = (r * r - sr * sr + d * d) / (2 * d)
    h = math.sqrt(r * r - a * a)
    mx, my = cx + a * dx / d, cy + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    # Round the far side of the moon, away from the shadow (large arc), then
    # back along the shadow's edge inside the moon (small arc).
    return "M %s %s A %s %s 0 1 0 %s %s A %s %s 0 0 1 %s %s Z" % (
        number(p1[0]), number(p1[1]), number(r), number(r), number(p2[0]), number(p2[1]),
        number(sr), number(sr), number(p1[0]), number(p1[1]))


def svg():
    """The drawing as an SVG of 32 x 32 units."""
    parts = []
    for shape in drawing():
        kind = shape[0]
        if kind == "mark":
            _, l, t, r, b, edge = shape
            shape = ("box", l - MARK_GAP, t - MARK_GAP, r + MARK_GAP, b + MARK_GAP, None, edge)
            kind = "box"
        if kind in ("box", "day"):
            _, l, t, r, b, fill, edge = shape
            if fill:
                parts.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
                    number(l), number(t), number(r - l), number(b - t), colour(fill)))
            if edge:
                parts.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" stroke="%s"/>' % (
                    number(l + 0.5), number(t + 0.5), number(r - l - 1), number(b - t - 1), colour(edge)))
        elif kind == "disc":
            _, cx, cy, r, fill, edge = shape
            parts.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (number(cx), number(cy), number(r),
                                                                        colour(fill)))
            if edge:
                parts.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s"/>' % (
                    number(cx), number(cy), number(r - 0.5), colour(edge)))
        elif kind == "crescent":
            _, cx, cy, r, sx, sy, sr, fill = shape
            parts.append('<path d="%s" fill="%s"/>' % (crescent_path(cx, cy, r, sx, sy, sr), colour(fill)))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 %d %d">\n'
            '<title>Kalendrion</title>\n%s\n</svg>\n' % (UNITS, UNITS, "\n".join(parts)))


def write_theme():
    for size in THEME_SIZES:
        folder = os.path.join(ICONS, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "kalendrion.png"), "wb") as f:
            f.write(png_rgba(pixels(size)))
    folder = os.path.join(ICONS, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "kalendrion.svg"), "w") as f:
        f.write(svg())


def main():
    pictures = {"icon_1": pixels(32), "icon_1_64": pixels(64), "icon_1_128": pixels(128)}
    # The dialogs' icon for each device pixel ratio of a HiDPI screen.
    for scale in RATIOS:
        pictures[ratio_name("icon_1", scale)] = pixels(int(round(UNITS * scale)))
    write_pictures(pictures, preview_folder(sys.argv))
    write_theme()


if __name__ == "__main__":
    main()
