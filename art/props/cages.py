"""Hanging iron cages and the things shut up in them.

A cage hangs from the ring at the top of its dome.  It is painted in two passes, so that
what hangs inside sits between them: cage_back (the far bars, the floor plate, the dome's
inside) and cage_front (the near bars, the bands and the ring).  Sizes are for scale 1:
about 84 wide and 150 from the ring to the foot.

The contents are drawn by name (CONTENTS).  Each is a list of outlines so that a scene can
sculpt it (contents) or cut it into a board as a sketch (sketch, for the jailer's tally).
"""
import numpy as np

from painter import colour, curve, ellipse, mirrored, polygon, spline, tube

RUST = "5e463a"
HALF, BODY, DOME = 42, 112, 30  # half width, straight bars' length, dome's rise


def _bars(n):
    """The bars' x offsets (as fractions of the half width) and whether each is on the near side."""
    a = np.linspace(0, np.pi, n, endpoint=False) + np.pi / n / 2
    return [(np.cos(t), True) for t in a] + [(np.cos(t) * 0.96, False) for t in a]


def _bar(L, x, top, f, s, near, col):
    sx = x + f * HALF * s
    rise = DOME * s * np.sqrt(max(0.0, 1 - f * f))
    dome = curve([(x, top + 6 * s), (x + f * HALF * s * 0.55, top + 6 * s + DOME * s - rise * 0.8), (sx, top + DOME * s)])
    p = np.vstack([dome, [(sx, top + (DOME + BODY) * s)]])
    w = (3.6 if near else 2.6) * s
    L.part(tube(p, w, w, w * 1.1), colour(col) * (1 if near else 0.55), metal=0.55, ink=0.8 if near else 0.5,
           shadow=3 if near else 1.5, rough=0.8, z=6 if near else 1)


def cage_back(L, x, top, s=1.0, col=RUST):
    """The far half of a cage hanging from its ring at (x, top)."""
    foot = top + (DOME + BODY) * s
    L.part(ellipse(x, foot, HALF * s, 9 * s), colour(col) * 0.7, bevel=3, metal=0.5, ink=0.8, shadow=2,
           normal=(0, -0.7, 0.7))
    for f, near in _bars(9):
        if not near:
            _bar(L, x, top, f, s, near, col)


def cage_front(L, x, top, s=1.0, col=RUST, door=False):
    """The near half: bars, the bands round the body and the ring it hangs by."""
    foot = top + (DOME + BODY) * s
    for f, near in _bars(9):
        if near and not (door and abs(f) < 0.45):
            _bar(L, x, top, f, s, near, col)
    for y, k in ((top + DOME * s, 1.0), (top + (DOME + BODY * 0.55) * s, 0.98), (foot - 3 * s, 1.02)):
        band = curve([(x - HALF * s * k, y), (x, y + 8 * s), (x + HALF * s * k, y)])
        L.part(tube(band, 4.2 * s, 4.6 * s, 4.2 * s), colour(col) * 1.15, metal=0.6, ink=0.9, shadow=2, z=8)
    L.part(tube(curve([(x - HALF * s, foot), (x, foot + 10 * s), (x + HALF * s, foot)]), 6 * s, 7 * s, 6 * s),
           colour(col) * 0.95, metal=0.5, ink=1, shadow=3, z=9)
    L.part([ellipse(x, top - 2 * s, 9 * s), ellipse(x, top - 2 * s, 5 * s)], "6a6460", metal=0.7, ink=0.8, shadow=2,
           z=10)
    L.part(ellipse(x, top + 7 * s, 8 * s, 4 * s), colour(col) * 1.2, metal=0.6, ink=0.8, shadow=2, z=10)


# --- what hangs inside -----------------------------------------------------------------------------------------
# each: [(outline, colour, options)], centred on (0, 0), about 60 high at scale 1

def _skull():
    return [(mirrored("0,-30 18,-27 25,-12 23,6 14,14 12,26 0,28"), "ece2c8", {"bevel": 10, "unlit": 0.12}),
            (ellipse(-9, -2, 6.5, 7), "201812", {"bevel": 3, "z": 2}), (ellipse(9, -2, 6.5, 7), "201812", {"bevel": 3, "z": 2}),
            (mirrored("0,6 3,12 0,14"), "2a2018", {"bevel": 2, "z": 2}),
            (polygon([(-10, 19), (10, 19), (10, 22), (-10, 22)]), "2a2018", {"bevel": 1, "z": 2})]


def _bell():
    return [(mirrored("0,-30 6,-30! 6,-24 16,-18 20,4 24,18 30,24! 0,26"), "d8a840", {"bevel": 12, "metal": 0.8, "unlit": 0.1}),
            (ellipse(0, 28, 6), "7a5a28", {"bevel": 3, "metal": 0.8, "z": -1})]


def _key():
    return [([ellipse(0, -20, 13), ellipse(0, -20, 6)], "d0b060", {"metal": 0.7, "unlit": 0.12}),
            (polygon([(-3, -8), (3, -8), (3, 28), (-3, 28)]), "d0b060", {"metal": 0.7, "unlit": 0.12, "bevel": 3}),
            (polygon([(3, 14), (13, 14), (13, 19), (8, 19), (8, 23), (13, 23), (13, 28), (3, 28)]), "8a7c68",
             {"metal": 0.8, "bevel": 2})]


def _fish():
    body = spline("-28,0 -12,-12 10,-10 22,0! 10,10 -12,12")
    tail = spline("20,0! 32,-12 30,0 32,12")
    return [(body, "c8d4d8", {"bevel": 8, "metal": 0.4, "unlit": 0.12}), (tail, "b0bcc0", {"bevel": 4, "unlit": 0.1}),
            (ellipse(-18, -2, 3), "101010", {"bevel": 2, "z": 2})]


def _boot():
    return [(spline("-10,-30 8,-30! 8,10 26,18 28,28! -12,28! -12,6"), "8a5a34", {"bevel": 9, "grain": "v", "unlit": 0.08}),
            (polygon([(-13, 24), (29, 24), (29, 30), (-13, 30)]), "2e2016", {"bevel": 2, "z": 2})]


def _hourglass():
    glass = mirrored("0,-24 15,-24! 15,-20 0,0")
    return [(polygon([(-20, -30), (20, -30), (20, -24), (-20, -24)]), "5a3e28", {"bevel": 2}),
            (polygon([(-20, 24), (20, 24), (20, 30), (-20, 30)]), "5a3e28", {"bevel": 2}),
            (glass, "c0d8e0", {"bevel": 6, "metal": 0.6, "z": -1, "unlit": 0.12}),
            (np.c_[glass[:, 0], -glass[:, 1]], "c0d8e0", {"bevel": 6, "metal": 0.6, "z": -1, "unlit": 0.12}),
            (mirrored("0,6 10,20 10,24! 0,24"), "d8b470", {"bevel": 3, "z": 1})]


CONTENTS = {"skull": _skull, "bell": _bell, "key": _key, "fish": _fish, "boot": _boot, "hourglass": _hourglass}


def contents(L, kind, x, y, s=1.0, turn=0.0, z=3):
    """Sculpt a thing that hangs in a cage, centred on (x, y), with a short cord to the dome."""
    L.part(tube(f"{x},{y - 48 * s} {x},{y - 28 * s}", 1.8 * s, 1.8 * s), "3a3028", ink=0.5, shadow=1, z=z)
    with L.at(x, y, s, turn):
        for shape, col, kw in CONTENTS[kind]():
            opts = dict(ink=1.0, shadow=3, z=z)
            opts.update({k: v for k, v in kw.items() if k != "z"})
            opts["z"] = z + kw.get("z", 0)
            L.part(shape, col, **opts)


def sketch(L, kind, x, y, s, cut):
    """Draw a thing's outlines with cut(layer, path): a scratched or charcoal sketch."""
    with L.at(x, y, s):
        for shape, _, kw in CONTENTS[kind]():
            for ring in (shape if isinstance(shape, list) else [shape]):
                if kw.get("z", 0) >= 2 and len(ring) < 20:
                    continue  # tiny details read as noise when scratched
                cut(L, np.vstack([ring, ring[:1]]))
