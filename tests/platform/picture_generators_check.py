#!/usr/bin/env python3
"""Runs the picture generators of tools/pictures in a scratch folder and
compares what they write with resources/pictures: every committed picture
they draw, for every device pixel ratio, is their output byte for byte.
The world map needs the coastline data and is left out, and so is the
program's icon, whose generator has a task of its own.

Usage: picture_generators_check.py SOURCE_DIR
"""

import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

GENERATORS = ["make_pictures.py", "astro_pictures.py", "dialog_buttons.py", "moon_phases.py",
              "system_info_icons.py"]


def main(source):
    committed = os.path.join(source, "resources", "pictures")
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(os.path.join(source, "tools", "pictures"), os.path.join(scratch, "tools", "pictures"))
        for generator in GENERATORS:
            subprocess.run([sys.executable, os.path.join("tools", "pictures", generator)], cwd=scratch, check=True)
        written = os.path.join(scratch, "resources", "pictures")
        names = sorted(os.listdir(written))
        differing = [n for n in names
                     if not os.path.exists(os.path.join(committed, n)) or
                     not filecmp.cmp(os.path.join(written, n), os.path.join(committed, n), shallow=False)]
    if differing:
        print("not as the generators draw them:", " ".join(differing))
        return 1
    print("%d pictures as their generators draw them" % len(names))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
