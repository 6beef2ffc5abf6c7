"""Under the cell's bed: the planks above, the straw and dust below, and a letter that slipped down there."""
import numpy as np

from painter import (AMBIENT, Layer, Light, box, colour, curve, drop_shadow, ellipse, over, polygon, rows, shade,
                     smoothstep, tube)
from props import bone, plank, stone, stone_colour

from _zoom import HEIGHT, LEFT, RIGHT, canvas, vignette

FOLDER = "cell"
LIGHTS = [Light(1240, 560, 120, "9ccaf4", 2.6, 520), Light(-120, 560, 110, "ffb466", 2.6, 480)]


def paint_floor(scene):
    L = canvas("cell z4/floor")
    L.part(box(LEFT, 0, RIGHT, HEIGHT), "1a1814", bevel=1, ink=0, shadow=0)
    at = lambda s, y: (512 + s * (y - 40) / 300, y)
    edges = [230, 290, 370, 480, 630, 820]
    for a, b in zip(edges, edges[1:]):
        s = -1200 + L.uniform(0, 80)
        while s < 1200:
            e = s + L.uniform(150, 260)
            stone(L, [at(s + 2, a + 2), at(e - 2, a + 2), at(e - 2, b), at(s + 2, b)], normal=(L.uniform(-0.1, 0.1), -0.9, 0.7),
                  bevel=8, chip=3, col=stone_colour(L, dim=0.8), ink=1.5)
            s = e
    L.seed("cell z4/straw")
    for _ in range(160):
        p = np.array([L.uniform(LEFT, RIGHT), L.uniform(300, 760)])
        d = np.array([L.uniform(-50, 50), L.uniform(-12, 12)])
        L.part(tube(curve([p - d, p + (0, L.uniform(-8, 4)), p + d]), 1.6, 4.6, 1.6), colour("b89a54") * L.uniform(0.5, 1.0),
               ink=0.4, shadow=2, normal=(0, -0.5, 1), z=30)
    L.seed("cell z4/bones")
    bone(L, (120, 560), (260, 600), 12)
    bone(L, (760, 420), (840, 470), 7, 1)
    L.part(ellipse(930, 600, 60, 34), "0c0a08", bevel=10, ink=1.2, shadow=4, normal=(0, 0.5, 0.8))  # a rat's hole
    L.paint(ellipse(930, 610, 40, 20), "000000", 0.9, 8, 1)
    # the bed above: planks seen from below and the cross-beams
    L.seed("cell z4/bed")
    for i in range(5):
        y = -20 + i * 46
        plank(L, [(LEFT - 10, y + L.uniform(-3, 3)), (RIGHT + 10, y + 4), (RIGHT + 10, y + 42), (LEFT - 10, y + 40)],
              colour("5c4028") * L.uniform(0.7, 1.0), normal=(0, 0.8, 0.6), bevel=6)
    for x in (40, 980):
        plank(L, [(x - 36, -20), (x + 36, -20), (x + 40, 300), (x - 40, 300)], "4a3420", grain="v", bevel=8, z=40)
    Y = rows(L)
    L.buf[8] *= 0.25 + 0.75 * smoothstep(200, 420, Y)
    vignette(L, 540, 520, 640)
    scene.picture("z4_floor", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cell_z4_back", name="podloga", trim=False)


def paint_letter(scene):
    """The letter: folded paper, a broken wax seal, lines of writing too faint to read here."""
    L = Layer(330, 420, 380, 260, z=60, seed="cell z4/letter")
    sheet = polygon([(350, 520), (640, 448), (690, 600), (392, 662)])
    L.part(sheet, "d8c8a0", bevel=6, rough=0.4, mottle=0.14, ink=1.2, shadow=0, normal=(0, -0.7, 0.7))
    L.fold("371,591 520,556 668,522", 6, 0.6)
    for i in range(7):
        a = np.array((380 + i * 4, 540 + i * 14))
        L.line(np.array([a + (12, 0), a + (230, -54)]), 0.9, 0.35)
    L.part(ellipse(560, 580, 22, 18, 0.3), "8c1c18", bevel=4, ink=0.8, shadow=2)
    L.line(np.array([(548, 574), (572, 586)]), 1, 0.8)
    L.paint(polygon([(350, 520), (640, 448), (690, 600), (392, 662)]), "6a4a28", 0.25, 30)
    pic = over(drop_shadow(L.alpha().clip(0, 1), -6, 8, 6, 0.7), shade(L, LIGHTS, AMBIENT, 0.4))
    scene.picture("z4_letter", pic, (L.x, L.y), "cell_z4_letter", name="list")


def paint(scene):
    paint_floor(scene)
    paint_letter(scene)
