#!/usr/bin/python3
"""The program's icon in the desktop's theme: every size there at its size,
with a transparent ground; the SVG drawn by librsvg (Debian librsvg2-bin)
the same picture as the largest PNG; and tools/pictures/program_icon.py
giving again every file it wrote.

  python3 tests/packaging/icons_test.py SOURCE_DIR
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

SOURCE = None
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
THEME = os.path.join("packaging", "icons", "hicolor")


def read_png(data):
    """Width, height and rows of (r, g, b, a) of an 8-bit RGBA or RGB PNG
    without interlacing, as both writers give it."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, (depth, colour, interlace)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 4 if colour == 6 else 3
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        previous = line
    return width, height, rows, colour


class ThemeIcons(unittest.TestCase):
    def read(self, size):
        with open(os.path.join(SOURCE, THEME, "%dx%d" % (size, size), "apps", "kalendrion.png"), "rb") as f:
            return read_png(f.read())

    def test_every_size_is_its_size_on_a_transparent_ground(self):
        for size in SIZES:
            width, height, rows, colour = self.read(size)
            self.assertEqual((width, height, colour), (size, size, 6), size)
            self.assertEqual(rows[0][0][3], 0, "%d: the corner shows through" % size)
            opaque = sum(1 for row in rows for pixel in row if pixel[3] == 255)
            self.assertGreater(opaque, size * size // 2, size)
            self.assertTrue(all(pixel[3] in (0, 255) for row in rows for pixel in row), size)

    def test_the_svg_is_the_same_drawing(self):
        svg = os.path.join(SOURCE, THEME, "scalable", "apps", "kalendrion.svg")
        drawn = subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", svg], check=True,
                               capture_output=True).stdout
        _, _, vector, _ = read_png(drawn)
        _, _, pixels, _ = self.read(256)
        differing = 0
        for vector_row, pixel_row in zip(vector, pixels):
            for v, p in zip(vector_row, pixel_row):
                if (v[3] >= 128) != (p[3] == 255) or (p[3] == 255 and max(abs(v[i] - p[i]) for i in range(3)) > 64):
                    differing += 1
        # Only the edges of curves and the anti-aliased rims may differ.
        self.assertLess(differing, 256 * 256 * 3 // 100)

    def test_the_generator_gives_the_files_again(self):
        with tempfile.TemporaryDirectory(prefix="kal_icons_") as root:
            shutil.copytree(os.path.join(SOURCE, "tools", "pictures"), os.path.join(root, "tools", "pictures"))
            subprocess.run([sys.executable, os.path.join("tools", "pictures", "program_icon.py")], cwd=root,
                           check=True)
            written = []
            for folder, _, files in os.walk(root):
                if os.path.join(root, "tools") not in folder:
                    written += [os.path.relpath(os.path.join(folder, f), root) for f in files]
            # icon_1 at 32, 64 and 128 pixels and at four device pixel ratios,
            # the theme's sizes and its SVG.
            self.assertEqual(len(written), 3 + 4 + len(SIZES) + 1)
            for name in written:
                with open(os.path.join(root, name), "rb") as new, open(os.path.join(SOURCE, name), "rb") as old:
                    self.assertEqual(new.read(), old.read(), name + " is not what the generator draws")


if __name__ == "__main__":
    SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=2)
