"""The view through the cell's grate: the bars up close and, beyond them, the
passage the knight came by, arches receding toward a fire out of sight and a
stair going up."""
import numpy as np

from painter import AMBIENT, Light, box, ellipse, shade, tube
from props import rivet, stone, stone_colour, wall
from props.arches import opening, ring

from _zoom import HEIGHT, LEFT, RIGHT, canvas, vignette

FOLDER = "cell"
CX = 560


HORIZON = 420
HALF, FLOOR_Y, FAR = 330, 230, 1150  # the corridor's half width, floor below the horizon, its length


def depth_scale(d):
    """How much a thing at distance d down the corridor is drawn (1.6 at the grate)."""
    return 1.6 * 420 / (420 + d)


def side_wall(side):
    """Warp for a side wall written as (distance, height) onto the screen."""
    def warp(p):
        k = depth_scale(p[:, 0])
        return np.c_[CX + side * HALF * k, HORIZON + p[:, 1] * k]
    return warp


def floor_plane(p):
    """Warp for the floor written as (across, distance)."""
    k = depth_scale(p[:, 1])
    return np.c_[CX + p[:, 0] * k, HORIZON + FLOOR_Y * k]


def paint_passage(scene):
    L = canvas("cell z6/passage", -100)
    L.part(box(LEFT, 0, RIGHT, HEIGHT), "140e0a", bevel=1, ink=0, shadow=0)
    # the far end: a lit doorway and the foot of a stair going up
    L.seed("cell z6/far end")
    k = depth_scale(FAR)
    with L.at(CX, HORIZON, k):
        wall(L, -HALF - 20, HALF + 20, -560, FLOOR_Y, size=1.2, dim=0.7)
        L.erase(L.mask(opening(40, -40, 110, 130, FLOOR_Y)))
        L.part(opening(40, -40, 110, 130, FLOOR_Y), "ffb060", unlit=0.85, ink=0, shadow=0, bevel=1)
        for i in range(6):
            y = FLOOR_Y - i * 34
            stone(L, [(-40 + i * 18, y - 34), (130, y - 34), (130, y), (-40 + i * 18, y)], bevel=4, shadow=3,
                  normal=(0, -0.8, 0.6), col=stone_colour(L, dim=0.9))
    # the side walls and the floor, in perspective
    for side, lean in ((-1, 0.75), (1, -0.75)):
        L.seed("cell z6/wall %d" % side)
        with L.at(warp=side_wall(side)):
            wall(L, -220, FAR + 40, -560, FLOOR_Y, lean=lean, size=1.6, dim=0.8, wave=0)
    L.seed("cell z6/floor")
    with L.at(warp=floor_plane):
        d = -200
        while d < FAR:
            e = d + L.uniform(60, 120) * (1 + max(d, -100) / 500)
            x = -HALF + L.uniform(-10, 10)
            while x < HALF:
                X = min(HALF, x + L.uniform(90, 170))
                stone(L, [(x + 2, d + 2), (X - 2, d + 2), (X - 2, e), (x + 2, e)], normal=(0, -0.9, 0.7), bevel=6,
                      col=stone_colour(L, dim=0.85), z=-d * 0.2)
                x = X
            d = e
    # ribs of the vault across the corridor, and a torch halfway along
    for d in (120, 420, 820):
        L.seed("cell z6/rib %d" % d)
        with L.at(CX, HORIZON, depth_scale(d)):
            ring(L, 0, -150, HALF - 6, 300, 40, 7, FLOOR_Y, z=-d * 0.2)
    tk = depth_scale(520)
    tx, ty = CX + HALF * tk - 10, HORIZON - 120 * tk
    L.part(tube(f"{tx + 4},{ty + 70} {tx + 2},{ty + 40} {tx},{ty + 10}", 5, 7, 9), "4a3020", grain="v")
    L.part(ellipse(tx, ty + 6, 8, 7), "3a1c10")
    L.paint(ellipse(tx, ty - 8, 7, 15), "ffd080", 1, 2.5, 1)
    L.paint(ellipse(tx, ty, 70, 80), "ff9040", 0.3, 30, 0.5)
    L.paint(box(LEFT, 640, RIGHT, HEIGHT), "20100a", 0.45, 40, 0.4)
    vignette(L, CX, 400, 600, 0.18)
    sconce = Light(tx, ty, 30, "ffb466", 3.0, 200)
    far_glow = Light(CX + 40, HORIZON, -300, "ff8c3c", 7, 260)
    near = Light(CX, 300, 200, "ff7030", 0.5, 600)
    scene.picture("z6_passage", shade(L, [far_glow, sconce, near], AMBIENT), (L.x, L.y), "cell_z6_back",
                  name="korytarz", trim=False)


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
    pic = shade(L, [Light(CX + 40, 380, -100, "ff9448", 3.2, 520), Light(-300, 200, 400, "9ccaf4", 1.2, 900)], AMBIENT)
    scene.picture("z6_bars", pic, (L.x, L.y), "cell_z6_bars", name="krata")


def paint(scene):
    paint_passage(scene)
    paint_bars(scene)
