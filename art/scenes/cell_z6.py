"""The view through the cell's grate: the bars up close and, beyond them, the
passage the knight came by, arches receding toward a fire out of sight and a
stair going up."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, colour, ellipse, over, polygon, rows, shade, smoothstep, tint, tube
from props import rivet, stone, stone_colour, strap, wall
from props.arches import opening, ring

from _zoom import HEIGHT, LEFT, RIGHT, WIDTH, canvas, vignette

FOLDER = "cell"
CX = 560
FIRE = Light(CX + 40, 380, -260, "ff8c3c", 8, 200)
GLOW = Light(CX + 40, 400, 40, "ff7030", 0.8, 380)


def paint_passage(scene):
    L = canvas("cell z6/passage", -100)
    L.part(box(LEFT, 0, RIGHT, HEIGHT), "1a1410", bevel=1, ink=0, shadow=0)
    wall(L, LEFT - 20, RIGHT + 20, -20, HEIGHT + 20, size=1.4, dim=0.55)
    for k in (0.3, 0.42, 0.56, 0.74, 1.0):
        with L.at(CX, 420, k * 1.6):
            L.seed("cell z6/arch %.2f" % k)
            z = (k - 1) * 240
            L.clip = 1 - L.mask(opening(0, -70, 120, 150, 209))
            wall(L, -340, 340, -420, 210, size=0.8, dim=0.8)
            L.clip = None
            L.part(box(-340, 206, 340, 360), "7a6c60", bevel=1, shadow=0, normal=(0, -1, 0.5), rough=1.5, z=z)
            ring(L, 0, -70, 120, 150, 34, 5, 210, z=z)
            L.paint(box(-340, -400, 340, 360), "d8601c", 0.12, 0, 0.8)
    # the corridor's floor, worn flags in perspective toward the far arch
    L.seed("cell z6/floor")
    L.clip = L.mask(polygon([(LEFT, HEIGHT), (CX - 150, 560), (CX + 230, 560), (RIGHT, HEIGHT)]))
    at = lambda s_, y: (CX + 40 + s_ * (y - 470) / 160, y)
    edges = [560, 578, 602, 636, 684, 750, 840]
    for a, b in zip(edges, edges[1:]):
        s_ = -900 + L.uniform(0, 60)
        while s_ < 900:
            e = s_ + L.uniform(70, 130)
            stone(L, [at(s_ + 1, a + 1), at(e - 1, a + 1), at(e - 1, b), at(s_ + 1, b)], normal=(0, -0.9, 0.7), bevel=5,
                  z=(b - 900) * 0.6, col=stone_colour(L, dim=0.85))
            s_ = e
    L.clip = None
    # a torch in a bracket on the corridor's wall, halfway along
    L.part(tube(f"{CX + 250},300 {CX + 246},250 {CX + 240},214", 6, 8, 10), "4a3020", grain="v", z=-120)
    L.part(ellipse(CX + 240, 210, 10, 9), "3a1c10", z=-110)
    L.paint(ellipse(CX + 240, 196, 9, 18), "ffd080", 1, 3, 1)
    L.paint(ellipse(CX + 240, 204, 60, 70), "ff9040", 0.35, 30, 0.6)
    # the stair up on the left, at the far end
    L.seed("cell z6/stair")
    for i in range(8):
        y = 470 - i * 16
        stone(L, [(CX - 170 + i * 8, y), (CX - 30 + i * 4, y), (CX - 30 + i * 4, y + 16), (CX - 170 + i * 8, y + 16)],
              bevel=3, normal=(0, -0.8, 0.6), z=-200, shadow=2)
    L.paint(ellipse(CX + 40, 330, 90, 150), "ffb058", 0.55, 40, 1)
    L.paint(box(LEFT, 560, RIGHT, HEIGHT), "20100a", 0.5, 40, 0.4)
    vignette(L, CX, 380, 560, 0.15)
    sconce = Light(CX + 240, 210, -80, "ffb466", 2.6, 160)
    scene.picture("z6_passage", shade(L, [FIRE, GLOW, sconce], AMBIENT), (L.x, L.y), "cell_z6_back", name="korytarz",
                  trim=False)


def paint_bars(scene):
    """The grate close up: it can be hidden once the grate stands open."""
    L = canvas("cell z6/bars", 120)
    xs = [CX - 420 + i * 168 for i in range(6)]
    for x in xs:
        L.part(tube(f"{x},-20 {x + 4},380 {x},{HEIGHT + 20}", 44, 48, 44), "3c3634", metal=0.6, rough=0.8, mottle=0.28,
               ink=1.6)
    for y in (150, 560):
        L.part(box(LEFT - 10, y - 18, RIGHT + 10, y + 18), "4a3e36", metal=0.5, bevel=6, rough=1.0, mottle=0.3, ink=1.4)
        for x in xs:
            rivet(L, x, y, 11, "5a4e46")
    L.paint(box(LEFT, 0, RIGHT, HEIGHT), "6a3a1c", 0.2, 0)
    pic = shade(L, [Light(CX + 40, 380, 100, "ff9448", 3.2, 420), Light(-300, 200, 400, "9ccaf4", 1.2, 900)], AMBIENT)
    scene.picture("z6_bars", pic, (L.x, L.y), "cell_z6_bars", name="krata")


def paint(scene):
    paint_passage(scene)
    paint_bars(scene)
