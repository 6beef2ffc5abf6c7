"""The angel's heart socket, seen close: the marble breast with its folds, the two hands open
beneath a hollow ringed in bronze.  The heart set there is its own picture, with its glow."""
import numpy as np

from painter import Layer, Light, colour, curve, drop_shadow, ellipse, glow, mirrored, over, shade, tint, tube

from _zoom import big_stones, canvas, vignette
from chapel import CHILL, MARBLE, heart_shape

DEPENDS = ["chapel"]
FOLDER = "chapel"
HX, HY = 512, 330
LIGHTS = [Light(140, -40, 260, "a8c4f0", 2.0, 800), Light(1000, 600, 200, "ffb466", 0.7, 600)]


def paint_back(scene):
    L = canvas("chapel z5/breast")
    big_stones(L, dim=0.45, base="7a7a84")
    with L.at(512, 0):
        L.part(mirrored("0,-40 300,-40 350,60 340,300 350,560 370,820 0,820"), MARBLE, bevel=60, ink=1.4, shadow=20, rough=0.9)
    L.seed("chapel z5/folds")
    for dx in (-250, -180, -120, 130, 190, 260):
        L.fold(curve([(512 + dx * 0.6, 80), (512 + dx * 0.85 + L.uniform(-10, 10), 420), (512 + dx, 800)]), 22, 0.7)
    for f in (1, -1):  # a stole crossing the breast below the socket, its hem worked with a row of stars
        band = tube(curve([(512 + f * 300, 40), (512 + f * 200, 300), (512 - f * 40, 560), (512 - f * 120, 820)]), 70, 74, 80)
        L.part(band, "b4ae9e", bevel=18, ink=1.3, shadow=14, z=20 + (f > 0))
        for t in np.linspace(0.08, 0.92, 9):
            x = 512 + f * 300 + (-f * 420) * t
            y = 40 + 780 * t
            L.dent(ellipse(x, y, 7), 2, 1, 0.3)
    L.part(ellipse(HX, HY, 96, 92), "140e10", bevel=18, ink=1.4, normal=(0, 0.5, 0.9), shadow=0, z=30)
    L.part([ellipse(HX, HY, 112, 108), ellipse(HX, HY, 94, 90)], "8a6a3a", bevel=8, metal=0.85, rough=0.12, ink=1.3,
           shadow=10, z=32)
    for t in np.linspace(0, 2 * np.pi, 13)[:-1]:
        L.dent(ellipse(HX + 103 * np.cos(t), HY + 99 * np.sin(t), 4), 2, 1)
    vignette(L, 512, 400, 560, 0.14)
    scene.picture("z5_breast", shade(L, LIGHTS, CHILL), (L.x, L.y), "chapel_z5_back", name="piers", trim=False)


def paint_heart(scene):
    H = Layer(HX - 100, HY - 100, 200, 200, z=40, seed="chapel z5/heart")
    heart_shape(H, HX, HY + 2, 2.6)
    pic = over(drop_shadow(H.alpha().clip(0, 1), 4, 6, 5, 0.7), shade(H, LIGHTS, CHILL, 0.3))
    scene.picture("z5_heart", pic, (H.x, H.y), "chapel_z5_heart", name="serce")
    G = Layer(HX - 260, HY - 260, 520, 520, seed="chapel z5/heart glow")
    m = glow(G, HX, HY, 70) * 0.4 + glow(G, HX, HY, 200) * 0.1
    scene.picture("z5_heart_glow", tint(np.clip(m, 0, 1), "ff7a48"), (G.x, G.y), "chapel_z5_heart", name="serce_swiatlo",
                  blend="add")


def paint(scene):
    paint_back(scene)
    paint_heart(scene)
