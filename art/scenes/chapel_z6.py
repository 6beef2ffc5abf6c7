"""The inscription, seen close: the dais's carved face.  It speaks in a drawing: the angel with
its wings held level, the two mirrors at its feet and the boss above, and the five lines of the
star that join them, cut into the stone and filled with tarnished gold.  The figure is drawn
from the same points as the rays in the chapel, only smaller."""
import numpy as np

from painter import Layer, Light, colour, curve, ellipse, mirrored, polygon, shade, spline, tube
from props import stone

from _zoom import canvas, vignette
from chapel import BOSS, CHILL, HEART, MIRRORS, STAR_CENTRE, WING_TIPS_SOLVED, star_lines

DEPENDS = ["chapel"]
FOLDER = "chapel"
K = 1.25  # the carving's scale against the chapel
LIGHTS = [Light(-100, 40, 200, "ffb466", 2.6, 800), Light(1120, 700, 120, "9ccaf4", 0.9, 700)]


def to_tablet(p):
    return (512 + (p[0] - STAR_CENTRE[0]) * K, 396 + (p[1] - STAR_CENTRE[1]) * K)


def paint_tablet(scene):
    L = canvas("chapel z6/tablet")
    L.seed("chapel z6/stones")
    for y0, y1 in ((-40, 70), (70, 700), (700, 808)):
        x = -200
        while x < 1230:
            w = L.uniform(220, 360) if y0 != 70 else 1430
            stone(L, [(x, y0), (x + w, y0), (x + w, y1), (x, y1)], bevel=14, col=colour("8a8a90") * L.uniform(0.85, 1),
                  chip=3, ink=1.5)
            x += w
    # the figure, cut into the face of the stone
    a = lambda p: to_tablet(p)
    hx, hy = a(HEART)
    with L.at(hx, 0):
        L.dent(mirrored(f"0,{hy - 36} 22,{hy - 30} 36,{hy} 46,{hy + 230} 0,{hy + 236}"), 5, 1.5, 0.5)  # the robe
    L.dent(ellipse(hx, hy - 70, 22, 26), 5, 1.5, 0.5)
    for w in (1, 2):  # the wings, level
        tx, ty = a(WING_TIPS_SOLVED[w])
        L.dent(spline(f"{hx},{hy - 30} {(hx + tx) / 2},{ty - 34} {tx},{ty} {(hx + tx) / 2},{ty + 40} {hx},{hy}"), 4, 1.5, 0.4)
    for k in (1, 2):  # the mirrors, round, at the feet
        mx, my = a(MIRRORS[k])
        L.dent(ellipse(mx, my, 26, 10), 4, 1, 0.4)
    bx, by = a(BOSS)
    for i in range(8):
        t = i * np.pi / 4
        L.dent(ellipse(bx + 18 * np.cos(t), by + 18 * np.sin(t), 10, 6, np.degrees(t)), 3, 1, 0.3)
    # the star's lines, inlaid with gold
    for p, q in star_lines():
        line = tube(curve([a(p), a(q)]), 7, 7)
        L.dent(line, 4, 0.8, 0.5)
        L.paint(line, "b08a3c", 0.85, 0.6)
    L.paint(ellipse(hx, hy, 9), "b03a2a", 0.8, 1)  # where the heart sits
    # moss in the cracks, a crack through a corner
    L.line(np.array([(-200, 620), (-60, 600), (40, 640), (120, 700)]), 2, 0.8)
    vignette(L, 512, 400, 600, 0.16)
    scene.picture("z6_tablet", shade(L, LIGHTS, CHILL), (L.x, L.y), "chapel_z6_back", name="napis", trim=False)


def paint(scene):
    paint_tablet(scene)
