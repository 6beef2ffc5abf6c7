"""The jailer's tally, seen close: a board hung on a peg by the door, on which the jailer
drew in charcoal which cages to let down and in which order.  Four cages are drawn, each with
what hangs in it (a skull, a key, a fish, a bell), and under each a count of strokes, one to
four; arrows lead from each to the next.  No word is written: the drawings say it all.

Around it on the shelf: the jailer's ring of keys on a nail, a candle stub, a clay mug.

Groups: cage_z3_back (the wall, the shelf and what stands on it, whole), cage_z3_board
(tablica: the tally board, which the game also keeps as a note).
"""
import numpy as np

from painter import Layer, Light, box, colour, curve, drop_shadow, ellipse, flame, glow, over, polygon, shade, tint, tube
from props import IRON, plank, rivet
from props.cages import sketch

from _zoom import big_stones, canvas, vignette

FOLDER = "cage"
DEPENDS = ["cage"]
from cage import AMBIENT, STONE, windowed  # noqa: E402

BOARD = (150, 110, 880, 560)  # the tally board's box
ORDER = ["skull", "key", "fish", "bell"]  # cages 1, 5, 6, 2 by what hangs in them
CANDLE = (40, 640)
LIGHTS = [Light(1100, 300, 160, "ff9c50", 2.6, 700), Light(-100, 0, 300, "9ccaf4", 1.1, 900),
          Light(CANDLE[0], CANDLE[1] - 110, 90, "ffb466", 3.2, 420)]


def charcoal(L, path, width=3.2, alpha=0.85):
    w = width * 1.7
    L.paint(tube(path, w * 0.6, w, w * 0.9, w * 0.5), "1c1612", alpha, 0.6)


def cage_drawing(L, x, y, kind, count):
    """A quick drawing of a hanging cage with its thing inside and a count of strokes under it."""
    charcoal(L, np.array([(x, y - 130), (x, y - 96)]), 2.4)  # the chain
    charcoal(L, ellipse(x, y - 90, 6)[list(range(56)) + [0]], 2.2)
    dome = [(x - 52, y - 50), (x - 36, y - 80), (x, y - 90), (x + 36, y - 80), (x + 52, y - 50)]
    charcoal(L, curve(dome), 3)
    for dx in (-52, -26, 0, 26, 52):  # the bars
        charcoal(L, np.array([(x + dx, y - 52 - (30 - abs(dx) * 0.5) * (dx != 0) * 0.2), (x + dx * 1.02, y + 70)]), 2.6,
                 0.8)
    charcoal(L, curve([(x - 54, y + 70), (x, y + 80), (x + 54, y + 70)]), 3.4)
    sketch(L, kind, x, y + 12, 1.3, lambda layer, p: charcoal(layer, p, 2.6, 0.9))
    for i in range(count):  # the count, as strokes
        sx = x - (count - 1) * 11 + i * 22
        charcoal(L, np.array([(sx, y + 104), (sx + 2, y + 148)]), 4.2, 0.9)


def board_picture():
    x0, y0, x1, y1 = BOARD
    B = Layer(x0 - 20, y0 - 80, x1 - x0 + 40, y1 - y0 + 110, z=30, seed="cage z3/board")
    B.part(tube(f"{(x0 + x1) / 2 - 120},{y0 + 10} {(x0 + x1) / 2},{y0 - 60} {(x0 + x1) / 2 + 120},{y0 + 10}", 5, 5, 5),
           "6a5a40", ink=1, shadow=4)  # the cord it hangs by
    for i in range(4):
        a, b = y0 + (y1 - y0) * i / 4, y0 + (y1 - y0) * (i + 1) / 4 - 3
        plank(B, [(x0 + B.uniform(-3, 3), a), (x1 + B.uniform(-3, 3), a), (x1, b), (x0, b)],
              colour("a88a60") * B.uniform(0.88, 1.05), bevel=5, chip=1.5)
    for x in (x0 + 40, x1 - 40):
        B.part(box(x - 14, y0 - 4, x + 14, y1 + 4), "7a6040", bevel=4, grain="v", ink=1.1, shadow=4, z=4)
        for y in (y0 + 30, y1 - 30):
            rivet(B, x, y, 4, z=6)
    # the drawings: four cages in order, an arrow from each to the next
    B.seed("cage z3/drawings")
    xs = np.linspace(x0 + 120, x1 - 120, 4)
    for k, (x, kind) in enumerate(zip(xs, ORDER)):
        cage_drawing(B, x, y0 + 230, kind, k + 1)
        if k < 3:
            ax, bx = x + 64, xs[k + 1] - 64
            charcoal(B, curve([(ax, y0 + 226), ((ax + bx) / 2, y0 + 210), (bx, y0 + 226)]), 3)
            charcoal(B, np.array([(bx - 16, y0 + 212), (bx, y0 + 226), (bx - 18, y0 + 236)]), 3)
    # a hand pointing down at the first, smudges where the charcoal was rubbed
    charcoal(B, curve([(xs[0] - 90, y0 + 60), (xs[0] - 40, y0 + 84), (xs[0] - 10, y0 + 110)]), 3)
    charcoal(B, np.array([(xs[0] - 24, y0 + 104), (xs[0] - 10, y0 + 110), (xs[0] - 12, y0 + 94)]), 3)
    for _ in range(6):
        B.paint(ellipse(B.uniform(x0 + 40, x1 - 40), B.uniform(y0 + 30, y1 - 30), B.uniform(20, 50), B.uniform(8, 18)),
                "3a2e24", 0.12, 10)
    return B


def paint_back(scene):
    L = canvas("cage z3/wall")
    big_stones(L, base=STONE, dim=0.75, course=(140, 190), length=(220, 360))
    L.seed("cage z3/shelf")
    plank(L, [(-180, 600), (1210, 596), (1210, 630), (-180, 634)], "5a4028", bevel=6, z=20, shadow=12)
    for x in (60, 960):
        L.part(tube(f"{x},{630} {x + 10},{700} {x + 60},{640}", 12, 12, 10), IRON, metal=0.6, ink=1.1, shadow=6, z=18)
    # the jailer's keys on a nail, left of the board
    L.seed("cage z3/keys")
    kx, ky = 975, 250
    rivet(L, kx, ky - 60, 5, z=30)
    L.part([ellipse(kx, ky - 20, 34), ellipse(kx, ky - 20, 28)], "6a6460", metal=0.8, ink=1, shadow=5, z=32)
    for i, a in enumerate((-0.5, -0.1, 0.3, 0.6)):
        with L.at(kx + 30 * np.sin(a), ky + 8, 1.4, a * 0.6):
            L.part([ellipse(0, 0, 10), ellipse(0, 0, 5)], "8a7a5a", metal=0.8, ink=1, shadow=4, z=34 + i)
            L.part(box(-2.5, 8, 2.5, 70 + i * 8), "8a7a5a", metal=0.8, ink=1, shadow=4, z=34 + i)
            L.part(box(2, 52 + i * 8, 12, 58 + i * 8), "8a7a5a", metal=0.8, ink=0.8, shadow=3, z=34 + i)
    # a clay mug and a candle stub on the shelf
    L.seed("cage z3/mug")
    mx = 960
    L.part(polygon([(mx - 40, 520), (mx + 40, 520), (mx + 36, 600), (mx - 36, 600)]), "8a5a3a", bevel=14, ink=1.2,
           shadow=8, z=40)
    L.part(ellipse(mx, 520, 40, 9), "3a2418", bevel=4, ink=1, shadow=0, z=42)
    L.part(tube(f"{mx + 38},{536} {mx + 66},{548} {mx + 38},{580}", 8, 8, 8), "8a5a3a", ink=1.1, shadow=5, z=41)
    cx, cy = CANDLE
    L.seed("cage z3/candle")
    L.part(polygon([(cx - 22, cy - 70), (cx + 22, cy - 66), (cx + 24, cy - 40), (cx - 24, cy - 40)]), "d8ccaa", bevel=10,
           ink=1, shadow=6, z=44, unlit=0.1)
    L.part(ellipse(cx, cy - 40, 40, 10), "6a5a48", metal=0.5, bevel=4, ink=1.1, shadow=6, z=43)
    L.part(tube(f"{cx},{cy - 70} {cx + 1},{cy - 82}", 2, 2), "1a1410", ink=0.3, shadow=0, z=46)
    vignette(L, 512, 360, 680, 0.2)
    scene.picture("z3_wall", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cage_z3_back", name="sciana", trim=False)
    F = Layer(cx - 30, cy - 170, 60, 100, seed="cage z3/flame")
    frames = [flame(F, cx, cy - 80, 10, 60, phase=k * 0.8) for k in range(6)]
    scene.sequence("z3_candle_flame", frames, (F.x, F.y), "cage_z3_air", name="plomien")
    G = Layer(cx - 300, cy - 400, 600, 600, seed="cage z3/candle glow")
    m = glow(G, cx, cy - 100, 40) * 0.45 + glow(G, cx, cy - 100, 260) * 0.12
    scene.picture("z3_candle_glow", tint(np.clip(windowed(G, m), 0, 1), "ffa850"), (G.x, G.y), "cage_z3_air", name="poswiata",
                  blend="add")


def paint_board(scene):
    B = board_picture()
    pic = over(drop_shadow(B.alpha().clip(0, 1), -10, 12, 8, 0.7), shade(B, LIGHTS, AMBIENT, hatch=0.3))
    scene.picture("z3_tally", pic, (B.x, B.y), "cage_z3_board", name="tablica")


def paint(scene):
    for group in ("cage_z3_back", "cage_z3_board", "cage_z3_air"):
        scene.symbols.setdefault(group, [])
    paint_back(scene)
    paint_board(scene)
