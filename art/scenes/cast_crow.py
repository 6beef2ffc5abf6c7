"""The crow: a jointed cut-out that shifts, turns its head and now and then shakes out its wings.

Crow coordinates: the feet grip (0, 0); it faces left.  The head turns about the
neck (-16, -60), the wings hinge at the shoulder (4, -52).
"""
import numpy as np

from painter import Layer, Light, curve, ellipse, polygon, spline, tube
from props.ui_movie import Sheet, Symbol, lit, pivot, span

FOLDER = "cast"
BLACK = "141418"
SHEEN = "1c1f2a"
NECK = (-16, -60)
SHOULDER = (4, -52)


def lights(L):
    return [Light(L.x - 120, L.y - 140, 160, "a8d0ff", 1.7, 400), Light(L.x + 260, L.y + 40, 120, "ffb466", 0.9, 500)]


def feather(L, root, tip, w, col=BLACK, **kw):
    root, tip = np.array(root, float), np.array(tip, float)
    mid = (root + tip) / 2 + np.array([0, 2.5])
    opts = dict(metal=0.55, rough=0.3, ink=0.6, shadow=1.5, height=0.6)
    opts.update(kw)
    L.part(tube(curve([root, mid, tip]), w * 0.8, w, w * 0.7, 1), col, **opts)


def body(L):
    """Legs, tail and body (the wing and head are separate)."""
    for x in (-6, 5):
        L.part(tube(curve([(x + 2, -22), (x, -10), (x - 1, 0)]), 4, 3, 3), "2e2a28", ink=0.6, shadow=1)
        for a in (-0.9, -0.3, 0.4):
            L.part(tube(curve([(x - 1, 0), (x - 1 + np.cos(a + 3.14) * 7, 1 + np.sin(a) * 1)]), 2.4, 1.6), "2e2a28", ink=0.5, shadow=0)
    for i in range(6):
        feather(L, (22, -34 + i * 0.6), (60 - i * 2.5, -8 + i * 3.2), 8, C_dim(i))
    L.part(spline("-30,-62 -22,-70 -8,-68 10,-58 26,-40 30,-28 14,-18 -6,-16 -20,-26 -28,-40 -32,-52"), BLACK, metal=0.45, rough=0.3, shadow=2, mottle=0.12)
    for j in range(5):
        for i in range(5):
            x, y = -27 + i * 4.5 + j * 2.5, -54 + j * 6 + i * 1.2
            L.part(tube(curve([(x, y), (x + 2, y + 3), (x + 5, y + 5)]), 2.6, 2.2, 0.6), SHEEN, metal=0.6, rough=0.2, ink=0.25, shadow=0.5, height=0.3)


def C_dim(i):
    v = 0.85 + 0.05 * (i % 3)
    return tuple(np.array([0x1e, 0x20, 0x30]) / 255 * v)


def wing(L, spread):
    """The folded wing over the flank, or the wing raised in a shake."""
    if not spread:
        L.part(spline("-10,-58 6,-60 24,-50 40,-30 52,-16 40,-18 20,-24 0,-30 -14,-40"), "22263a", metal=0.55, rough=0.3, shadow=3, ink=0.9)
        for i in range(7):
            feather(L, (-2 + i * 3, -48 + i * 1.5), (36 + i * 2.2, -26 + i * 1.6), 7, SHEEN if i % 2 else BLACK, shadow=1.2)
        for i in range(5):
            feather(L, (-10 + i * 4, -54 + i), (8 + i * 5, -40 + i * 1.5), 6, SHEEN, shadow=0.8)
    else:
        L.part(spline("-6,-56 10,-80 34,-104 52,-110 50,-92 40,-70 24,-54 8,-48"), "1c2030", metal=0.55, rough=0.3, shadow=3, ink=0.9)
        for i in range(8):
            r = np.array([10 + i * 4.5, -66 - i * 4.0])
            t = r + np.array([26 + i * 1.5, -6 - i * 2.2])
            feather(L, r, t, 7, SHEEN if i % 2 else BLACK)


def head(L):
    L.part(spline("-44,-66! -30,-74 -20,-70 -24,-63!"), "34343c", metal=0.8, rough=0.2, shadow=1, ink=0.9, bevel=2.5)
    L.part(spline("-45,-64! -30,-63 -22,-59! -30,-58"), "2a2a30", metal=0.8, rough=0.2, shadow=1, ink=0.9, bevel=2)
    L.part(spline("-27,-74 -18,-82 -6,-80 2,-70 2,-56 -8,-50 -20,-52 -26,-60"), BLACK, metal=0.45, shadow=2, ink=1.0)
    for i in range(5):
        L.part(tube(curve([(-24 + i * 4, -78 + i), (-16 + i * 4, -74 + i * 2), (-10 + i * 4, -66 + i * 2)]), 3, 3, 1), SHEEN, metal=0.6, ink=0.3, shadow=0.5, height=0.4)
    L.part(ellipse(-17, -71, 3.3), "ffc860", unlit=0.9, ink=0.5, shadow=0)
    L.paint(ellipse(-17.4, -71, 1.5), "050505")
    L.paint(ellipse(-18.2, -72, 0.7), "ffffff", 1, 0, 1)


def paint(scene):
    sheet = Sheet(scene)
    P = {}
    for name, fn, args in (("crow_body", body, ()), ("crow_wing", wing, (False,)), ("crow_wing_up", wing, (True,)), ("crow_head", head, ())):
        L = Layer(-56, -140, 128, 150, seed="cast/" + name)
        fn(L, *args)
        P[name] = sheet.picture(lit(L, lights(L)), name)

    def about(pl, point):
        w, h = pl["size"]
        return pivot(pl, (point[0] - pl["x"]) / w, (point[1] - pl["y"]) / h)

    c = Symbol("Crow_art", frames=120)
    c.label("idle", 1).label("flap", 70)
    c.place("body", **about(P["crow_body"], (0, 0)), keys=[
        {"frame": 1, "scaleY": 1}, {"frame": 30, "scaleY": 1.03, "ease": "sine-in-out"}, {"frame": 60, "scaleY": 1, "ease": "sine-in-out"},
        {"frame": 70, "scaleY": 0.96, "ease": "quad-out"}, {"frame": 76, "scaleY": 1.04, "ease": "quad-out"}, {"frame": 84, "scaleY": 1},
        {"frame": 120, "scaleY": 1}])
    c.place("wing", **about(P["crow_wing"], SHOULDER), **span(1, 71), keys=[
        {"frame": 1, "rotation": 0}, {"frame": 30, "rotation": -2, "ease": "sine-in-out"}, {"frame": 60, "rotation": 0, "ease": "sine-in-out"},
        {"frame": 71, "rotation": 0}])
    c.place("wing_up", **about(P["crow_wing_up"], SHOULDER), **span(72, 82), keys=[
        {"frame": 72, "rotation": 10}, {"frame": 75, "rotation": -12, "ease": "quad-out"}, {"frame": 78, "rotation": 8},
        {"frame": 82, "rotation": -4}])
    c.place("wing", **about(P["crow_wing"], SHOULDER), **span(83, 120), keys=[
        {"frame": 83, "rotation": -4}, {"frame": 88, "rotation": 1, "ease": "quad-out"}, {"frame": 92, "rotation": 0}])
    c.place("head", **about(P["crow_head"], NECK), keys=[
        {"frame": 1, "rotation": 0}, {"frame": 14, "rotation": 0}, {"frame": 18, "rotation": -14, "ease": "quad-out"},
        {"frame": 40, "rotation": -14}, {"frame": 44, "rotation": 6, "ease": "quad-out"}, {"frame": 62, "rotation": 6},
        {"frame": 66, "rotation": 0, "ease": "quad-out"}, {"frame": 72, "rotation": -8}, {"frame": 80, "rotation": 4},
        {"frame": 90, "rotation": 0}, {"frame": 104, "rotation": 0}, {"frame": 107, "rotation": 18, "ease": "quad-out"},
        {"frame": 116, "rotation": 18}, {"frame": 120, "rotation": 0, "ease": "quad-in"}])
    sheet.add(c)
    sheet.finish()
