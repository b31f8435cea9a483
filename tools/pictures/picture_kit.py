"""Shared drawing kit of the picture generators: a pixel picture on a fixed
palette of named colours, and its writers (XPM for the program, enlarged PNG
for looking at it).  Every generator under tools/pictures imports it.

A picture is drawn in the coordinates of its plain size; made with a scale
above 1 it holds that many device pixels per pixel (rounded as the
program's canvas rounds them, platform/canvas.h) and draws its figures at
that resolution: boxes and straight lines on whole device pixels, discs,
slanted lines and shapes given by a test of the pixel centre as finely as
the device allows.  with_scales draws a picture once for the plain size and
once for each device pixel ratio of RATIOS, named "<name>@<ratio>x", which
the program picks for a HiDPI screen (resources/program_pictures.h).  At
scale 1 every figure gives exactly the pixels it always gave.
"""

import math
import os
import struct
import zlib

OUT = os.path.join("resources", "pictures")

PALETTE = {
    ".": (192, 192, 192),  # the button face: the glyphs stand on it
    "K": (0, 0, 0),
    "W": (255, 255, 255),
    "D": (128, 128, 128),
    "Y": (255, 255, 0),
    "O": (255, 128, 0),
    "R": (255, 0, 0),
    "M": (128, 0, 0),
    "B": (0, 0, 255),
    "N": (0, 0, 128),
    "T": (0, 128, 128),
    "C": (0, 255, 255),
    "E": (0, 128, 0),
    "G": (0, 255, 0),
    "P": (255, 255, 192),  # paper
    "U": (128, 64, 0),     # brown
}

# The device pixel ratios drawn besides 1; resources/program_pictures.h
# lists the same.
RATIOS = (1.25, 1.5, 2, 3)

# A pixel the window shows through (XPM only; not one of the 16 colours),
# and what a preview shows for it.
TRANSPARENT = "_"
PREVIEW_BACKGROUND = (224, 224, 224)


def device(v, scale):
    """The device pixel where coordinate v begins: v x scale, halves up."""
    return int(math.floor(v * scale + 0.5))


def ratio_name(name, scale):
    """"bitmap_500" at 2 is "bitmap_500@2x", at 1.25 "bitmap_500@1.25x"."""
    return name if scale == 1 else "%s@%sx" % (name, ("%g" % scale))


def with_scales(name, draw):
    """{name: draw(1), name@<r>x: draw(r) for each r of RATIOS}."""
    return {ratio_name(name, scale): draw(scale) for scale in (1,) + RATIOS}


def distance_to_segment(px, py, x0, y0, x1, y1):
    """Distance of a point from the segment (x0, y0)-(x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


def distance_to_path(points, x, y):
    return min(distance_to_segment(x, y, *a, *b) for a, b in zip(points, points[1:]))


def inside_polygon(points, x, y):
    """Whether (x, y) lies inside the polygon (even-odd rule)."""
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 <= y) != (y1 <= y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


class Picture:
    def __init__(self, w, h, fill=".", scale=1):
        self.scale = scale
        # The stored size, in device pixels.
        self.w, self.h = device(w, scale), device(h, scale)
        self.px = [[fill] * self.w for _ in range(self.h)]

    def d(self, v):
        return device(v, self.scale)

    def _fill(self, x0, y0, x1, y1, c):
        """Device pixels [x0, x1) x [y0, y1)."""
        for y in range(max(y0, 0), min(y1, self.h)):
            row = self.px[y]
            for x in range(max(x0, 0), min(x1, self.w)):
                row[x] = c

    def set(self, x, y, c):
        self._fill(self.d(x), self.d(y), self.d(x + 1), self.d(y + 1), c)

    def get(self, x, y):
        return self.px[self.d(y)][self.d(x)]

    def rect(self, l, t, r, b, fill=None, frame=None):
        """Box with corners (l, t) and (r, b), both inside."""
        x0, y0, x1, y1 = self.d(l), self.d(t), self.d(r + 1), self.d(b + 1)
        inner = (self.d(l + 1), self.d(t + 1), self.d(r), self.d(b))
        for y in range(max(y0, 0), min(y1, self.h)):
            for x in range(max(x0, 0), min(x1, self.w)):
                edge = x < inner[0] or y < inner[1] or x >= inner[2] or y >= inner[3]
                if edge and frame:
                    self.px[y][x] = frame
                elif fill:
                    self.px[y][x] = fill

    def line(self, x0, y0, x1, y1, c):
        """From (x0, y0) to (x1, y1), both ends included; a slanted line is
        walked at the device's resolution, a pixel wide."""
        if x0 == x1 or y0 == y1:
            self._fill(self.d(min(x0, x1)), self.d(min(y0, y1)), self.d(max(x0, x1) + 1), self.d(max(y0, y1) + 1), c)
            return
        size = max(1, int(math.floor(self.scale + 0.5)))
        lead = size // 2

        def middle(v):
            return (self.d(v) + self.d(v + 1)) // 2

        x0, y0, x1, y1 = middle(x0), middle(y0), middle(x1), middle(y1)
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self._fill(x0 - lead, y0 - lead, x0 - lead + size, y0 - lead + size, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def fill_where(self, inside, c, box=None, over=None):
        """Every device pixel whose centre (x, y), in the picture's plain
        coordinates, passes inside(x, y); only within the box (l, t, r, b)
        of plain pixels, both corners inside, when one is given, and only
        over the colours of `over` when that is given."""
        l, t, r, b = box if box else (0, 0, None, None)
        x1 = self.w if r is None else self.d(r + 1)
        y1 = self.h if b is None else self.d(b + 1)
        for y in range(max(self.d(t), 0), min(y1, self.h)):
            v = (y + 0.5) / self.scale
            row = self.px[y]
            for x in range(max(self.d(l), 0), min(x1, self.w)):
                if (over is None or row[x] in over) and inside((x + 0.5) / self.scale, v):
                    row[x] = c

    def polygon(self, points, fill=None, frame=None, over=None):
        """The polygon through `points` (pixel edges, not centres); the frame
        is the band of one pixel inside its edges."""
        def at(x, y):
            if not inside_polygon(points, x, y):
                return None
            return frame if frame and distance_to_path(points + points[:1], x, y) < 1.0 else fill
        for colour in {fill, frame} - {None}:
            self.fill_where(lambda x, y: at(x, y) == colour, colour, over=over)

    def stroke(self, points, width, c):
        """A pen `width` pixels wide along the path through `points`, round
        at its ends and corners."""
        self.fill_where(lambda x, y: distance_to_path(points, x, y) <= width / 2.0, c)

    def disc(self, cx, cy, r, fill=None, frame=None):
        """Pixels whose centres lie within r of (cx, cy); the frame is the outer ring."""
        def distance(x, y):
            return math.hypot(x - cx, y - cy)
        if fill:
            self.fill_where(lambda x, y: distance(x, y) <= r and not (frame and distance(x, y) > r - 1.0), fill)
        if frame:
            self.fill_where(lambda x, y: r - 1.0 < distance(x, y) <= r, frame)

    def smooth_pattern(self, x0, y0, rows, c, clip=None):
        """Stamps the "#" of rows in colour c as a shape with smooth edges:
        a device pixel is inside where the pattern, blended between the
        centres of its pixels, is at least 0.4 set (a little under half,
        so that a small dot stays a dot).  At scale 1 that is the pattern
        itself.  `clip(x, y)`, when given, must hold too."""
        def cell(i, j):
            return 1.0 if 0 <= j < len(rows) and 0 <= i < len(rows[j]) and rows[j][i] == "#" else 0.0

        def inside(x, y):
            fx, fy = x - x0 - 0.5, y - y0 - 0.5
            i, j = int(math.floor(fx)), int(math.floor(fy))
            tx, ty = fx - i, fy - j
            value = ((cell(i, j) * (1 - tx) + cell(i + 1, j) * tx) * (1 - ty) +
                     (cell(i, j + 1) * (1 - tx) + cell(i + 1, j + 1) * tx) * ty)
            return value >= 0.4 and (clip is None or clip(x, y))
        width = max((len(r) for r in rows), default=0)
        self.fill_where(inside, c, box=(x0, y0, x0 + width - 1, y0 + len(rows) - 1))

    def pattern(self, x0, y0, rows, colours):
        """Stamps rows of characters; a blank leaves the pixel alone."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != " ":
                    self.set(x0 + i, y0 + j, colours.get(ch, ch))


def button_face(w, h, scale, pressed=False):
    """A w x h button: light grey face, black frame, white top-left and grey
    bottom-right bevels with a second grey line inside the lower right one;
    pressed, the bevels swap and the second line is left out."""
    p = Picture(w, h, scale=scale)
    right, bottom = w - 1, h - 1
    p.rect(0, 0, right, bottom, frame="K")
    hi, lo = ("D", "W") if pressed else ("W", "D")
    p.line(1, 1, right - 1, 1, hi)
    p.line(1, 1, 1, bottom - 1, hi)
    p.line(1, bottom - 1, right - 1, bottom - 1, lo)
    p.line(right - 1, 1, right - 1, bottom - 1, lo)
    if not pressed:
        p.line(2, bottom - 2, right - 2, bottom - 2, "D")
        p.line(right - 2, 2, right - 2, bottom - 2, "D")
    return p


def xpm(name, pic):
    used = sorted({c for row in pic.px for c in row})
    lines = ["/* XPM */", "static const char *const %s[] = {" % name,
             '"%d %d %d 1",' % (pic.w, pic.h, len(used))]
    for c in used:
        if c == TRANSPARENT:
            lines.append('"%s c None",' % c)
            continue
        r, g, b = PALETTE[c]
        lines.append('"%s c #%02X%02X%02X",' % (c, r, g, b))
    for i, row in enumerate(pic.px):
        lines.append('"%s"%s' % ("".join(row), "," if i + 1 < pic.h else ""))
    lines.append("};")
    return "\n".join(lines) + "\n"


def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pic, scale):
    w, h = pic.w * scale, pic.h * scale
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(PALETTE.get(pic.px[y // scale][x // scale], PREVIEW_BACKGROUND))
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            _png_chunk(b"IDAT", zlib.compress(bytes(raw))) + _png_chunk(b"IEND", b""))


def png_16_colours(pic):
    """The picture at its own size as a PNG of 4-bit palette entries: the 16
    colours of PALETTE, in its order."""
    codes = list(PALETTE)
    index = {c: i for i, c in enumerate(codes)}
    raw = bytearray()
    for row in pic.px:
        raw.append(0)
        for x in range(0, pic.w, 2):
            high = index[row[x]]
            low = index[row[x + 1]] if x + 1 < pic.w else 0
            raw.append(high << 4 | low)
    plte = b"".join(bytes(PALETTE[c]) for c in codes)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", pic.w, pic.h, 4, 3, 0, 0, 0)) +
            _png_chunk(b"PLTE", plte) + _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _png_chunk(b"IEND", b""))


def png_rgba(pic):
    """The picture at its own size as an 8-bit RGBA PNG, the transparent
    pixels fully transparent: the form icon themes take."""
    raw = bytearray()
    for row in pic.px:
        raw.append(0)
        for c in row:
            raw.extend((0, 0, 0, 0) if c == TRANSPARENT else PALETTE[c] + (255,))
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", struct.pack(">IIBBBBB", pic.w, pic.h, 8, 6, 0, 0, 0)) +
            _png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + _png_chunk(b"IEND", b""))


def write_pictures(pictures, preview=None):
    """Writes each picture as resources/pictures/<name>.xpm (and an 8x PNG in
    `preview` when given).  The program finds a picture by its file name:
    bitmap_<number> for numbered pictures, the lower-case name otherwise."""
    os.makedirs(OUT, exist_ok=True)
    if preview:
        os.makedirs(preview, exist_ok=True)
    for name, pic in pictures.items():
        with open(os.path.join(OUT, name + ".xpm"), "w") as f:
            f.write(xpm(name.replace("-", "_").replace("@", "_").replace(".", "_") + "_xpm", pic))
        if preview:
            with open(os.path.join(preview, name + ".png"), "wb") as f:
                f.write(png(pic, 8))


def preview_folder(argv):
    """The folder after --preview on the command line, or None."""
    if "--preview" in argv:
        return argv[argv.index("--preview") + 1]
    return None
