"""Shared drawing kit of the picture generators: a pixel picture on a fixed
palette of named colours, and its writers (XPM for the program, enlarged PNG
for looking at it).  Every generator under tools/pictures imports it.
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

# A pixel the window shows through (XPM only; not one of the 16 colours),
# and what a preview shows for it.
TRANSPARENT = "_"
PREVIEW_BACKGROUND = (224, 224, 224)


class Picture:
    def __init__(self, w, h, fill="."):
        self.w, self.h = w, h
        self.px = [[fill] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, l, t, r, b, fill=None, frame=None):
        """Box with corners (l, t) and (r, b), both inside."""
        for y in range(t, b + 1):
            for x in range(l, r + 1):
                edge = x in (l, r) or y in (t, b)
                if edge and frame:
                    self.set(x, y, frame)
                elif fill:
                    self.set(x, y, fill)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, fill=None, frame=None):
        """Pixels whose centres lie within r of (cx, cy); the frame is the outer ring."""
        for y in range(self.h):
            for x in range(self.w):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= r:
                    if frame and d > r - 1.0:
                        self.set(x, y, frame)
                    elif fill:
                        self.set(x, y, fill)

    def pattern(self, x0, y0, rows, colours):
        """Stamps rows of characters; a blank leaves the pixel alone."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != " ":
                    self.set(x0 + i, y0 + j, colours.get(ch, ch))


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
            raw.extend(PALETTE.get(pic.get(x // scale, y // scale), PREVIEW_BACKGROUND))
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
            f.write(xpm(name.replace("-", "_") + "_xpm", pic))
        if preview:
            with open(os.path.join(preview, name + ".png"), "wb") as f:
                f.write(png(pic, 8))


def preview_folder(argv):
    """The folder after --preview on the command line, or None."""
    if "--preview" in argv:
        return argv[argv.index("--preview") + 1]
    return None
