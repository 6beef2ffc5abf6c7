"""The wall mirror, seen close: an oval frame on a nail, the cracked glass (a
piece of it can be taken) and the bare board behind it."""
import numpy as np

from painter import AMBIENT, Layer, Light, drop_shadow, ellipse, over, polygon, shade, tube
from props import rivet

from _zoom import big_stones, canvas, vignette

FOLDER = "cell"
CX, CY = 512, 400
RX, RY = 230, 300
LIGHTS = [Light(1150, 120, 160, "ffb466", 3.0, 480), Light(-100, 100, 300, "9ccaf4", 1.3, 700)]


def oval(rx, ry, cx=CX, cy=CY, n=90):
    return ellipse(cx, cy, rx, ry, n=n)


def paint_back(scene):
    L = canvas("cell z5/wall")
    big_stones(L, dim=0.85)
    L.darken(L.mask(oval(RX + 60, RY + 60, CX + 20, CY + 30), 30), 0.5)
    # the nail and its cord
    rivet(L, CX, 46, 10, "6a6a70")
    L.part(tube(f"{CX},50 {CX - 120},{CY - RY + 40}", 4, 4), "6a5a40", shadow=4)
    L.part(tube(f"{CX},50 {CX + 120},{CY - RY + 40}", 4, 4), "6a5a40", shadow=4)
    # the frame: carved wood with brass studs
    L.seed("cell z5/frame")
    L.part([oval(RX + 50, RY + 50), oval(RX, RY)], "6c4a2c", bevel=16, grain="v", metal=0.1, shadow=14, ink=1.6)
    for i in range(24):
        a = i * np.pi / 12
        rivet(L, CX + (RX + 25) * np.cos(a), CY + (RY + 25) * np.sin(a), 6, "b08c46")
    for a in np.arange(0, 2 * np.pi, np.pi / 36):
        p = np.array((CX + (RX + 6) * np.cos(a), CY + (RY + 6) * np.sin(a)))
        q = np.array((CX + (RX + 16) * np.cos(a + 0.03), CY + (RY + 16) * np.sin(a + 0.03)))
        L.line(np.array([p, q]), 1.2, 0.6)
    # the board behind the glass: bare, with the glue marks and the last splinters of glass
    L.seed("cell z5/board")
    L.part(oval(RX + 2, RY + 2), "2a1e16", bevel=4, grain="v", ink=0.8, shadow=0, z=-4)
    for x in (-120, -40, 40, 120):
        L.line(np.array([(CX + x, CY - RY * 0.95), (CX + x, CY + RY * 0.95)]), 1.2, 0.5)
    L.part(polygon([(CX + 160, CY - 200), (CX + 214, CY - 120), (CX + 196, CY - 60)]), "5c7a98", bevel=1, metal=0.9, ink=0.8,
           shadow=1)
    vignette(L, CX, CY, 480, 0.12)
    scene.picture("z5_back", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cell_z5_back", name="lustro", trim=False)


SHARD = polygon([(CX + x, CY + y) for x, y in ((-17, -115), (102, -115), (187, -51), (102, 26), (136, 128), (51, 154),
                                                 (-17, 64))])
CRACKS = [np.array([(CX - 17, CY - 115), (CX - 60, CY - 200), (CX - 70, CY - 290)]),
          np.array([(CX + 102, CY - 115), (CX + 130, CY - 220), (CX + 120, CY - 296)]),
          np.array([(CX - 17, CY + 64), (CX - 120, CY + 120), (CX - 226, CY + 110)]),
          np.array([(CX + 51, CY + 154), (CX + 30, CY + 240), (CX + 40, CY + 298)]),
          np.array([(CX - 17, CY - 30), (CX - 140, CY - 60), (CX - 224, CY - 90)])]


def glass(L, shape):
    L.part(shape, "4c6a88", bevel=5, metal=0.95, rough=0.03, mottle=0.06, ink=1.0, shadow=0)
    # a dim reflection: the window's light and the dark room
    L.paint(ellipse(CX - 90, CY - 140, 60, 90), "a8c8e4", 0.45, 30)
    L.paint(polygon([(CX - RX, CY + 60), (CX + RX, CY + 20), (CX + RX, CY + RY), (CX - RX, CY + RY)]), "1c2430", 0.5, 30)
    L.paint(polygon([(CX - 150, CY + 180), (CX - 40, CY - 260), (CX + 10, CY - 250), (CX - 110, CY + 200)]), "dce8f4", 0.25,
            8)


def paint_glass(scene):
    """The cracked glass stays in the frame; the loose shard (szklo) lies in its gap, the board showing behind it."""
    L = Layer(CX - RX - 4, CY - RY - 4, 2 * RX + 8, 2 * RY + 8, z=10, seed="cell z5/glass")
    glass(L, oval(RX + 1, RY + 1))
    for c in CRACKS:
        L.line(c, 1.6, 0.9)
    L.part(SHARD, "2a1e16", bevel=3, grain="v", ink=1.2, shadow=0)  # the bare board in the gap
    for pts in (((CX + 60, CY - 112), (CX + 84, CY - 100), (CX + 70, CY - 92)),
                ((CX + 110, CY + 60), (CX + 126, CY + 96), (CX + 108, CY + 84))):
        L.part(polygon(pts), "8aa8c4", bevel=1, metal=0.9, ink=0.8, shadow=2)
    scene.picture("z5_glass", shade(L, LIGHTS, AMBIENT, 0.2), (L.x, L.y), "cell_z5_back", name="szklo_puste")
    S = Layer(CX - 40, CY - 140, 250, 320, z=12, seed="cell z5/shard")
    glass(S, SHARD)
    S.paint(polygon([(CX + 10, CY + 90), (CX + 80, CY - 100), (CX + 96, CY - 96), (CX + 30, CY + 100)]), "f0f6fa", 0.5, 3)
    pic = over(drop_shadow(S.alpha().clip(0, 1), 3, 4, 3, 0.6), shade(S, LIGHTS, AMBIENT, 0.2))
    scene.picture("z5_shard", pic, (S.x, S.y), "cell_z5_mirror", name="szklo")


def paint(scene):
    paint_back(scene)
    paint_glass(scene)
