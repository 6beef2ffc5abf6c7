"""The rope that hangs from the gallery, seen close: a tarred rope, a knot, and bound into it
with twine a long shard of mirror that catches the fire.  Behind, out of focus, the hall:
the cages hanging in the dark and the brazier's glow.

Groups: cage_z4_back (the hall behind, soft), cage_z4_rope (lina: the rope and its knot, which
sways about the top), cage_z4_glass (szklo: the shard, taken from the rope).
"""
import numpy as np

from painter import Layer, Light, blur, colour, curve, drop_shadow, ellipse, over, polygon, rows, shade, tube
from props import shard, wall
from props.cages import cage_back, cage_front

from _zoom import HEIGHT, LEFT, RIGHT, canvas

FOLDER = "cage"
DEPENDS = ["cage"]
from cage import AMBIENT, STONE  # noqa: E402

RX = 512  # the rope's line
KNOT_Y = 360
LIGHTS = [Light(1150, 500, 160, "ff9c50", 4.0, 700), Light(-120, 60, 300, "9ccaf4", 1.4, 900)]


def paint_back(scene):
    L = canvas("cage z4/hall")
    L.seed("cage z4/wall")
    wall(L, LEFT - 20, RIGHT + 20, -10, HEIGHT + 10, dim=0.6, base=STONE, size=2.2)
    L.seed("cage z4/cages")
    for x, top, s in ((60, 120, 1.6), (930, 60, 1.9), (250, 470, 1.3)):
        L.part(tube(f"{x},-20 {x},{top}", 4, 4), "2a2420", metal=0.5, ink=0.5, shadow=0, z=10)
        cage_back(L, x, top, s)
        cage_front(L, x, top, s)
    pic = shade(L, LIGHTS, AMBIENT)
    for c in range(4):  # the hall is far behind the rope: soft
        pic[..., c] = blur(pic[..., c], 9)
    Y = rows(L)
    X = np.arange(L.W, dtype=np.float32)[None, :] / 2 + L.x
    pic[..., :3] *= (0.35 + 0.65 * np.exp(-((X - 1100) / 420) ** 2 - ((Y - 520) / 380) ** 2) ** 0.6)[..., None]
    pic[..., :3] += np.exp(-((X - 1120) / 240) ** 2 - ((Y - 560) / 200) ** 2)[..., None] * np.array([0.5, 0.24, 0.08])
    scene.picture("z4_hall", np.clip(pic, 0, 1), (L.x, L.y), "cage_z4_back", name="tlo", trim=False)


def paint_rope(scene):
    R = Layer(RX - 90, -20, 180, HEIGHT + 40, z=40, seed="cage z4/rope")
    path = curve([(RX - 14, -20), (RX - 6, KNOT_Y - 60), (RX, KNOT_Y), (RX + 6, 700), (RX + 4, HEIGHT + 20)])
    R.part(tube(path, 30, 30, 31, 29), "6e5a3c", ink=1.3, shadow=10)
    for y in np.arange(-20, HEIGHT + 20, 17):  # the strands' twist
        x = RX - 14 + 18 * (y + 20) / (HEIGHT + 40)
        R.bump(tube(np.array([(x - 15, y - 9), (x + 15, y + 9)]), 4, 7, 4), -3.5, 1.2, 0.35)
        R.line(np.array([(x - 14, y - 10), (x + 14, y + 7)]), 1.3, 0.6)
    # the knot: turns of the rope's own end bound tight round it, swelling in the middle
    R.seed("cage z4/knot")
    for i in range(6):
        y = KNOT_Y - 40 + i * 14
        w = 24 + 9 * np.sin(np.pi * (i + 0.5) / 6)
        R.part(tube(curve([(RX - w, y - 4), (RX, y + 5), (RX + w, y - 3)]), 9, 12, 9), colour("7e6848") * (0.95 + 0.03 * i),
               ink=1.2, shadow=4, z=4 + i * 0.5)
    R.part(tube(curve([(RX + 18, KNOT_Y + 40), (RX + 30, KNOT_Y + 70), (RX + 26, KNOT_Y + 96)]), 12, 11, 8), "6e5a3c",
           ink=1.2, shadow=6, z=2)  # the end, frayed
    for dx in (-4, 0, 4):
        R.line(np.array([(RX + 26 + dx, KNOT_Y + 90), (RX + 26 + dx * 2, KNOT_Y + 106)]), 1.1, 0.7)
    pic = over(drop_shadow(R.alpha().clip(0, 1), -14, 16, 10, 0.6), shade(R, LIGHTS, AMBIENT))
    scene.picture("z4_rope", pic, (R.x, R.y), "cage_z4_rope", name="lina", pivot=(RX - 14 - R.x, 0))


def paint_glass(scene):
    """The shard, tied to the rope under the knot with turns of twine."""
    y0 = KNOT_Y + 56
    G = Layer(RX - 130, y0 - 30, 260, 310, z=60, seed="cage z4/glass")
    corners = [(RX - 46, y0 + 2), (RX + 44, y0 - 8), (RX + 74, y0 + 56), (RX + 36, y0 + 118), (RX + 50, y0 + 176),
               (RX + 8, y0 + 268), (RX - 26, y0 + 160), (RX - 62, y0 + 84)]
    shard(G, corners, col="a8b8c8", bevel=9, ink=1.3)  # the silvered edge
    inner = np.array(corners, float)
    inner = inner + (inner.mean(0) - inner) * 0.1
    shard(G, [tuple(p) for p in inner], col="22303c", bevel=3, z=2, shadow=0)  # the glass, dark with what it shows
    G.paint(polygon([(RX - 56, y0 + 14), (RX - 20, y0 + 8), (RX - 56, y0 + 110), (RX - 76, y0 + 112)]), "dceaff", 0.55,
            5, 0.9)  # a pale streak of moonlight
    G.paint(ellipse(RX + 34, y0 + 110, 24, 46, 0.2), "ff9c40", 0.8, 12, 1)  # the brazier's fire in it
    G.paint(ellipse(RX + 34, y0 + 112, 8, 16, 0.2), "fff0b0", 0.9, 4, 1)
    G.line(np.array([(RX + 34, y0 - 6), (RX + 6, y0 + 140), (RX + 40, y0 + 246)]), 1.4, 0.8)  # a crack through it
    G.line(np.array([(RX + 6, y0 + 140), (RX - 40, y0 + 150)]), 1.1, 0.6)
    for (ax, ay), (bx, by) in zip(corners[:4], corners[1:5]):  # the light catches the broken edge
        G.paint(tube(np.array([(ax, ay), (bx, by)]), 1.5, 2.5, 1.5), "ffffff", 0.6, 1, 0.8)
    for k, dy in enumerate((18, 32, 46)):  # twine wound round rope and glass
        G.part(tube(f"{RX - 36},{y0 + dy + 4} {RX + 4},{y0 + dy - 4} {RX + 40},{y0 + dy + 2}", 5, 5.5, 5), "c0a878",
               ink=1, shadow=3, z=8 + k)
    G.part(tube(f"{RX + 30},{y0 + 46} {RX + 52},{y0 + 80} {RX + 46},{y0 + 104}", 3, 3, 2), "c0a878", ink=0.8, shadow=2,
           z=12)  # a loose end
    pic = over(drop_shadow(G.alpha().clip(0, 1), -12, 14, 8, 0.55), shade(G, LIGHTS, AMBIENT))
    scene.picture("z4_glass", pic, (G.x, G.y), "cage_z4_glass", name="szklo")


def paint(scene):
    paint_back(scene)
    paint_rope(scene)
    paint_glass(scene)
