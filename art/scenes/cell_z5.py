"""The wall mirror, seen close: an oval frame on a nail, the cracked glass (a
piece of it can be taken) and the bare board behind it."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, colour, drop_shadow, ellipse, over, polygon, shade, spline, tint, tube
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


def paint_glass(scene):
    L = Layer(CX - RX - 4, CY - RY - 4, 2 * RX + 8, 2 * RY + 8, z=10, seed="cell z5/glass")
    L.part(oval(RX + 1, RY + 1), "4c6a88", bevel=5, metal=0.95, rough=0.03, mottle=0.06, ink=1.0, shadow=0)
    # a dim reflection: the window's light and the dark room
    L.paint(ellipse(CX - 90, CY - 140, 60, 90), "a8c8e4", 0.45, 30)
    L.paint(polygon([(CX - RX, CY + 60), (CX + RX, CY + 20), (CX + RX, CY + RY), (CX - RX, CY + RY)]), "1c2430", 0.5, 30)
    L.paint(polygon([(CX - 150, CY + 180), (CX - 40, CY - 260), (CX + 10, CY - 250), (CX - 110, CY + 200)]), "dce8f4", 0.25, 8)
    # the cracks, radiating from a blow near the top
    o = np.array((CX + 40, CY - 150))
    L.seed("cell z5/cracks")
    for a in np.arange(0, 2 * np.pi, np.pi / 4) + 0.2:
        p = [o]
        for k in range(6):
            p.append(p[-1] + 60 * np.array([np.cos(a + L.uniform(-0.3, 0.3)), np.sin(a + L.uniform(-0.3, 0.3))]))
        L.line(np.array(p), 1.6, 0.9)
    for r in (30, 70):
        L.line(np.array([o + r * np.array([np.cos(a), np.sin(a)]) for a in np.linspace(0, 2 * np.pi, 9)]), 1.2, 0.7)
    pic = shade(L, LIGHTS, AMBIENT, 0.2)
    scene.picture("z5_glass", pic, (L.x, L.y), "cell_z5_mirror", name="szklo")


def paint(scene):
    paint_back(scene)
    paint_glass(scene)
