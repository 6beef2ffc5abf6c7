"""The inscription, seen close: the dais's carved face.  It speaks in a drawing: the angel with
its wings held level, the two mirrors at its feet and the boss above, and the five lines of the
star that join them, cut into the stone and filled with tarnished gold.  The figure is drawn
from the same points as the rays in the chapel, only smaller."""
import numpy as np

from painter import Layer, Light, box, colour, curve, ellipse, mirrored, polygon, rounded, shade, spline, tube
from props import stone

from _zoom import big_stones, canvas, vignette
from chapel import BOSS, CHILL, HEART, MIRRORS, STAR_CENTRE, WING_TIPS_SOLVED, star_lines

DEPENDS = ["chapel"]
FOLDER = "chapel"
K = 1.3  # the carving's scale against the chapel
LIGHTS = [Light(-100, 40, 200, "ffb466", 2.6, 800), Light(1120, 700, 120, "9ccaf4", 0.9, 700)]


def to_tablet(p):
    return (512 + (p[0] - STAR_CENTRE[0]) * K, 396 + (p[1] - STAR_CENTRE[1]) * K)


def paint_tablet(scene):
    L = canvas("chapel z6/tablet")
    big_stones(L, dim=0.5, base="7a7a84")
    # the slab: dark slate in a moulded stone frame, set into the dais's face
    L.seed("chapel z6/slab")
    L.part(rounded(box(170, 40, 854, 740), 0.04), "6a6a72", bevel=18, ink=1.6, shadow=18, chip=2, rough=1.2)
    L.part(rounded(box(204, 72, 820, 708), 0.03), "2e3038", bevel=8, ink=1.3, shadow=6, z=8, rough=0.6, mottle=0.12)
    a = to_tablet
    hx, hy = a(HEART)
    pale, gold = "b8b4a8", "c89a48"
    # the figure, cut in and filled with pale stone: robe, head, wings held level
    with L.at(hx, 0):
        L.part(mirrored(f"0,{hy - 40} 24,{hy - 34} 40,{hy + 10} 52,{hy + 250} 0,{hy + 256}"), pale, bevel=4, ink=1.1,
               shadow=2, z=10, height=0.4)
    L.part(ellipse(hx, hy - 76, 22, 27), pale, bevel=4, ink=1.1, shadow=2, z=11, height=0.4)
    for w in (1, 2):
        tx, ty = a(WING_TIPS_SOLVED[w])
        f = -1 if w == 1 else 1
        L.part(spline(f"{hx + f * 20},{hy - 34} {(hx + tx) / 2},{ty - 40} {tx},{ty - 4}! {tx - f * 20},{ty + 18} "
                      f"{(hx + tx) / 2},{ty + 56} {hx + f * 24},{hy + 10}"), pale, bevel=4, ink=1.1, shadow=2, z=12,
               height=0.4)
        for j in range(5):  # the feathers, as cut lines
            t = 0.25 + j * 0.15
            x = hx + (tx - hx) * t
            L.line(np.array([(x, ty - 20 + j * 2), (x - f * 14, ty + 40 - j * 8)]), 1.3, 0.7)
    for k in (1, 2):  # the mirrors at the feet, inlaid silver
        mx, my = a(MIRRORS[k])
        L.part(ellipse(mx, my, 24, 10), "9ab4c8", bevel=3, metal=0.8, rough=0.1, ink=1.1, shadow=2, z=14)
    bx, by = a(BOSS)
    for i in range(8):  # the boss's rose
        t = i * np.pi / 4
        L.part(ellipse(bx + 16 * np.cos(t), by + 16 * np.sin(t), 10, 6, np.degrees(t)), pale, bevel=3, ink=1, shadow=2,
               z=14)
    # the star's lines, inlaid with gold, over the figure
    for p, q in star_lines():
        L.part(tube(curve([a(p), a(q)]), 6, 6), gold, bevel=2, metal=0.75, rough=0.15, ink=1, shadow=2, z=20)
    L.part(ellipse(hx, hy, 11, 10), "a8302a", bevel=4, metal=0.3, ink=1, shadow=2, z=22)  # where the heart sits
    L.line(np.array([(210, 600), (270, 580), (300, 620), (360, 640)]), 1.6, 0.7)  # an old crack across a corner
    vignette(L, 512, 400, 600, 0.16)
    scene.picture("z6_tablet", shade(L, LIGHTS, CHILL), (L.x, L.y), "chapel_z6_back", name="napis", trim=False)


def paint(scene):
    paint_tablet(scene)
