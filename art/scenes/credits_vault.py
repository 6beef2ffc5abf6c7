"""The credits close-up: a deep niche in the castle's archive, a long dark
cloth hung in it for the names to pass over, and two candles on the ledges at
either side.  Painted 1360 wide."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, ellipse, flame, shade, tint, tube
from props.arches import opening

from _zoom import HEIGHT, LEFT, RIGHT, big_stones, canvas, vignette

FOLDER = "credits"
CANDLES = ((70, 560), (954, 560))
LIGHTS = [Light(x, y - 40, 60, "ffb466", 3.2, 520) for x, y in CANDLES] + [Light(512, -200, 200, "9ccaf4", 0.6, 900)]


def paint_hall(scene):
    L = canvas("credits/hall", -100)
    big_stones(L, dim=0.32)
    niche = opening(512, 200, 360, 170, HEIGHT + 40)
    L.erase(L.mask(niche))
    L.seed("credits/cloth")
    L.part(niche, "2a0e14", bevel=20, rough=0.6, mottle=0.1, ink=1.2, shadow=0)
    for i in range(9):
        x = 512 - 320 + i * 80 + L.uniform(-10, 10)
        L.fold(np.array([(x, 60), (x + L.uniform(-8, 8), 400), (x + L.uniform(-10, 10), HEIGHT)]), 10)
    for x, y in CANDLES:
        L.part(box(x - 90, y + 10, x + 90, y + 34), "5a524a", bevel=6, rough=1.6, ink=1.3, shadow=8)
        L.part(tube("%d,%d %d,%d" % (x, y + 10, x, y - 50), 22, 18), "d8ccb0", bevel=8, ink=1.2, shadow=6)
        L.paint(ellipse(x, y - 50, 9, 3), "3a2a1a", 0.8, 1)
    vignette(L, 512, 400, 760, 0.15)
    pic = shade(L, LIGHTS, AMBIENT, hatch=0.7)
    scene.picture("credits_hall", pic, (L.x, L.y), "credits_back", name="nisza", trim=False)


def paint_flames(scene):
    for k, (x, y) in enumerate(CANDLES):
        frames = []
        F = Layer(x - 40, y - 130, 80, 140, z=60, seed="credits/flame %d" % k)
        for f in range(8):
            frames.append(flame(F, x, y - 54, 9, 44, 0.8, f * 0.9 + k))
        scene.sequence("flame_%d" % (k + 1), frames, (F.x, F.y), "credits_flames", name="plomien_%d" % (k + 1))
        P = Layer(x - 260, y - 280, 520, 420, z=60, seed="credits/halo %d" % k)
        scene.picture("halo_%d" % (k + 1), tint(P.mask([ellipse(x, y - 70, 150, 130)], 60) * 0.22, "ffb060"),
                      (P.x, P.y), "credits_flames", name="poswiata_%d" % (k + 1), blend="add")


def paint(scene):
    paint_hall(scene)
    paint_flames(scene)
