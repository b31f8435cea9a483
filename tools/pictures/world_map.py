#!/usr/bin/env python3
"""Draws the map of the "World Time Zones" dialog, bitmap_1988.png: 395 x 323
pixels in the 16 colours of picture_kit, from the land polygons of Natural
Earth (public domain) as the npm package world-atlas ships them.

From top to bottom:
  - a row of 25 clock faces, one over the middle of each time zone, an hour
    apart: 10 AM over the zone 12 hours west of Greenwich, 10 PM over
    Greenwich, 10 AM again 12 hours east; day hours (6 AM to 6 PM) on light
    faces, night hours on dark ones;
  - the zone letters Y X W ... N Z A B ... K L M (J is not used);
  - the world, longitudes evenly from 180 W to 180 E, latitudes by Miller's
    cylindrical projection at the same scale; land and sea in bands that
    alternate from zone to zone, the zone borders dotted;
  - a longitude scale: 180, 150W ... 30W, 0, 30E ... 150E.

location/world_map.cpp finds a place on the picture with the same frame
numbers (MAP_LEFT, MAP_WIDTH, MAP_TOP); keep the two alike.

The map is drawn again for the device pixel ratios of picture_kit.RATIOS
(bitmap_1988@2x.png, ...): the coastlines and the clock faces at the
device's resolution, the rest on whole device pixels.

Run from the repository root:
  (cd /tmp/atlas && npm install --no-save world-atlas@2.0.2)
  python3 tools/pictures/world_map.py --atlas /tmp/atlas/node_modules/world-atlas/land-50m.json [--preview DIR]
"""

import json
import math
import os
import sys

from picture_kit import OUT, Picture, device, png, png_16_colours, with_scales

WIDTH, HEIGHT = 395, 323
MAP_LEFT = 6       # x of 180 degrees west
MAP_WIDTH = 383    # pixels for 360 degrees
MAP_TOP = 27       # y of the north pole
SCALE = MAP_WIDTH / (2 * math.pi)

CLOCK_Y = 7        # centre row of the clock faces
LETTER_Y = 16      # top row of the zone letters
SCALE_Y = 314      # top row of the longitude labels

ZONE_LETTERS = "YXWVUTSRQPONZABCDEFGHIKLM"  # 12 hours west ... 12 hours east

LAND = ("Y", "G")   # yellow and light green, zone by zone
SEA = ("C", "W")    # cyan and white
BORDER = "D"        # dotted zone borders
FRAME = "K"

# A 5 x 7 pixel font of our own for the letters and the scale.
FONT = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
}


def text(p, x, y, s, colour):
    """Writes s with its top-left corner at (x, y), one blank column between
    the letters."""
    for ch in s:
        p.pattern(x, y, FONT[ch], {"#": colour})
        x += 6


def text_width(s):
    return 6 * len(s) - 1


# --- Projection ---------------------------------------------------------


def miller(lat):
    return 1.25 * math.log(math.tan(math.pi / 4 + 0.4 * math.radians(lat)))


def project(lon, lat):
    """Picture coordinates of a longitude (east positive) and latitude."""
    return (MAP_LEFT + (lon + 180) / 360 * MAP_WIDTH,
            MAP_TOP + (miller(90) - miller(lat)) * SCALE)


MAP_BOTTOM = int(math.ceil(project(0, -90)[1]))


def zone_of_x(x):
    """The zone (-12 .. 12) whose band holds the point at x."""
    lon = (x - MAP_LEFT) / MAP_WIDTH * 360 - 180
    return max(-12, min(12, int(math.floor((lon + 7.5) / 15))))


# --- Land from TopoJSON -------------------------------------------------


def land_rings(path):
    """The rings of the land polygons, each a list of (lon, lat)."""
    with open(path) as f:
        topo = json.load(f)
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * sx + tx, y * sy + ty))
        arcs.append(points)

    def ring(indices):
        points = []
        for i in indices:
            part = arcs[i] if i >= 0 else arcs[~i][::-1]
            points.extend(part if not points else part[1:])
        return points

    rings = []
    for geometry in topo["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            rings.extend(ring(r) for r in polygon)
    return rings


def unwrapped(ring):
    """The ring with its longitudes made continuous where it crosses 180
    degrees (the package joins such polygons whole).  A ring that goes
    round a pole is closed along the pole's edge of the map."""
    points = [ring[0]]
    for lon, lat in ring[1:]:
        previous = points[-1][0]
        step = (lon - previous + 180) % 360 - 180
        points.append((previous + step, lat))
    turn = points[-1][0] - points[0][0]
    if abs(turn) > 180:
        pole = -90 if sum(lat for _, lat in points) < 0 else 90
        points += [(points[-1][0], pole), (points[0][0], pole)]
    return points


def fill_land(rings, scale):
    """The device pixels whose centres lie inside an odd number of rings.
    Each ring is laid down three times, 360 degrees apart, so that what
    lies beyond 180 degrees comes in on the other side."""
    edges = []
    for r in rings:
        ring = unwrapped(r)
        for shift in (-360, 0, 360):
            pts = [project(lon + shift, lat) for lon, lat in ring]
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if y0 != y1:
                    edges.append((x0, y0, x1, y1))
    land = set()
    for row in range(device(MAP_TOP, scale), device(MAP_BOTTOM, scale)):
        yc = (row + 0.5) / scale
        crossings = sorted(x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
                           for x0, y0, x1, y1 in edges if (y0 <= yc) != (y1 <= yc))
        for a, b in zip(crossings[0::2], crossings[1::2]):
            for col in range(int(math.ceil(a * scale - 0.5)), int(math.floor(b * scale - 0.5)) + 1):
                land.add((col, row))
    return land


# --- Drawing ------------------------------------------------------------


def draw_map(p, land):
    right = MAP_LEFT + MAP_WIDTH
    for row in range(p.d(MAP_TOP), p.d(MAP_BOTTOM)):
        for col in range(p.d(MAP_LEFT), p.d(right)):
            band = zone_of_x((col + 0.5) / p.scale) % 2
            p.px[row][col] = (LAND if (col, row) in land else SEA)[band]
    # Zone borders, dotted, at 7.5 degrees either side of every 15.
    for k in range(-11, 13):
        x = int(math.floor(MAP_LEFT + (k * 15 - 7.5 + 180) / 360 * MAP_WIDTH))
        for row in range(MAP_TOP, MAP_BOTTOM, 2):
            p.set(x, row, BORDER)
    p.rect(MAP_LEFT - 1, MAP_TOP - 1, right, MAP_BOTTOM, frame=FRAME)


def draw_clock(p, cx, hour):
    """A face 13 pixels across at column cx; both hands from the middle."""
    day = 6 <= hour < 18
    face, hands = ("W", "K") if day else ("N", "W")
    p.disc(cx + 0.5, CLOCK_Y + 0.5, 6.5, fill=face, frame="K")
    for mark in range(4):
        angle = mark * math.pi / 2
        p.set(cx + round(5 * math.sin(angle)), CLOCK_Y - round(5 * math.cos(angle)), "D")
    p.line(cx, CLOCK_Y, cx, CLOCK_Y - 4, hands)
    angle = (hour % 12) * math.pi / 6
    p.line(cx, CLOCK_Y, cx + round(3 * math.sin(angle)), CLOCK_Y - round(3 * math.cos(angle)), hands)


def draw_header(p):
    for k, letter in enumerate(ZONE_LETTERS):
        cx = int(math.floor(MAP_LEFT + k * 15 / 360 * MAP_WIDTH))
        draw_clock(p, cx, (10 + k) % 24)
        text(p, cx - 2, LETTER_Y, letter, "K")


def draw_scale(p):
    for lon in range(-180, 180, 30):
        x = int(math.floor(MAP_LEFT + (lon + 180) / 360 * MAP_WIDTH))
        for row in range(MAP_BOTTOM + 1, MAP_BOTTOM + 4):
            p.set(x, row, FRAME)
        label = "180" if lon == -180 else "0" if lon == 0 else "%d%s" % (abs(lon), "W" if lon < 0 else "E")
        left = x - text_width(label) // 2
        text(p, max(0, left), SCALE_Y, label, "K")


def world_map(rings, scale):
    p = Picture(WIDTH, HEIGHT, scale=scale)
    draw_map(p, fill_land(rings, scale))
    draw_header(p)
    draw_scale(p)
    return p


def main(argv):
    atlas = argv[argv.index("--atlas") + 1] if "--atlas" in argv else \
        "node_modules/world-atlas/land-50m.json"
    rings = land_rings(atlas)
    os.makedirs(OUT, exist_ok=True)
    for name, p in with_scales("bitmap_1988", lambda scale: world_map(rings, scale)).items():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png_16_colours(p))
        if "--preview" in argv:
            folder = argv[argv.index("--preview") + 1]
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(png(p, 3))


if __name__ == "__main__":
    main(sys.argv)
