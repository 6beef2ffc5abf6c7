"""The skulls' eyes, seen close: two skulls on their ledge, each with one dull amber eye in place
and one empty socket.  The eye set into a socket is its own picture; once it sits there, both of
its skull's eyes kindle (an additive glow of its own)."""
import numpy as np

from painter import Layer, Light, colour, ellipse, glow, over, shade, spline, tint, tube
from props import skull, stone

from _zoom import big_stones, canvas, vignette
from chapel import CHILL

DEPENDS = ["chapel"]
FOLDER = "chapel"
SKULLS = [(330, 360), (700, 360)]
SCALE = 1.5
# each skull's empty socket, where its eye goes, and the socket that still holds its old eye
EMPTY = [(SKULLS[0][0] + 61, SKULLS[0][1] + 9), (SKULLS[1][0] - 61, SKULLS[1][1] + 9)]
KEPT = [(SKULLS[0][0] - 38, SKULLS[0][1] + 9), (SKULLS[1][0] + 38, SKULLS[1][1] + 9)]
LIGHTS = [Light(-80, 100, 240, "ffb466", 2.2, 700), Light(1100, 40, 260, "9ccaf4", 1.2, 800)]


def eye(L, x, y, bright=1.0):
    L.part(ellipse(x, y, 15, 13), colour("d88c30") * bright, bevel=7, metal=0.5, rough=0.08, ink=1.1, shadow=4, z=40,
           unlit=0.25)
    L.paint(ellipse(x, y, 6, 8), "3a1808", 0.8, 1.5)  # the pupil
    L.paint(ellipse(x - 5, y - 5, 3.5), "fff4d0", 0.9, 1)


def paint_back(scene):
    L = canvas("chapel z3/niche")
    big_stones(L, dim=0.55, base="7a7a84")
    L.seed("chapel z3/ledge")
    stone(L, [(-200, 524), (1230, 520), (1230, 610), (-200, 620)], bevel=18, normal=(0, -0.7, 0.7), col=colour("7a7a82"),
          shadow=14, shadow_strength=0.8)
    # what else lies on the ledge: a burnt-down candle in its own wax, two long bones, a rusted key-ring
    L.seed("chapel z3/ledge things")
    L.part(spline("930,528 990,526 1000,540 920,542"), "d8ccb0", bevel=4, ink=1.1, shadow=4, z=20)
    L.part(spline("944,528! 976,528! 974,488 962,482 946,490"), "e0d4b8", bevel=8, ink=1.2, shadow=6, z=22)
    L.part(tube("960,484 961,472", 2.6, 1.8), "1a1410", ink=0, shadow=0, z=24)
    from props import bone, chain
    bone(L, (60, 526), (220, 534), 12, z=20)
    bone(L, (90, 540), (250, 520), 11, z=22)
    chain(L, "1060,536 1100,530 1140,538", 0.9, z=20)
    for k, (x, y) in enumerate(SKULLS, 1):
        L.seed("chapel z3/skull %d" % k)
        with L.at(x, y, SCALE, 0, flip=1 if k == 1 else -1):
            skull(L, turn=10, gape=10)
        eye(L, *KEPT[k - 1], bright=0.6)
        L.part(ellipse(*EMPTY[k - 1], 14, 13), "0c0808", bevel=5, ink=1.0, shadow=0, z=38)
    from painter import cobweb
    web = cobweb(L, (1100, 40), [(960, 30), (930, 150), (990, 260), (1100, 320), (1180, 200)], 0.3)
    vignette(L, 512, 380, 560, 0.12)
    scene.picture("z3_niche", over(shade(L, LIGHTS, CHILL), web), (L.x, L.y), "chapel_z3_back", name="czaszki", trim=False)


def paint_eyes(scene):
    for k in (1, 2):
        x, y = EMPTY[k - 1]
        E = Layer(x - 28, y - 28, 56, 56, z=40, seed="chapel z3/eye %d" % k)
        eye(E, x, y)
        scene.picture("z3_eye_%d" % k, shade(E, LIGHTS, CHILL, 0.2), (E.x, E.y), "chapel_z3_eyes", name="oko_%d" % k)
        G = Layer(x - 150, y - 110, 300, 220, seed="chapel z3/glow %d" % k)
        m = glow(G, x, y, 18) * 0.6 + glow(G, *KEPT[k - 1], 18) * 0.6 + glow(G, SKULLS[k - 1][0], y, 90) * 0.15
        scene.picture("z3_glow_%d" % k, tint(np.clip(m, 0, 1), "ffb050"), (G.x, G.y), "chapel_z3_air",
                      name="oko_%d_swiatlo" % k, blend="add")


def paint(scene):
    paint_back(scene)
    paint_eyes(scene)
