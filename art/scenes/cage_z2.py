"""The niche in the right pier, seen close: three boards nailed across it and, behind them,
a heart of red stone on a little iron stand.  Each board hangs by its left nail when it is
pulled, so it turns about that nail (its pivot) before it drops.

Groups: cage_z2_back (the pier and the empty niche, whole), cage_z2_heart (serce),
cage_z2_boards (deska_1 .. deska_3).
"""
import numpy as np

from painter import Layer, Light, colour, curve, drop_shadow, ellipse, glow, over, shade, spline, tint, tube
from props import IRON, plank, rivet

from _zoom import big_stones, canvas, vignette

FOLDER = "cage"
DEPENDS = ["cage"]
from cage import AMBIENT, STONE, heart  # noqa: E402

NX, NY, NW, NH = 512, 400, 150, 230  # the niche's centre, half width and half height
LIGHTS = [Light(1200, 300, 200, "ff9c50", 3.6, 900), Light(-150, -50, 300, "9ccaf4", 1.2, 900),
          Light(NX - 60, NY - 60, 80, "ff9c80", 0.6, 200)]
# each board: centre, length, tilt in degrees, colour shade
BOARDS = {1: ((NX, NY - 120), 420, 6, 0.95), 2: ((NX + 6, NY + 4), 430, -9, 1.05), 3: ((NX - 4, NY + 126), 410, 4, 0.9)}


def niche():
    return spline(f"{NX - NW},{NY + NH}! {NX - NW},{NY - NH + 90} {NX - NW * 0.55},{NY - NH + 10} {NX},{NY - NH - 12} "
                  f"{NX + NW * 0.55},{NY - NH + 10} {NX + NW},{NY - NH + 90} {NX + NW},{NY + NH}!")


def paint_back(scene):
    L = canvas("cage z2/pier")
    big_stones(L, base=STONE, dim=0.62, course=(130, 180), length=(200, 330))
    L.seed("cage z2/niche")
    L.part(niche(), "7a725e", bevel=6, ink=1.6, rough=1.4, chip=3, shadow=0, z=10)
    inner = spline(f"{NX - NW + 22},{NY + NH - 16}! {NX - NW + 22},{NY - NH + 100} {NX},{NY - NH + 14} "
                   f"{NX + NW - 22},{NY - NH + 100} {NX + NW - 22},{NY + NH - 16}!")
    L.part(inner, "1a1410", bevel=30, normal=(0, 0.4, 1), ink=1.2, shadow=0, z=12)
    L.darken(L.mask(inner, 30), 0.55)
    L.part(tube(f"{NX - NW - 20},{NY + NH + 6} {NX + NW + 20},{NY + NH + 6}", 30, 30), "8a8470", bevel=8, ink=1.4,
           shadow=10, z=20)  # the sill
    # the heart's stand: an iron cup on a short stem
    L.seed("cage z2/stand")
    L.part(tube(f"{NX},{NY + NH - 10} {NX},{NY + 90}", 14, 10), IRON, metal=0.7, ink=1, shadow=6, z=16)
    L.part(spline(f"{NX - 56},{NY + 66} {NX + 56},{NY + 66}! {NX + 30},{NY + 96} {NX - 30},{NY + 96}"), "4a3c32",
           metal=0.7, bevel=6, ink=1.2, shadow=6, z=18)
    # where the boards are nailed: holes and rust streaks in the jambs
    L.seed("cage z2/nail holes")
    for (cx, cy), length, tilt, _ in BOARDS.values():
        for f in (-1, 1):
            a = np.radians(tilt)
            hx, hy = cx + f * (length / 2 - 30) * np.cos(a), cy + f * (length / 2 - 30) * np.sin(a)
            L.dent(ellipse(hx, hy, 4), 3, 1, 0.7)
            L.paint(tube(f"{hx},{hy} {hx + 1},{hy + 40}", 3, 1), "5a3420", 0.45, 2)
    # scratches on the jambs: someone counted days here too
    for i in range(6):
        x = NX + NW + 40 + i * 9
        L.dent(tube(f"{x},{NY - 60} {x + 2},{NY - 18}", 1, 2, 1), 2, 0.6, 0.4)
    vignette(L, NX, NY, 600, 0.15)
    scene.picture("z2_pier", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cage_z2_back", name="sciana", trim=False)


def paint_heart(scene):
    H = Layer(NX - 110, NY - 110, 220, 200, z=30, seed="cage z2/heart")
    heart(H, NX, NY + 6, 2.6)
    pic = over(drop_shadow(H.alpha().clip(0, 1), -8, 10, 8, 0.6), shade(H, LIGHTS, AMBIENT))
    pic = over(pic, tint(np.clip(glow(H, NX - 10, NY, 50) * 0.3, 0, 1) * H.alpha().clip(0, 1), "ff6848"))
    scene.picture("z2_heart", pic, (H.x, H.y), "cage_z2_heart", name="serce")


def paint_boards(scene):
    for k, ((cx, cy), length, tilt, tone) in BOARDS.items():
        B = Layer(cx - length / 2 - 30, cy - 110, length + 60, 220, z=40 + k, seed="cage z2/board %d" % k)
        a = np.radians(tilt)
        c, s = np.cos(a), np.sin(a)
        pts = np.array([(-length / 2, -34), (length / 2, -30), (length / 2 + 6, 32), (-length / 2 - 4, 34)])
        q = np.c_[cx + pts[:, 0] * c - pts[:, 1] * s, cy + pts[:, 0] * s + pts[:, 1] * c]
        plank(B, q, col=colour("6e5238") * tone, chip=3, bevel=6)
        B.seed("cage z2/board %d grain" % k)
        for j in range(3):  # splits along the grain
            t0, t1 = B.uniform(-0.45, 0.1), B.uniform(0.15, 0.45)
            off = B.uniform(-22, 22)
            B.line(np.array([(cx + length * t0 * c - off * s, cy + length * t0 * s + off * c),
                             (cx + length * t1 * c - off * s, cy + length * t1 * s + off * c)]), 1.2, 0.6)
        for f in (-1, 1):
            hx, hy = cx + f * (length / 2 - 30) * c, cy + f * (length / 2 - 30) * s
            rivet(B, hx, hy, 6, z=8)
            B.paint(tube(f"{hx},{hy + 6} {hx + 1},{hy + 30}", 3, 1), "5a3420", 0.4, 2)
        pic = over(drop_shadow(B.alpha().clip(0, 1), -7, 9, 6, 0.75), shade(B, LIGHTS, AMBIENT))
        lx, ly = cx - (length / 2 - 30) * c, cy - (length / 2 - 30) * s
        scene.picture("z2_board_%d" % k, pic, (B.x, B.y), "cage_z2_boards", name="deska_%d" % k,
                      pivot=(lx - B.x, ly - B.y))


def paint(scene):
    paint_back(scene)
    paint_heart(scene)
    paint_boards(scene)
