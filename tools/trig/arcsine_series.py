#!/usr/bin/env python3
"""Prints kArcSinSeries of astro/sse_real.h, the checked evaluation's arcsine
polynomial, and how far it lies from the function it stands for.

P(z) approximates (asin(sqrt z) / sqrt z - 1) / z on [0, 1/4]: it is the
polynomial of degree 12 through the function's values at the 13 Chebyshev
nodes of that interval, computed at 200 bits with mpmath (Debian:
python3-mpmath), its coefficients rounded to doubles.  The code takes the
bound 2^-55 for the rounded polynomial; the largest distance found on a fine
grid is printed last, as a comment, and must stay below it.

    python3 tools/trig/arcsine_series.py
"""
import mpmath as mp

mp.mp.prec = 200
DEGREE = 12
LOW, HIGH = mp.mpf(0), mp.mpf(1) / 4


def target(z):
    if z == 0:
        return mp.mpf(1) / 6
    root = mp.sqrt(z)
    return (mp.asin(root) / root - 1) / z


def coefficients():
    count = DEGREE + 1
    nodes = [(LOW + HIGH) / 2 + (HIGH - LOW) / 2 * mp.cos(mp.pi * (2 * k + 1) / (2 * count)) for k in range(count)]
    powers = mp.matrix([[x**j for j in range(count)] for x in nodes])
    solved = mp.lu_solve(powers, mp.matrix([target(x) for x in nodes]))
    return [float(solved[j]) for j in range(count)]


def largest_distance(doubles, steps=4000):
    worst = mp.mpf(0)
    for k in range(steps + 1):
        z = LOW + (HIGH - LOW) * k / steps
        value = sum(mp.mpf(c) * z**j for j, c in enumerate(doubles))
        worst = max(worst, abs(value - target(z)))
    return worst


def main():
    doubles = coefficients()
    print("constexpr double kArcSinSeries[%d] = {" % len(doubles))
    for row in range(0, len(doubles), 5):
        print("    " + " ".join(d.hex() + "," for d in doubles[row:row + 5]))
    print("};")
    print("// largest distance on [0, 1/4]: 2^%.2f" % float(mp.log(largest_distance(doubles), 2)))


if __name__ == "__main__":
    main()
