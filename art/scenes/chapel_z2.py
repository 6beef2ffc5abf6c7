"""The candles, seen close: eleven candles on a wrought-iron hearse before the wall, and a
wooden splinter lying on the step to carry the flame from wick to wick.

Each wick is where its flame stands; each flame is a short sequence, and each candle's light
is its own additive picture, so that the close-up brightens with every candle lit.
"""
import numpy as np

from painter import Layer, Light, box, colour, curve, drop_shadow, ellipse, flame, glow, over, shade, spline, tint, tube
from props import IRON, stone

from _zoom import big_stones, canvas, vignette
from chapel import CHILL

DEPENDS = ["chapel"]
FOLDER = "chapel"
# the wicks, candle 1 first: three tiers on the hearse, none closer than 130 to another
WICKS = [(512, 236), (330, 262), (694, 262), (180, 380), (380, 384), (640, 384), (844, 380),
         (250, 520), (450, 528), (604, 528), (780, 520)]
HEIGHTS = [110, 70, 84, 96, 60, 76, 104, 82, 68, 90, 74]  # candle heights below the wick
STICK = (900, 676)  # the splinter's grip, where it lies on the step
STICK_TIP = (-70, -180)  # its burning tip from the grip
LIGHTS = [Light(1160, 80, 240, "9ccaf4", 1.2, 800), Light(512, 700, 80, "ffb466", 0.5, 400)]


def paint_back(scene):
    L = canvas("chapel z2/wall")
    big_stones(L, dim=0.62, base="7a7a84")
    # the stone step and the hearse's iron frame with its drip pans
    L.seed("chapel z2/step")
    stone(L, [(-200, 640), (1230, 630), (1230, 808), (-200, 808)], bevel=18, normal=(0, -0.8, 0.6), col=colour("6a6a72"))
    for y, x0, x1 in ((236, 290, 734), (380, 140, 884), (520, 210, 820)):
        L.part(tube(f"{x0},{y + 120} {x1},{y + 120}", 10, 10), IRON, metal=0.6, shadow=8, z=20)
    for x in (160, 512, 864):
        L.part(tube(f"{x},{660} {x},{330}", 12, 10), IRON, metal=0.6, shadow=8, z=18)
    L.part(tube(curve([(160, 330), (330, 250), (512, 230), (694, 250), (864, 330)]), 8, 8), IRON, metal=0.6, shadow=6,
           z=19)
    L.seed("chapel z2/candles")
    for i, ((x, y), h) in enumerate(zip(WICKS, HEIGHTS)):
        L.part(ellipse(x, y + h + 4, 30, 8), "2e2a28", bevel=3, metal=0.7, ink=1.2, shadow=6, z=24)  # the pan
        w = 14 + h * 0.05
        L.part(spline(f"{x - w},{y + h}! {x + w},{y + h}! {x + w - 1},{y + 10} {x + 4},{y + 3} {x - w + 1},{y + 8}"),
               colour("dcd0b4") * L.uniform(0.9, 1.05), bevel=8, ink=1.2, shadow=5, z=30)
        for d in L.uniform(-w + 3, w - 3, 2):  # runs of wax
            L.part(tube(f"{x + d},{y + 8} {x + d + 1},{y + 8 + L.uniform(12, 40)}", 4, 3, 2), "e8dcc0", ink=0.6,
                   shadow=2, z=32)
        L.part(tube(f"{x},{y + 6} {x + 1},{y - 6}", 2.6, 1.8), "1a1410", ink=0, shadow=0, z=34)  # the wick
    vignette(L, 512, 400, 560, 0.12)
    dim = [Light(x, y - 10, 40, "ffb466", 0.35, 60) for x, y in WICKS[:1]]
    scene.picture("z2_wall", shade(L, LIGHTS + dim, CHILL), (L.x, L.y), "chapel_z2_back", name="swieczki", trim=False)


def paint_flames(scene):
    for i, (x, y) in enumerate(WICKS, 1):
        F = Layer(x - 26, y - 78, 52, 84, seed="chapel z2/flame %d" % i)
        frames = [flame(F, x, y + 2, 13, 64, phase=i * 1.3 + k * 0.8) for k in range(6)]
        scene.sequence("z2_flame_%d" % i, frames, (F.x, F.y), "chapel_z2_flames", name="flame_%d" % i)
    for i, (x, y) in enumerate(WICKS, 1):
        G = Layer(x - 300, y - 300, 600, 600, seed="chapel z2/light %d" % i)
        m = glow(G, x, y - 20, 40) * 0.45 + glow(G, x, y + 40, 200) * 0.12
        scene.picture("z2_light_%d" % i, tint(np.clip(m, 0, 1), "ffa850"), (G.x, G.y), "chapel_z2_air",
                      name="swiatlo_%d" % i, blend="add")


def paint_stick(scene):
    gx, gy = STICK
    tx, ty = gx + STICK_TIP[0], gy + STICK_TIP[1]
    L = Layer(gx - 100, gy - 200, 130, 220, z=40, seed="chapel z2/stick")
    L.part(tube(curve([(gx, gy), ((gx + tx) / 2 + 4, (gy + ty) / 2), (tx, ty)]), 12, 9, 6), "8a6238", grain="v", bevel=3,
           ink=1.1, shadow=5)
    L.part(tube(f"{tx + 6},{ty + 16} {tx},{ty}", 7, 4.5), "2a1a10", ink=0.8, shadow=0, z=2)  # the charred end
    pic = over(drop_shadow(L.alpha().clip(0, 1), 6, 6, 4, 0.6), shade(L, LIGHTS, CHILL))
    scene.picture("z2_stick", pic, (L.x, L.y), "chapel_z2_stick", name="stick", pivot=(gx - L.x, gy - L.y))
    F = Layer(tx - 20, ty - 56, 40, 62, seed="chapel z2/stick flame")
    frames = [flame(F, tx, ty + 3, 9, 46, 1.2, phase=k * 0.9) for k in range(6)]
    scene.sequence("z2_stick_flame", frames, (F.x, F.y), "chapel_z2_stick", name="plomien")


def paint(scene):
    paint_back(scene)
    paint_flames(scene)
    paint_stick(scene)
