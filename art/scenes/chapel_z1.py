"""The racks, seen close: the panel in the oak door where seven carved racks slide side by side.

The racks are cut from one carved picture, so it is whole only in the order 1 to 7; they are
placed here abutting in that order, and the puzzle moves them.  The slot behind them is painted
whole, rack 3's empty gap is its own picture, and the little gear pair that grinds at a wrong
order turns about its pins.
"""
import numpy as np

from painter import Layer, Light, box, colour, drop_shadow, ellipse, glow, over, shade, tint
from props import IRON, gear, pitch_radius, planks, rivet

from _zoom import canvas, vignette
from chapel import CHILL, RACK_HEIGHT, RACK_WIDTHS, rack_panel, rack_strips

DEPENDS = ["chapel"]
FOLDER = "chapel"
X0, Y0 = 205, 236  # the panel's top-left: the racks span 615 from here
W = sum(RACK_WIDTHS)
LIGHTS = [Light(-60, 120, 220, "ffb466", 2.4, 700), Light(1100, 60, 260, "9ccaf4", 1.4, 800),
          Light(512, 380, 160, "a0b8e0", 0.6, 400)]


def paint_back(scene):
    L = canvas("chapel z1/door")
    planks(L, -200, -40, 1230, 808, 9, col="5a3c26", gap=3)
    for y in (110, 640):
        L.part(box(-200, y, 1230, y + 34), IRON, metal=0.6, bevel=5, shadow=8, z=10)
        for x in range(-140, 1230, 150):
            rivet(L, x, y + 17, 7, "6a6462", z=12)
    # the recess the racks slide in, with its iron frame
    L.part(box(X0 - 40, Y0 - 40, X0 + W + 40, Y0 + RACK_HEIGHT + 40), "3a3a40", bevel=10, metal=0.6, ink=1.4, shadow=12,
           z=20)
    L.part(box(X0 - 4, Y0 - 4, X0 + W + 4, Y0 + RACK_HEIGHT + 4), "100c0a", bevel=6, ink=1.2, shadow=0, z=22,
           normal=(0, 0.5, 0.9))
    for x, y in ((X0 - 22, Y0 - 22), (X0 + W + 22, Y0 - 22), (X0 - 22, Y0 + RACK_HEIGHT + 22),
                 (X0 + W + 22, Y0 + RACK_HEIGHT + 22)):
        rivet(L, x, y, 8, "7a7470", z=24)
    # the gear box's housing at the right of the frame
    L.part(ellipse(X0 + W + 110, Y0 + 150, 64), "2c2a2c", bevel=8, metal=0.5, ink=1.3, shadow=10, z=20)
    vignette(L, 512, 390, 560, 0.14)
    scene.picture("z1_door", shade(L, LIGHTS, CHILL), (L.x, L.y), "chapel_z1_back", name="drzwi", trim=False)


def paint_racks(scene):
    P = Layer(X0 - 2, Y0 - 2, W + 4, RACK_HEIGHT + 4, z=30, seed="chapel z1/racks")
    rack_panel(P, X0, Y0)
    lit = shade(P, LIGHTS, CHILL)
    for k, (x, strip) in enumerate(rack_strips(lit, P, X0), 1):
        w = RACK_WIDTHS[k - 1]
        R = Layer(x - 12, Y0 - 12, w + 24, RACK_HEIGHT + 24, seed="chapel z1/rack %d" % k)
        pic = np.zeros((R.H, R.W, 4), np.float32)
        oy, ox = int(round((P.y - R.y) * 2)), int(round((x - R.x) * 2))
        h, ww = strip.shape[:2]
        pic[oy:oy + h, ox:ox + ww] = strip
        # each rack is its own board: a dark seam at both edges and a shadow under it
        pic[oy:oy + h, ox:ox + 3, :3] *= 0.35
        pic[oy:oy + h, ox + ww - 3:ox + ww, :3] *= 0.5
        pic = over(drop_shadow(pic[..., 3], 4, 6, 4, 0.7), pic)
        scene.picture("z1_rack_%d" % k, pic, (R.x, R.y), "chapel_z1_racks", name="d%d" % k)
    # rack 3's gap: the bare slot with dust in its groove
    x3 = X0 + sum(RACK_WIDTHS[:2])
    G = Layer(x3, Y0, RACK_WIDTHS[2], RACK_HEIGHT, z=26, seed="chapel z1/gap")
    G.part(box(x3 + 2, Y0 + 2, x3 + RACK_WIDTHS[2] - 2, Y0 + RACK_HEIGHT - 2), "1a1410", bevel=4, ink=0.8, shadow=0,
           normal=(0, 0.4, 1))
    G.paint(box(x3 + 6, Y0 + RACK_HEIGHT - 24, x3 + RACK_WIDTHS[2] - 6, Y0 + RACK_HEIGHT - 6), "4a4034", 0.6, 4)
    scene.picture("z1_rack_gap", shade(G, LIGHTS, CHILL), (G.x, G.y), "chapel_z1_racks", name="d3_pusty")


def paint_gears(scene):
    cx, cy = X0 + W + 110, Y0 + 150
    for name, (x, y, teeth, col) in (("zebatki_1", (cx - 14, cy - 8, 16, "b08c46")),
                                     ("zebatki_2", (cx + 30, cy + 30, 10, "8a7040"))):
        r = pitch_radius(teeth) + 6
        L = Layer(x - r - 14, y - r - 14, 2 * r + 28, 2 * r + 28, z=30, seed="chapel z1/" + name)
        gear(L, x, y, teeth, col)
        pic = shade(L, LIGHTS, CHILL, even_about=(x, y))
        scene.picture("z1_" + name, pic, (L.x, L.y), "chapel_z1_gears", name=name, pivot=(x - L.x, y - L.y))
    A = Layer(X0 - 80, Y0 - 80, W + 160, RACK_HEIGHT + 160, seed="chapel z1/glow")
    m = A.mask(box(X0, Y0, X0 + W, Y0 + RACK_HEIGHT), 30) * 0.18 + glow(A, X0 + W / 2, Y0 + 74, 60) * 0.5
    scene.picture("z1_glow", tint(np.clip(m, 0, 1), "ffd890"), (A.x, A.y), "chapel_z1_air", name="poswiata", blend="add")


def paint(scene):
    paint_back(scene)
    paint_racks(scene)
    paint_gears(scene)
