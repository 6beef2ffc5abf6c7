"""The intro's first movie: the traveller (the cast's figure) on the heath road at dusk,
walking toward the far peaks where the hermit's rock stands against the last light."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, ellipse, mirrored, polygon, shade, spline, tint, tube

from _intro import X0, X1, HEIGHT, canvas, night_sky, profile

FOLDER = "intro"
DUSK = [Light(900, 380, 80, "ff9a60", 2.2, 1400), Light(-200, -200, 300, "9ccaf4", 1.2, 1400)]
LANTERN = (578, 470)


def paint_sky(scene):
    L = canvas("intro/hero/sky")
    night_sky(L, None, ((0, 0, "0e1830", 1), (0, 220, "0a1226", 0.8), (250, 460, "4a3a5a", 0.7),
                        (380, 520, "b0705a", 0.7), (450, 540, "e8a070", 0.6)), "intro/hero", stars=120)
    L.paint(ellipse(900, 470, 520, 120), "f0b080", 0.4, 90)
    scene.picture("hero_sky", shade(L, [], AMBIENT), (L.x, L.y), "intro_00_hero_sky", name="niebo", trim=False)


def paint_peaks(scene):
    L = canvas("intro/hero/peaks", 300, 620)
    L.seed("intro/hero/peaks")
    pts = profile(L, X0 - 10, X1 + 10, 540, 170)
    L.part(spline("%d,640! %s %d,640!" % (X0 - 10, pts, X1 + 10)),
           "3a3050", bevel=28, unlit=0.5, ink=0.4, shadow=0, rough=0.8, mottle=0.05)
    # the hermit's needle of rock, with a pin of warm light at its foot
    L.part(spline("880,540! 892,420 900,360! 912,420 930,540!"), "2a2238", bevel=10, ink=0.8, shadow=0, rough=1.0)
    L.part(ellipse(918, 520, 2.5), "ffc070", unlit=1, ink=0, shadow=0)
    scene.picture("hero_peaks", shade(L, DUSK, AMBIENT, hatch=0.3), (L.x, L.y), "intro_00_hero_peaks", name="gory")


def paint_heath(scene):
    L = canvas("intro/hero/heath", 480)
    L.part(spline("%d,790! %d,560 200,540 520,548 800,530 1100,560 %d,570 %d,790!" % (X0 - 10, X0 - 10, X1 + 10,
                                                                                      X1 + 10)),
           "1c1820", bevel=40, rough=0.6, mottle=0.03, ink=1.2, shadow=0, normal=(0.2, -0.4, 1))
    # the road, pale, narrowing toward the peaks
    L.paint(spline("380,790! 520,640 600,580 650,552 668,552 640,590 600,660 560,790!"), "4a3e48", 0.45, 10)
    L.seed("intro/hero/grass")
    u = L.uniform
    for _ in range(300):
        x, y = u(X0, X1), u(560, 768)
        if 380 < x < 700 and y > 560:
            continue
        L.line(np.array([(x, y), (x + u(-6, 10), y - u(6, 22) * (y - 520) / 240)]), u(0.7, 1.5))
    scene.picture("hero_heath", shade(L, DUSK, AMBIENT, hatch=0.5), (L.x, L.y), "intro_00_hero_heath",
                  name="wrzosowisko")


def paint_traveller(scene):
    """The traveller is the cast's own figure seen from behind; here only his lantern's light."""
    G = Layer(-170, -170, 340, 340, seed="intro/hero/lantern glow")
    scene.picture("hero_lantern_glow", tint(G.mask([ellipse(0, 0, 40)], 44) * 0.8, "ffb466"), (G.x, G.y),
                  "intro_00_hero_glow", name="blask", blend="add")


def paint(scene):
    paint_sky(scene)
    paint_peaks(scene)
    paint_heath(scene)
    paint_traveller(scene)
