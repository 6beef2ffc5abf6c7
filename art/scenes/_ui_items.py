"""The five items of the demo as the bag shows them, each centred on its origin, about 76 px across.

A helper of ui_bag (no pictures of its own): ui_bag bakes them into the item symbol.
"""
import numpy as np

from painter import Layer, box, curve, ellipse, polygon, tube
from props.ui_kit import BRASS, rivet
from props.ui_movie import lit, with_shadow

BONE = "dccfae"
R = 44  # half the painted square; items stay inside +-38


def _bone(L, a, b, w, bow=1.5):
    a, b = np.array(a, float), np.array(b, float)
    d = (b - a) / np.hypot(*(b - a))
    n = np.array([-d[1], d[0]])
    L.part(
        [tube(curve([a, (a + b) / 2 + n * bow, b]), w * 1.6, w, w * 0.85, w * 0.85, w, w * 1.6)]
        + [ellipse(*(e + n * s * w * 0.42), w * 0.62) for e in (a, b) for s in (1, -1)],
        BONE, evenodd=False, shadow=2, ink=0.8, bevel=None, mottle=0.08,
    )


def hand(L):
    """The skeleton's hand, as the cell shows it: the same bones, seen close."""
    from props.bones import hand as bone_hand
    L.part(tube(curve([(30, 38), (22, 30), (15, 23)]), 10, 9, 8), BONE, shadow=2, ink=0.8)
    bone_hand(L, 14, 22, 145, 1.85, 0.5, 1.2)


def eye(L):
    """A glass eye, bright iris turned a little aside, veins in the white."""
    L.part(ellipse(0, 0, 27), "e8e2d4", bevel=None, ink=1.4, shadow=5, rough=0.1, mottle=0.05)
    for k in range(7):
        a = L.uniform(0, 2 * np.pi)
        p = [(np.cos(a) * 26, np.sin(a) * 26)]
        for _ in range(3):
            a += L.uniform(-0.5, 0.5)
            r = np.hypot(*p[-1]) - L.uniform(4, 7)
            p.append((np.cos(a) * r, np.sin(a) * r))
        L.paint(tube(curve(p), 1.3, 0.9, 0.4), "a83028", 0.7, 0.3)
    L.paint(ellipse(-6, -3, 13), "2f6f8a", 1, 0.4)
    L.paint(ellipse(-6, -3, 13), "4ea0b8", 0.6, 3)
    for k in range(18):
        a = k / 18 * 2 * np.pi
        L.paint(tube(curve([(-6 + np.cos(a) * 5, -3 + np.sin(a) * 5), (-6 + np.cos(a) * 12, -3 + np.sin(a) * 12)]), 0.6, 1.2), "163848", 0.6)
    L.paint(ellipse(-6, -3, 13.5), "10222c", 0.0)
    L.line(curve([(-6 + 13 * np.cos(t), -3 + 13 * np.sin(t)) for t in np.linspace(0, 2 * np.pi, 24)]), 1.0, 0.8)
    L.paint(ellipse(-6, -3, 5.5), "050505", 1, 0.3, 0.6)
    L.bump(ellipse(-6, -3, 13), 4, 3)
    L.paint(ellipse(-13, -12, 4.5, 3, -0.6), "ffffff", 0.95, 1.2, 1)
    L.paint(ellipse(6, 10, 2, 1.2, -0.6), "ffffff", 0.5, 0.8, 1)


def rack(L):
    """A toothed brass rack, worn bright on its teeth, with two mounting holes."""
    with L.at(0, 0, 1, -32):
        top = [(-42, -4)]
        for i in range(9):
            x = -40 + i * 9.0
            top += [(x, -4), (x + 2, -14), (x + 5.5, -14), (x + 7.5, -4)]
        top += [(42, -4), (42, 12), (-42, 12)]
        L.part([polygon(top), ellipse(-30, 4, 3), ellipse(30, 4, 3)], BRASS, metal=1, rough=0.3, bevel=3.5, chip=0.5, ink=1.3, shadow=5)
        L.paint(box(-42, -14, 42, -8), "f0d080", 0.45, 1)
        L.paint(ellipse(8, 6, 12, 5), "4a7a5a", 0.4, 3)
        L.line("-40,8 0,8.5 40,8", 0.7, 0.4)
        for x in (-30, 30):
            L.part(ellipse(x, 4, 2.8), "1a1410", ink=0.4, shadow=0, height=-0.2)


def heart(L):
    """The angel's heart: a carved garnet heart bound in a gold band."""
    sh = "0,-14 10,-26 26,-26 34,-12 30,6 16,22 0,36! -16,22 -30,6 -34,-12 -26,-26 -10,-26 0,-14!"
    L.part(sh, "8a1018", bevel=16, height=0.9, rough=0.15, mottle=0.1, metal=0.35, ink=1.4, shadow=5)
    for p in ("0,-12 -2,6 0,34", "-24,-20 -14,4 0,34", "24,-20 14,4 0,34"):
        L.line(p, 0.9, 0.55)
    L.bump(ellipse(-14, -12, 8, 10), 6, 4)
    L.paint(ellipse(-16, -16, 6, 4, -0.6), "ff9080", 0.7, 2, 0.6)
    L.paint(ellipse(10, 14, 9, 6), "ff3020", 0.35, 5, 0.5)
    L.part(tube("-33,-6 -14,2 0,-2 14,2 33,-6", 4.5, 5, 5, 5, 4.5), "c89a40", metal=1, rough=0.2, bevel=2, ink=0.9, shadow=2)
    rivet(L, 0, -1, 3.2, "e0b850")


def mirror_piece(L):
    """A shard of silvered mirror with a bright bevelled edge, the night sky and moon caught in it."""
    pts = [(-34, -28), (4, -38), (10, -20), (34, -6), (22, 34), (-2, 18), (-14, 26), (-30, 6)]
    L.part(polygon(pts), "c8d4e0", metal=1.0, rough=0.05, bevel=2.5, mottle=0.03, ink=1.4, shadow=6)
    inner = [(x * 0.86 + 0.5, y * 0.86 - 0.5) for x, y in pts]
    L.paint(polygon(inner), "1e2c44", 1, 0.8, 0.85)
    L.paint(ellipse(-4, 4, 22, 26, 0.5), "3e5a82", 0.8, 9, 0.85)
    L.paint(ellipse(8, -14, 6.5), "f4f2e0", 1, 0.8, 1)
    L.paint(ellipse(8, -14, 12), "9ab8d8", 0.35, 5, 1)
    for p, a in (("-26,4 -8,-16 2,-30", 0.75), ("-12,16 8,-4 26,-8", 0.4)):
        L.paint(tube(p, 0.4, 2.4, 0.3), "ffffff", a, 0.7, 1)
    L.line("-2,18 2,6 10,2", 0.8, 0.6)


ITEMS = {4: ("hand", hand), 3: ("eye", eye), 5: ("rack", rack), 6: ("heart", heart), 7: ("mirror_piece", mirror_piece)}


def paint(item_id, seed_prefix="item"):
    name, fn = ITEMS[item_id]
    L = Layer(-R, -R, 2 * R, 2 * R, seed=seed_prefix + ":" + name)
    fn(L)
    return name, with_shadow(lit(L), 2, 4, 3, 0.5)
