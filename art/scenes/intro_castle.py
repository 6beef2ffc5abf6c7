"""The intro's last page: the castle on its crag at night, in seven layers that
pan at different speeds while the airship is drawn toward the gate by the wind.
Each layer is painted wide enough for its pan (up to 142 design pixels times its
factor either way) on the widest display."""
import numpy as np

from _intro import profile
from painter import AMBIENT, Layer, Light, box, ellipse, polygon, shade, spline, tint, tube

FOLDER = "intro"
MOON = (260, 140)
MOONLIGHT = [Light(MOON[0] - 200, MOON[1] - 120, 160, "9ccaf4", 2.4, 1800), Light(1300, 700, 120, "ffb466", 0.25, 600)]
SHIFT = 142
FACTORS = {"plan_bg": 0, "plan_skaly_02": 0.2, "plan_skaly_01": 0.4, "plan_mgla": 0.6,
           "zamek_czesc_tyl": 0.8, "plan_zamek": 1.0, "plan_blur": 1.2}


def wide(name, y0=0, y1=768):
    """A layer covering the wide view plus its own pan, as far as the painter reaches."""
    pad = SHIFT * FACTORS[name] + 12
    # the shared noise fields end at 1600 design pixels; the side covers hide what lies beyond
    x0, x1 = max(-342 - pad, -286), min(1366 + pad, 1310)
    return Layer(x0, y0, x1 - x0, y1 - y0, seed="intro/castle/" + name), x0, x1


def ridge(L, x0, x1, base, peaks, col, seed, bevel=30, ink=0.6, unlit=0.3):
    L.seed(seed)
    pts = profile(L, x0 - 10, x1 + 10, base, max(h for _, h in peaks))
    L.part(spline("%d,%d! %s %d,%d!" % (x0 - 10, 790, pts, x1 + 10, 790)), col,
           bevel=bevel, unlit=unlit, ink=ink, shadow=0, rough=0.9, mottle=0.05, normal=(-0.35, -0.2, 1))


def paint_sky(scene):
    L, x0, x1 = wide("plan_bg")
    L.part(box(x0, 0, x1, 768), "0a142a", unlit=1, ink=0, shadow=0, bevel=1)
    for y0, y1, col, a in ((0, 200, "060b18", 0.9), (260, 520, "1a2c4c", 0.7), (420, 620, "2a3e5e", 0.6)):
        L.paint(box(x0, y0, x1, y1), col, a, 90)
    L.paint(ellipse(*MOON, 360, 280), "264468", 0.7, 120)
    L.paint(ellipse(*MOON, 130), "6f95bc", 0.5, 60)
    L.paint(ellipse(*MOON, 54), "f2f4e6", 1, 1.2)
    for dx, dy, r in ((-18, -10, 13), (14, -20, 8), (10, 18, 16), (-24, 20, 7)):
        L.paint(ellipse(MOON[0] + dx, MOON[1] + dy, r), "b4c4c8", 0.45, 4)
    L.seed("intro/castle/stars")
    for _ in range(220):
        x, y = L.uniform(x0, x1), L.uniform(6, 420)
        if np.hypot(x - MOON[0], y - MOON[1]) < 170:
            continue
        L.paint(ellipse(x, y, L.uniform(0.5, 1.6)), "e2ecf8", L.uniform(0.3, 0.95), 0.3)
    L.seed("intro/castle/clouds")
    for y, a0, a1, w in ((90, 420, 1300, 24), (210, -300, 500, 30), (300, 700, 1500, 20), (360, -400, 200, 18)):
        pts = " ".join("%d,%d" % (x, y + 12 * np.sin(x / 150.0 + w)) for x in np.linspace(a0, a1, 6))
        L.paint(tube(pts, 2, w, w * 0.8, w * 0.6, w * 0.9, 2), "1a2c4a", 0.85, 10)
        pts = " ".join("%d,%d" % (x, y - w * 0.35 + 12 * np.sin(x / 150.0 + w)) for x in np.linspace(a0 + 40, a1 - 60, 6))
        L.paint(tube(pts, 1, w * 0.3, w * 0.25, w * 0.2, w * 0.28, 1), "6c8cb4", 0.5, 5)
    scene.picture("castle_sky", shade(L, [], AMBIENT), (L.x, L.y), "intro_02_zamek_bg", name="niebo", trim=False)


def paint_far(scene):
    L, x0, x1 = wide("plan_skaly_02", 300)
    L.seed("intro/castle/far")
    peaks = [(x, L.uniform(60, 200)) for x in np.linspace(x0 + 60, x1 - 60, 11)]
    ridge(L, x0, x1, 560, peaks, "26324a", "intro/castle/far ridge", unlit=0.4, ink=0.35)
    scene.picture("castle_far", shade(L, MOONLIGHT, AMBIENT, hatch=0.3), (L.x, L.y), "intro_02_zamek_far",
                  name="skaly")


def paint_near(scene):
    L, x0, x1 = wide("plan_skaly_01", 380)
    L.seed("intro/castle/near")
    peaks = [(x, L.uniform(40, 150)) for x in np.linspace(x0 + 40, x1 - 40, 9)]
    ridge(L, x0, x1, 640, peaks, "1e2638", "intro/castle/near ridge", bevel=40, ink=0.9, unlit=0.2)
    scene.picture("castle_near", shade(L, MOONLIGHT, AMBIENT, hatch=0.5), (L.x, L.y), "intro_02_zamek_near",
                  name="skaly")


def paint_mist(scene):
    L, x0, x1 = wide("plan_mgla", 420, 700)
    L.seed("intro/castle/mist")
    bands = []
    for y, w in ((560, 40), (610, 55), (650, 36)):
        pts = " ".join("%d,%d" % (x, y + L.uniform(-18, 18)) for x in np.linspace(x0, x1, 9))
        bands.append(tube(pts, w * 0.6, w, w * 0.8, w, w * 0.7, w, w * 0.9, w, w * 0.6))
    scene.picture("castle_mist", tint(L.mask(bands, 30) * 0.5, "8ea8c8"), (L.x, L.y), "intro_02_zamek_mist",
                  name="mgla")


def tower(L, x, base, w, h, roof, col, windows=()):
    L.part(box(x - w / 2, base - h, x + w / 2, base), col, bevel=w * 0.45, normal=(-0.3, 0, 1), rough=0.3, mottle=0.04,
           ink=1.2, shadow=4)
    for k in range(int(h // 24)):
        L.line(np.array([(x - w / 2 + 2, base - h + 18 + k * 24), (x + w / 2 - 2, base - h + 18 + k * 24)]), 0.7)
    for k in range(4):
        cx = x - w / 2 + (k + 0.5) * w / 4
        L.part(box(cx - w / 10, base - h - 9, cx + w / 10, base - h + 2), col, bevel=3, ink=1.0, shadow=2)
    if roof:
        L.part(polygon([(x - w * 0.62, base - h - 6), (x, base - h - roof), (x + w * 0.62, base - h - 6)]), "1a1624",
               bevel=w * 0.3, ink=1.1, shadow=3, normal=(-0.4, -0.2, 1))
    for wy in windows:
        L.part(box(x - 3, base - h + wy, x + 3, base - h + wy + 12), "0a0a10", bevel=2, ink=0.8, shadow=0)


def paint_back_towers(scene):
    L, x0, x1 = wide("zamek_czesc_tyl", 120, 560)
    L.seed("intro/castle/back")
    for x, w, h, roof in ((560, 34, 240, 70), (760, 30, 200, 60), (880, 40, 260, 84), (650, 24, 170, 50)):
        tower(L, x, 520, w, h, roof, "2a2838", windows=(40, 90))
    L.part(box(540, 380, 900, 530), "262434", bevel=8, ink=1.0, shadow=3, rough=1.3)
    scene.picture("castle_back", shade(L, MOONLIGHT, AMBIENT, hatch=0.4), (L.x, L.y), "intro_02_zamek_back",
                  name="wieze")


def paint_castle(scene):
    L, x0, x1 = wide("plan_zamek", 80, 768)
    L.seed("intro/castle/crag")
    crag = [(330, 780), (372, 700), (410, 668), (432, 610), (470, 590), (492, 540), (540, 520), (600, 512),
            (680, 508), (760, 512), (840, 506), (900, 520), (940, 548), (972, 560), (996, 612), (1040, 640),
            (1070, 700), (1120, 780)]
    L.part(spline(" ".join("%d,%d!" % (x + L.uniform(-6, 6), y + L.uniform(-6, 6)) for x, y in crag)), "17141c",
           bevel=26, rough=1.0, mottle=0.06, ink=1.5, normal=(-0.35, -0.3, 1))
    for k in range(9):
        x = 420 + k * 70 + L.uniform(-20, 20)
        L.line(np.array([(x, 540 + L.uniform(0, 40)), (x + L.uniform(-30, 30), 700 + L.uniform(0, 60))]), 1.4)
    L.seed("intro/castle/keep")
    L.part(box(560, 340, 880, 512), "24202e", bevel=10, rough=0.3, mottle=0.04, ink=1.3, shadow=5)
    for k in range(6):
        L.line(np.array([(560, 360 + k * 26), (880, 360 + k * 26)]), 0.8)
    for k in range(11):
        cx = 572 + k * 30
        L.part(box(cx - 7, 328, cx + 7, 344), "24202e", bevel=3, ink=1.0, shadow=2)
    tower(L, 540, 512, 46, 320, 130, "2a2634", windows=(60, 130, 200))
    tower(L, 900, 512, 42, 270, 110, "2a2634", windows=(50, 120))
    tower(L, 720, 345, 56, 170, 140, "282432", windows=(40,))
    # the gate, and one window where something is still awake
    L.part(spline("690,510! 690,450 720,425 750,450 750,510!"), "0c0a10", bevel=4, ink=1.2, shadow=0)
    windows = ((720, 217), (600, 400), (812, 430), (540, 300))
    for wx, wy in windows:
        L.part(box(wx - 3, wy - 7, wx + 3, wy + 7), "ffb060", unlit=0.9, ink=0.6, shadow=0)
    warm = [Light(wx, wy, 20, "ffb060", 1.0, 50) for wx, wy in windows]
    pic = shade(L, MOONLIGHT + warm, AMBIENT, hatch=0.6)
    scene.picture("castle_keep", pic, (L.x, L.y), "intro_02_zamek_keep", name="zamek")


def paint_airship(scene):
    L = Layer(-80, -60, 160, 110, seed="intro/castle/airship")
    L.part(ellipse(0, -14, 66, 28), "8a6a50", rough=0.35, mottle=0.04, ink=1.3, shadow=0)
    for k in range(-3, 4):
        L.fold(np.array([(k * 16 - 4, -38 + abs(k) * 2), (k * 17, -14), (k * 16 - 4, 10 - abs(k) * 2)]), 1.2)
    L.part(polygon([(60, -18), (76, -36), (80, -30), (70, -14), (80, 2), (76, 8), (60, -8)]), "4a3628", bevel=3,
           ink=1.1, shadow=2)
    for x in (-26, -4, 18):
        L.line(np.array([(x, 12), (x * 0.7, 30)]), 1.0)
    L.part(box(-24, 28, 20, 40), "3a2818", bevel=3, grain="h", ink=1.2, shadow=2)
    L.part(ellipse(22, 34, 3), "ffcc70", unlit=0.9, ink=0.4, shadow=0)
    pic = shade(L, [Light(-300, -200, 160, "9ccaf4", 2.0, 600)], AMBIENT)
    scene.picture("castle_airship", pic, (L.x, L.y), "intro_02_zamek_airship", name="sterowiec")


def paint_front(scene):
    L, x0, x1 = wide("plan_blur", 300, 768)
    L.seed("intro/castle/front")
    L.part(spline("%d,780! %d,560 -200,600 -60,660 60,720 160,780!" % (x0 - 10, x0 - 10)), "0c0a0e", bevel=30,
           ink=1.4, shadow=0, rough=2.4)
    L.part(spline("1000,780! 1120,700 1250,640 1400,610 %d,590 %d,780!" % (x1 + 10, x1 + 10)), "0c0a0e", bevel=30,
           ink=1.4, shadow=0, rough=2.4)
    u = L.uniform
    for x0b, y0b, d in ((-150, 640, 1), (1250, 660, -1)):
        for _ in range(26):
            x, y = x0b + u(-160, 160), y0b + u(-30, 60)
            L.line(np.array([(x, y), (x + d * u(-10, 30), y - u(20, 70))]), u(1.2, 2.6))
    scene.picture("castle_front", shade(L, MOONLIGHT, AMBIENT, hatch=0.3), (L.x, L.y), "intro_02_zamek_front",
                  name="blur")


def paint(scene):
    paint_sky(scene)
    paint_far(scene)
    paint_near(scene)
    paint_mist(scene)
    paint_back_towers(scene)
    paint_castle(scene)
    paint_airship(scene)
    paint_front(scene)
