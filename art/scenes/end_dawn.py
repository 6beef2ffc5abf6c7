"""The end of the demo: dawn over the valley, the castle small and dark on its
crag behind, the airship rising from the chapel roof with the traveller aboard.
Painted 1360 wide; the store link stands in the middle 1024."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, colour, ellipse, polygon, shade, spline, tube
from props.ui_kit import BRASS, brass_frame, glow_disc

from _zoom import HEIGHT, LEFT, RIGHT, canvas

FOLDER = "end"
SUN = (300, 470)
DAWN = [Light(SUN[0], SUN[1] - 40, 120, "ffb070", 4.0, 1400), Light(1100, -200, 300, "9ccaf4", 1.0, 1200)]


def paint_sky(scene):
    L = canvas("end/sky", -300)
    L.part(box(LEFT, 0, RIGHT, HEIGHT), "2c3c64", unlit=1, ink=0, shadow=0, bevel=1)
    for y0, y1, col, a in ((0, 200, "1c2648", 0.8), (220, 420, "7a5a7a", 0.7), (340, 520, "d88a6a", 0.75),
                           (430, 560, "f6c488", 0.8)):
        L.paint(box(LEFT, y0, RIGHT, y1), col, a, 80)
    L.paint(ellipse(*SUN, 420, 200), "ffc890", 0.45, 120)
    L.paint(ellipse(*SUN, 120, 90), "ffe4b0", 0.7, 50)
    L.paint(ellipse(*SUN, 44), "fff4dc", 1, 2)
    L.seed("end/clouds")
    for y, x0, x1, w in ((150, -100, 700, 30), (240, 520, 1200, 36), (330, -180, 380, 20), (380, 700, 1150, 16),
                         (90, 800, 1200, 22)):
        pts = " ".join("%d,%d" % (x, y + 10 * np.sin(x / 120.0 + w)) for x in np.linspace(x0, x1, 6))
        L.paint(tube(pts, 2, w, w * 0.8, w * 0.6, w * 0.9, 2), "4a3c5c", 0.8, 10)
        pts = " ".join("%d,%d" % (x, y + w * 0.35 + 10 * np.sin(x / 120.0 + w)) for x in np.linspace(x0 + 30, x1 - 50, 6))
        L.paint(tube(pts, 1, w * 0.3, w * 0.26, w * 0.2, w * 0.26, 1), "ffb48a", 0.7, 4)
    L.seed("end/last stars")
    for _ in range(30):
        L.paint(ellipse(L.uniform(LEFT, RIGHT), L.uniform(8, 130), L.uniform(0.5, 1.1)), "e8eef8", L.uniform(0.3, 0.7))
    scene.picture("end_sky", shade(L, [], AMBIENT), (L.x, L.y), "end_back", name="niebo", trim=False)


def paint_land(scene):
    """Far hills in layers of haze, the castle on its crag at the right, a river catching the light."""
    L = canvas("end/land", -120)
    for k, (y, col) in enumerate(((500, "7a6282"), (540, "58496a"), (590, "3a3048"))):
        L.seed("end/hills %d" % k)
        pts = " ".join("%d,%d" % (x, y + L.uniform(-30, 30)) for x in np.linspace(LEFT, RIGHT, 9))
        hill = spline("%d,%d! %s %d,%d!" % (LEFT - 20, HEIGHT + 20, pts, RIGHT + 20, HEIGHT + 20))
        L.part(hill, col, bevel=60, height=0.25, unlit=0.85 - 0.15 * k, ink=0.25 * k, shadow=0, rough=0.4,
               mottle=0.05)
        # morning haze lying in the valley in front of each ridge
        L.paint(box(LEFT, y + 10, RIGHT, y + 70), "c89a9a", 0.22 - 0.05 * k, 30)
        # a line of firs along the nearer ridges
        if k:
            for _ in range(18 * k):
                x = L.uniform(LEFT, RIGHT)
                base = y + 18 + L.uniform(-10, 20)
                h = L.uniform(16, 30) * k
                L.part(polygon([(x - h * 0.28, base), (x, base - h), (x + h * 0.28, base)]), colour(col) * 0.7,
                       bevel=2, unlit=0.8, ink=0.3, shadow=0)
    L.paint(spline("250,768! 300,700 340,650 372,612 388,606 400,616 410,660 430,768!"), "f8c890", 0.4, 10, 1)
    # the castle, far and dark against the paling sky: a silhouette with a few windows still lit
    L.seed("end/castle")
    u = L.uniform
    xs = np.linspace(780, 1090, 12)
    crag = " ".join("%d,%d" % (x, 620 - 150 * np.sin(np.pi * (x - 780) / 310) ** 0.6 + u(-12, 12)) for x in xs)
    L.part(spline("770,640! %s 1100,640!" % crag), "221e2c", bevel=16, rough=2, ink=1.2, unlit=0.3)
    sil = "231e2e"
    L.part(box(845, 430, 1015, 486), sil, bevel=3, ink=0.9, shadow=0, unlit=0.5)
    for k in range(17):
        L.part(box(846 + k * 10, 424, 852 + k * 10, 432), sil, bevel=1, ink=0.6, shadow=0, unlit=0.5)
    for x, w, h, roof in ((852, 26, 112, 46), (992, 24, 92, 40), (930, 40, 150, 74), (890, 18, 70, 30), (965, 16, 60, 26)):
        L.part(box(x - w / 2, 486 - h, x + w / 2, 488), sil, bevel=2, ink=0.9, shadow=0, unlit=0.5)
        L.part(polygon([(x - w * 0.62, 486 - h), (x, 486 - h - roof), (x + w * 0.62, 486 - h)]), "1c1826", bevel=2,
               ink=0.9, shadow=0, unlit=0.5)
    for x, y in ((930, 380), (852, 410), (992, 430), (910, 452)):
        L.part(box(x - 2, y - 4, x + 2, y + 4), "ffc070", unlit=1, bevel=1, ink=0, shadow=0)
    scene.picture("end_land", shade(L, DAWN, AMBIENT, hatch=0.4), (L.x, L.y), "end_back", name="dolina")


def paint_ridge(scene):
    """The near ridge the traveller looks from, dark, with heather and a leaning waymark."""
    L = canvas("end/ridge", 40)
    u = L.uniform
    L.part(spline("%d,%d! %d,640 100,660 400,690 700,700 1000,670 %d,650 %d,%d!" % (
        LEFT - 20, HEIGHT + 20, LEFT - 20, RIGHT + 20, RIGHT + 20, HEIGHT + 20)), "241c20", bevel=28, rough=2,
        mottle=0.2, ink=1.3, shadow=0, normal=(-0.3, -0.4, 1))
    L.seed("end/heather")
    for _ in range(240):
        x, y = u(LEFT, RIGHT), u(650, 760)
        L.line(np.array([(x, y), (x + u(-8, 8), y - u(8, 26))]), u(0.8, 1.6))
    L.part(tube("1120,720 1118,640 1124,560", 14, 12, 10), "3a2a20", grain="v", ink=1.3, shadow=6)
    L.part(polygon([(1120, 584), (1180, 572), (1190, 590), (1130, 602)]), "4a3626", bevel=5, grain="h", ink=1.2, shadow=4)
    scene.picture("end_ridge", shade(L, DAWN, AMBIENT, hatch=0.6), (L.x, L.y), "end_front", name="grzbiet")


def paint_airship(scene):
    """The airship: a patched envelope with a cross of rudders, a wooden gondola hung on ropes, a lamp still
    lit from the night."""
    L = Layer(-160, -90, 320, 200, seed="end/airship")
    for y0, y1, x in ((30, 64, -56), (34, 64, -18), (34, 64, 20), (30, 64, 50)):
        L.part(tube("%d,%d %d,%d" % (x, y0, x * 0.75, y1), 1.6, 1.4), "2a2018", ink=0.4, shadow=0)
    L.part(ellipse(0, -18, 128, 48), "8a6a50", rough=1.0, mottle=0.14, ink=1.4, shadow=0)
    for k in range(-4, 5):
        L.fold(np.array([(k * 26 - 6, -62 + abs(k) * 3), (k * 28, -18), (k * 26 - 6, 26 - abs(k) * 3)]), 1.4)
    L.part(tube("-128,-18 128,-18", 3, 3), "5a4636", ink=0.8, shadow=0)
    for dy in (-1, 1):
        L.part(polygon([(112, -18 + dy * 8), (150, -18 + dy * 36), (160, -18 + dy * 34), (136, -18 + dy * 4)]), "5a4232",
               bevel=3, ink=1.2, shadow=2)
    L.part(box(-66, 60, 46, 86), "4a3220", bevel=5, grain="h", ink=1.3, shadow=4)
    L.part(box(-70, 56, 50, 62), "5a3e28", bevel=2, grain="h", ink=1.1, shadow=2)
    L.part(ellipse(52, 70, 5), "ffcc70", unlit=0.9, ink=0.5, shadow=0)
    L.part(tube("-40,56 -44,44 -38,40", 5, 4, 3), "2a201a", ink=0.9, shadow=0)  # the traveller, small, at the rail
    L.part(ellipse(-40, 38, 4.5), "2a201a", ink=0.9, shadow=0)
    pic = shade(L, [Light(-400, 300, 160, "ffb070", 3.0, 900), Light(300, -300, 200, "9ccaf4", 0.9, 700)], AMBIENT)
    scene.picture("end_airship", pic, (L.x, L.y), "end_airship", name="sterowiec")


def paint_plate(scene):
    w, h = 320, 84
    L = Layer(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, seed="end/plate")
    outer = spline("%d,0! %d,%d! %d,%d! %d,0! %d,%d! %d,%d!" % (-w / 2, -w / 2 + 18, -h / 2, w / 2 - 18, -h / 2, w / 2,
                                                              w / 2 - 18, h / 2, -w / 2 + 18, h / 2))
    L.part(outer, "3a2a1c", bevel=10, rough=1.1, grain="h", chip=0.6, ink=1.4, shadow=6)
    inner = spline("%d,0! %d,%d! %d,%d! %d,0! %d,%d! %d,%d!" % (-w / 2 + 9, -w / 2 + 22, -h / 2 + 8, w / 2 - 22,
                                                              -h / 2 + 8, w / 2 - 9, w / 2 - 22, h / 2 - 8, -w / 2 + 22,
                                                              h / 2 - 8))
    brass_frame(L, outer, inner, BRASS, bevel=2.5)
    L.paint(inner, "120c08", 0.3, 8)
    pic = shade(L, [Light(-w, -h * 3, 200, "ffc890", 3.2, w * 3), Light(w * 1.2, 10, 60, "ffb070", 1.4, w * 2)],
                (0.05, 0.05, 0.07))
    scene.picture("shop_plate", pic, (L.x, L.y), "end_shop", name="plate")
    scene.picture("shop_glow", glow_disc(760, 240, 380, 120, 150, "ffc070", 0.8), (-190, -60), "end_shop",
                  name="glow", blend="add")


def paint(scene):
    paint_sky(scene)
    paint_land(scene)
    paint_ridge(scene)
    paint_airship(scene)
    paint_plate(scene)
