"""The broken mirror, seen close: mirror 1 in its bronze ring on the iron fork, its glass gone
but for splinters; four slots, one for each piece.  A slot's empty frame and its piece in place
are each their own picture."""
import numpy as np

from painter import Layer, Light, colour, curve, drop_shadow, ellipse, over, polygon, shade, tube
from props import IRON, rivet

from _zoom import big_stones, canvas, vignette
from chapel import CHILL

DEPENDS = ["chapel"]
FOLDER = "chapel"
CX, CY, RX, RY = 512, 384, 250, 190
LIGHTS = [Light(-60, 80, 240, "ffb466", 2.0, 700), Light(1100, 60, 260, "9ccaf4", 1.6, 800)]


def quarter(k, shrink=0.0):
    """Slot k of the glass: the quarters from the top right, clockwise, a little apart."""
    a0 = -np.pi / 2 + (k - 1) * np.pi / 2
    ts = np.linspace(a0 + 0.03, a0 + np.pi / 2 - 0.03, 16)
    rim = [(CX + (RX - 6 - shrink) * np.cos(t), CY + (RY - 6 - shrink) * np.sin(t)) for t in ts]
    c = (CX + 5 * np.cos(a0 + np.pi / 4), CY + 5 * np.sin(a0 + np.pi / 4))
    return polygon([c] + rim)


def paint_back(scene):
    L = canvas("chapel z4/wall")
    big_stones(L, dim=0.5, base="7a7a84")
    L.part(tube(curve([(CX - RX - 60, CY - 20), (CX - RX - 50, CY + RY + 40), (CX, CY + RY + 70), (CX + RX + 50, CY + RY + 40),
                       (CX + RX + 60, CY - 20)]), 26, 26), IRON, metal=0.6, shadow=12, z=10)
    L.part(tube(f"{CX},{CY + RY + 60} {CX},{820}", 34, 40), IRON, metal=0.6, shadow=12, z=8)
    L.part(ellipse(CX, CY + 12, RX + 40, RY + 36), "4a3618", bevel=12, metal=0.6, ink=1.4, shadow=16, z=14)  # the back
    L.part([ellipse(CX, CY, RX + 34, RY + 30), ellipse(CX, CY, RX, RY)], "b08c46", bevel=10, metal=0.85, rough=0.12,
           ink=1.4, shadow=10, z=20)
    for f in (-1, 1):
        rivet(L, CX + f * (RX + 50), CY, 14, "8a7040", z=24)
    L.part(ellipse(CX, CY, RX, RY), "16120e", bevel=6, ink=1.2, shadow=0, z=16)  # the bare backing
    L.seed("chapel z4/splinters")
    for t in L.uniform(0, 2 * np.pi, 9):
        p = np.array([CX + RX * np.cos(t), CY + RY * np.sin(t)])
        q = p + (CX - p[0], CY - p[1]) * L.uniform(0.05, 0.12, 1)
        L.part(polygon([p + (8 * np.sin(t), -8 * np.cos(t)), q, p - (8 * np.sin(t), -8 * np.cos(t))]), "7ca0c0", bevel=1,
               metal=0.9, ink=0.8, shadow=1, z=18)
    vignette(L, 512, 384, 560, 0.14)
    scene.picture("z4_wall", shade(L, LIGHTS, CHILL), (L.x, L.y), "chapel_z4_back", name="lustro", trim=False)


def paint_parts(scene):
    for k in (1, 2, 3, 4):
        E = Layer(CX - RX, CY - RY, 2 * RX, 2 * RY, z=18, seed="chapel z4/slot %d" % k)
        E.part(quarter(k, 2), "241c16", bevel=2, ink=1.0, shadow=0, normal=(0, 0.3, 1))  # the empty slot's groove
        scene.picture("z4_slot_%d" % k, shade(E, LIGHTS, CHILL), (E.x, E.y), "chapel_z4_parts", name="part_%d_1" % k)
        P = Layer(CX - RX, CY - RY, 2 * RX, 2 * RY, z=20, seed="chapel z4/piece %d" % k)
        P.part(quarter(k), "2c4662", bevel=4, metal=0.95, rough=0.03, mottle=0.04, ink=1.1, shadow=0, unlit=0.35)
        # what the glass holds: the blue of the lancet above, the warm spark of a candle, a bright streak
        P.paint(ellipse(CX - 60, CY - 120, 150, 70, -20), "6c98c4", 0.55, 40)
        P.paint(ellipse(CX + 120, CY + 90, 40, 30), "ffb466", 0.45, 20)
        P.paint(polygon([(CX - 200, CY + 120), (CX - 20, CY - 190), (CX + 30, CY - 180), (CX - 150, CY + 140)]), "e8f2fc",
                0.35, 10)
        P.paint(polygon([(CX - 60, CY + 170), (CX + 110, CY - 150), (CX + 130, CY - 140), (CX - 40, CY + 176)]), "e8f2fc",
                0.25, 6)
        pic = over(drop_shadow(P.alpha().clip(0, 1), 2, 3, 2, 0.5), shade(P, LIGHTS, CHILL, 0.2))
        scene.picture("z4_piece_%d" % k, pic, (P.x, P.y), "chapel_z4_parts", name="part_%d_2" % k)


def paint(scene):
    paint_back(scene)
    paint_parts(scene)
