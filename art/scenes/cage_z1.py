"""The well seen close, looking down its shaft: the coping and its four lamps, rings of stone
going down into the dark, the water at each of its five levels, and the amber eye that floats
on it.  At the lowest level the water lies far down; at the top it laps under the coping.

Groups: cage_z1_back (the well, whole and dry), cage_z1_water (woda_0 .. woda_4, one shown at a
time), cage_z1_eye (oko), cage_z1_air (the water's gleam, additive).
"""
import numpy as np

from painter import Layer, Light, box, colour, curve, ellipse, glow, over, drop_shadow, rows, shade, smoothstep, tint, tube
from props import IRON, chain, stone, stone_colour

from _zoom import HEIGHT, LEFT, RIGHT, canvas, vignette

FOLDER = "cage"
DEPENDS = ["cage"]
from cage import AMBIENT, STONE, WATER, windowed  # noqa: E402

C = (512, 400)  # the shaft's axis
R0 = (300, 250)  # the coping's inner radii (the shaft is seen a little from the side)
LAMPS = [(C[0] + (R0[0] + 45) * np.cos(a), C[1] + (R0[1] + 40) * np.sin(a)) for a in (2.3, 1.9, 1.25, 0.85)]
LEVEL_K = [0.34, 0.46, 0.6, 0.75, 0.9]  # the water's radius at each level, as a share of the coping's
LIGHTS = [Light(1240, 80, 200, "ff9c50", 3.4, 760), Light(-100, 100, 260, "9ccaf4", 1.6, 900),
          Light(C[0], C[1], -60, "6cc8b8", 0.8, 260)]


def ring_at(k, dy=0.0):
    """The shaft's wall at depth share k (1 = the coping, smaller = deeper): centre and radii."""
    return C[0], C[1] + (1 - k) * 70 + dy, R0[0] * k, R0[1] * k


def paint_back(scene):
    L = canvas("cage z1/well")
    L.part(box(LEFT, 0, RIGHT, HEIGHT), "1c1a16", bevel=1, ink=0, shadow=0)
    # the floor round the well
    L.seed("cage z1/floor")
    for y in range(-40, HEIGHT + 60, 110):
        x = LEFT - L.uniform(0, 120)
        while x < RIGHT:
            w = L.uniform(160, 260)
            stone(L, [(x, y), (x + w - 6, y + L.uniform(-4, 4)), (x + w - 6, y + 104), (x, y + 104)], bevel=10, chip=3,
                  col=stone_colour(L, STONE, 0.5), normal=(L.uniform(-0.15, 0.15), -0.5, 1), ink=1.4)
            x += w
    L.darken(1 - glow(L, C[0], C[1], 560), 0.6)  # the floor falls away into the dark
    # the shaft: courses of stone, each ring deeper, smaller and darker
    ks = np.geomspace(1.0, 0.2, 12)
    for i, (ka, kb) in enumerate(zip(ks, ks[1:])):
        L.seed("cage z1/course %d" % i)
        xa, ya, ra, sa = ring_at(ka)
        xb, yb, rb, sb = ring_at(kb)
        n = 18
        off = L.uniform(0, 2 * np.pi)
        for j in range(n):
            a0, a1 = off + 2 * np.pi * j / n, off + 2 * np.pi * (j + 0.96) / n
            q = [(xa + ra * np.cos(a0), ya + sa * np.sin(a0)), (xa + ra * np.cos(a1), ya + sa * np.sin(a1)),
                 (xb + rb * np.cos(a1), yb + sb * np.sin(a1)), (xb + rb * np.cos(a0), yb + sb * np.sin(a0))]
            dim = 0.25 + 0.75 * ((ka - 0.2) / 0.8) ** 1.4
            nrm = (-np.cos((a0 + a1) / 2) * 0.8, -np.sin((a0 + a1) / 2) * 0.8, 0.6)
            stone(L, q, bevel=5, chip=1.5, col=colour(STONE) * L.uniform(0.7, 1.0) * dim, normal=nrm, shadow=2, ink=1.1,
                  z=-40 * (1 - ka))
    x, y, r, s = ring_at(0.2)
    L.part(ellipse(x, y, r, s), "040605", bevel=2, ink=0.5, shadow=0, z=-60)
    # moss and wet streaks down the shaft
    L.seed("cage z1/moss")
    for _ in range(14):
        a = L.uniform(0, 2 * np.pi)
        p = [(ring_at(k)[0] + ring_at(k)[2] * np.cos(a), ring_at(k)[1] + ring_at(k)[3] * np.sin(a)) for k in (0.98, 0.7, 0.45)]
        L.paint(tube(curve(p), 10, 6, 2), "3c5a34", 0.45, 4)
    # the coping: big curved stones with the four lamps set in it
    L.seed("cage z1/coping")
    for j in range(10):
        a0, a1 = 2 * np.pi * j / 10 + 0.1, 2 * np.pi * (j + 0.97) / 10 + 0.1
        q = []
        for a in np.linspace(a0, a1, 6):
            q.append((C[0] + R0[0] * np.cos(a), C[1] + R0[1] * np.sin(a)))
        for a in np.linspace(a1, a0, 6):
            q.append((C[0] + (R0[0] + 90) * np.cos(a), C[1] + (R0[1] + 80) * np.sin(a)))
        stone(L, q, bevel=14, chip=3, col=stone_colour(L, STONE, 0.95), normal=(0, -0.2, 1), shadow=10, ink=1.5, z=20)
    for i, (lx, ly) in enumerate(LAMPS, 1):  # the lamps' glass bosses on the near coping
        L.part(ellipse(lx, ly, 22, 18), "1a1612", bevel=5, ink=1.2, shadow=3, z=26)
        L.part(ellipse(lx, ly, 14, 11), "2c3a34", bevel=6, metal=0.6, rough=0.05, ink=1, shadow=0, z=28)
    # the windlass's chain running down into the water, and a ring bolt
    L.seed("cage z1/chain")
    chain(L, f"{C[0] + 250},{C[1] - 300} {C[0] + 210},{C[1] - 120} {C[0] + 160},{C[1] + 40}", 1.5)
    vignette(L, C[0], C[1], 700, 0.3)
    scene.picture("z1_well", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cage_z1_back", name="studnia_tlo", trim=False)


def paint_water(scene):
    for level, k in enumerate(LEVEL_K):
        x, y, r, s = ring_at(k, 6)
        W = Layer(x - r - 10, y - s - 10, 2 * r + 20, 2 * s + 20, z=10, seed="cage z1/water %d" % level)
        W.part(ellipse(x, y, r, s), colour(WATER) * (0.16 + 0.1 * level), bevel=4, metal=0.95, rough=0.03, ink=0.8,
               shadow=0, unlit=0.04 + 0.03 * level)
        W.paint(ellipse(x + r * 0.3, y + s * 0.3, r * 0.5, s * 0.4), "08100e", 0.5, r * 0.3)  # the deep under the wall
        for j in range(4):
            W.paint(ellipse(x + 20 * k, y + 10 * k, r * (0.2 + j * 0.2), s * (0.2 + j * 0.2)), "a8f0e0", 0.1, 2)
        W.paint(ellipse(x - r * 0.35, y - s * 0.4, r * 0.3, s * 0.08, -0.2), "e8fff8", 0.3, 4)
        W.paint(ellipse(x + r * 0.55, y - s * 0.55, r * 0.18, s * 0.1, 0.5), "ffb060", 0.35, 5)  # the fire, mirrored
        W.buf[8] *= 0.6 + 0.4 * glow(W, x, y, r)  # the walls shade the water's edge
        scene.picture("z1_water_%d" % level, shade(W, LIGHTS, AMBIENT), (W.x, W.y), "cage_z1_water",
                      name="woda_%d" % level)


def paint_eye(scene):
    """The second eye: an amber stone carved like an eye, floating face up."""
    x, y = C[0] + 30, C[1] + 20
    E = Layer(x - 70, y - 56, 140, 112, z=30, seed="cage z1/eye")
    E.paint(ellipse(x, y, 64, 44), "9ae0d0", 0.0)
    E.part(ellipse(x, y, 50, 32), "e8dcc0", bevel=16, rough=0.2, ink=1.3, shadow=0)
    E.part(ellipse(x + 4, y, 25, 25), "e0942c", bevel=11, metal=0.4, rough=0.1, ink=1.1, shadow=2, unlit=0.45, z=3)
    E.part(ellipse(x + 4, y, 10, 12), "140c06", bevel=5, ink=0.4, shadow=0, z=5)
    E.paint(ellipse(x - 6, y - 10, 6, 4), "ffffff", 0.95, 1.5)
    E.line(curve([(x - 50, y), (x, y - 35), (x + 50, y)]), 2, 0.7)
    pic = over(drop_shadow(E.alpha().clip(0, 1), 6, 10, 8, 0.5), shade(E, LIGHTS, AMBIENT))
    pic = over(pic, tint(np.clip(glow(E, x + 4, y, 30) * 0.25, 0, 1) * E.alpha().clip(0, 1), "ffb050"))
    scene.picture("z1_eye", pic, (E.x, E.y), "cage_z1_eye", name="oko")


def paint_lamps(scene):
    """The four lamps lit, one picture each, shown as the well's level rises."""
    for i, (lx, ly) in enumerate(LAMPS, 1):
        G = Layer(lx - 60, ly - 60, 120, 120, z=40, seed="cage z1/lamp %d" % i)
        G.part(ellipse(lx, ly, 14, 11), "9af0c8", bevel=6, metal=0.2, ink=1, shadow=0, unlit=0.95)
        G.paint(ellipse(lx - 3, ly - 3, 6, 4), "f4fff0", 0.9, 1.5, 1)
        pic = over(tint(np.clip(glow(G, lx, ly, 24) * 0.5, 0, 1), "70f0c0"), shade(G, LIGHTS, AMBIENT))
        scene.picture("z1_lamp_%d" % i, pic, (G.x, G.y), "cage_z1_air", name="s%d" % i)


def paint_air(scene):
    x, y, r, s = ring_at(0.9)
    G = Layer(x - r - 40, y - s - 40, 2 * r + 80, 2 * s + 80, seed="cage z1/gleam")
    m = glow(G, x, y, r * 0.8) * 0.12
    scene.picture("z1_gleam", tint(np.clip(windowed(G, m), 0, 1), "60d8c0"), (G.x, G.y), "cage_z1_air", name="poswiata",
                  blend="add")


def paint(scene):
    paint_back(scene)
    paint_water(scene)
    paint_eye(scene)
    paint_lamps(scene)
    paint_air(scene)
