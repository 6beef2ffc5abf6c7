"""The intro's second movie: the hermit's hut on a ledge above the clouds at night,
its window lit, and the traveller's airship moored to a mast, tugging in the wind."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, ellipse, over, polygon, shade, spline, tint, tube

from _intro import X0, X1, HEIGHT, canvas, cloud_bands, night_sky

FOLDER = "intro"
MOON = (1020, 120)
MOONLIGHT = [Light(MOON[0] + 200, MOON[1] - 100, 140, "9ccaf4", 2.3, 1800)]
WINDOW = (250, 470)


def paint_sky(scene):
    L = canvas("intro/zeppelin/sky")
    night_sky(L, MOON, ((0, 0, "0a142a", 1), (0, 200, "060b18", 0.9), (300, 560, "1a2c4c", 0.7)),
              "intro/zeppelin", moon_r=40)
    scene.picture("zeppelin_sky", shade(L, [], AMBIENT), (L.x, L.y), "intro_01_zeppelin_sky", name="niebo",
                  trim=False)


def paint_clouds(scene):
    L = canvas("intro/zeppelin/clouds", 380)
    sea = []
    L.seed("intro/zeppelin/sea")
    for y, w in ((560, 60), (620, 80), (700, 90)):
        pts = " ".join("%d,%d" % (x, y + L.uniform(-20, 20)) for x in np.linspace(X0, X1, 9))
        sea.append(tube(pts, w * 0.7, w, w * 0.8, w, w * 0.7, w, w * 0.9, w, w * 0.6))
    pic = tint(L.mask(sea, 24) * 0.85, "3a5070")
    scene.picture("zeppelin_sea", pic, (L.x, L.y), "intro_01_zeppelin_sea", name="chmury")
    # thin clouds drifting across the moon's sky: dark bodies with moon-lit upper rims
    C = canvas("intro/zeppelin/drift", 120, 420)
    bodies, rims = [], []
    for y, a0, a1, w in ((200, -200, 600, 26), (300, 500, 1300, 22), (380, -300, 200, 16)):
        pts = " ".join("%d,%d" % (x, y + 12 * np.sin(x / 150.0 + w)) for x in np.linspace(a0, a1, 6))
        bodies.append(tube(pts, 2, w, w * 0.8, w * 0.6, w * 0.9, 2))
        pts = " ".join("%d,%d" % (x, y - w * 0.35 + 12 * np.sin(x / 150.0 + w)) for x in np.linspace(a0 + 40, a1 - 60, 6))
        rims.append(tube(pts, 1, w * 0.3, w * 0.25, w * 0.2, w * 0.28, 1))
    pic = over(tint(C.mask(bodies, 10) * 0.8, "16243c"), tint(C.mask(rims, 5) * 0.45, "6c8cb4"))
    scene.picture("zeppelin_drift", pic, (C.x, C.y), "intro_01_zeppelin_drift", name="obloki")


def paint_ledge(scene):
    L = canvas("intro/zeppelin/ledge", 300, 768, X0, 760)
    L.part(spline("%d,790! %d,520! 40,500! 180,520 380,536! 520,560 600,610! 660,700 700,790!" % (X0 - 10, X0 - 10)),
           "1a161e", bevel=30, rough=1.0, mottle=0.06, ink=1.5, shadow=0, normal=(0.3, -0.4, 1))
    # the hut of piled stones with a turf roof, a crooked chimney
    L.seed("intro/zeppelin/hut")
    L.part(box(150, 420, 340, 530), "3a3440", bevel=10, rough=1.0, mottle=0.08, ink=1.3, shadow=6)
    for k in range(5):
        L.line(np.array([(150, 440 + k * 20), (340, 440 + k * 20 + L.uniform(-3, 3))]), 0.9)
    L.part(polygon([(130, 428), (245, 360), (360, 428)]), "2a2a22", bevel=14, ink=1.3, shadow=4, rough=1.5)
    L.part(box(290, 360, 308, 400), "34303a", bevel=4, ink=1.1, shadow=3)
    L.part(box(WINDOW[0] - 16, WINDOW[1] - 14, WINDOW[0] + 16, WINDOW[1] + 14), "ffb060", unlit=0.95, ink=1.0,
           shadow=0)
    L.line(np.array([(WINDOW[0], WINDOW[1] - 14), (WINDOW[0], WINDOW[1] + 14)]), 1.6)
    L.part(box(180, 470, 210, 530), "1a1410", bevel=3, ink=1.2, shadow=0)
    # the mast and its rope
    L.part(tube("560,600 556,420 552,300", 7, 6, 5), "3a2a1c", grain="v", ink=1.2, shadow=4)
    L.part(box(540, 296, 566, 306), "4a3a26", bevel=3, ink=1.1, shadow=2)
    pic = shade(L, MOONLIGHT + [Light(WINDOW[0], WINDOW[1] + 30, 40, "ffb060", 2.4, 220)], AMBIENT, hatch=0.6)
    scene.picture("zeppelin_ledge", pic, (L.x, L.y), "intro_01_zeppelin_ledge", name="polka")
    G = Layer(-160, -140, 320, 280, seed="intro/zeppelin/window glow")
    scene.picture("zeppelin_window_glow", tint(G.mask([ellipse(0, 0, 34, 26)], 36) * 0.7, "ffb060"), (G.x, G.y),
                  "intro_01_zeppelin_glow", name="blask", blend="add")


def paint_airship(scene):
    L = Layer(-190, -110, 380, 230, seed="intro/zeppelin/airship")
    L.part(ellipse(0, -24, 170, 64), "8a6a50", rough=0.35, mottle=0.04, ink=1.4, shadow=0, normal=(0.2, -0.3, 1))
    for k in range(-5, 6):
        L.fold(np.array([(k * 28 - 6, -84 + abs(k) * 3), (k * 30, -24), (k * 28 - 6, 36 - abs(k) * 3)]), 1.5)
    L.part(polygon([(160, -30), (190, -72), (196, -60), (180, -22), (196, 16), (190, 26), (160, -14)]), "4a3628",
           bevel=4, ink=1.2, shadow=3)
    for x in (-60, -16, 28):
        L.line(np.array([(x, 36), (x * 0.7, 74)]), 1.2)
    L.part(box(-60, 72, 40, 100), "3a2818", bevel=5, grain="h", ink=1.3, shadow=4)
    for x in (-44, -20, 4):
        L.part(box(x, 78, x + 12, 88), "ffc070", unlit=0.8, ink=0.6, shadow=0)
    pic = shade(L, MOONLIGHT + [Light(-10, 84, 30, "ffb060", 1.2, 90)], AMBIENT)
    scene.picture("zeppelin_airship", pic, (L.x, L.y), "intro_01_zeppelin_airship", name="sterowiec")


def paint(scene):
    paint_sky(scene)
    paint_clouds(scene)
    paint_ledge(scene)
    paint_airship(scene)
