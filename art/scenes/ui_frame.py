"""What frames the game: the preloader, the two side covers of wide displays, and the screen index.

The index picture, the marker, the index button and the side covers are loaded by
file name and placed by their size, so they stay at design size (the index picture
is 1024 x 768, each cover 216 x 768).  Its grid follows the index's cells: ten columns of
102 (the last 106) from x 0, eight rows of 85 from y -17, a bonus cell at
(22, 668, 190 x 100) and the close button at (523, 673).
"""
import numpy as np

from painter import Layer, Light, box, curve, ellipse, flame, polygon, spline, tube
from props.ui_kit import BRASS, IRON, cross, glow_disc, iron_band, medallion, parchment, planks, rivet
from props.ui_movie import Picture, Sheet, Symbol, lit, span
from props.ui_lettering import lettering, word_width

FOLDER = "ui"
COLS = [0, 102, 204, 306, 408, 510, 612, 714, 816, 918, 1024]
ROWS = [-17, 68, 153, 238, 323, 408, 493, 578, 663]
SCREENS = 5  # cells 0..4 stand for screens; the rest are locked


def candle(L, x, y):
    """A candle stub on an iron dish; the flame stands on (x, y)."""
    L.part(ellipse(x, y + 132, 62, 14), IRON, metal=0.8, bevel=4, rough=0.6, chip=0.5, ink=1.2, shadow=8)
    L.part(tube(curve([(x + 58, y + 128), (x + 84, y + 118), (x + 86, y + 100), (x + 72, y + 96)]), 6, 7, 7, 6), IRON, metal=0.8, bevel=2, ink=1, shadow=3)
    wax = "%f,%f! %f,%f %f,%f! %f,%f! %f,%f" % (x - 20, y + 130, x - 21, y + 16, x + 20, y + 14, x + 21, y + 130, x, y + 134)
    L.part(spline(wax), "e0d4b4", bevel=14, rough=0.3, mottle=0.08, ink=1.3, shadow=4)
    for dx, l in ((-16, 40), (-4, 22), (9, 56), (17, 30)):
        L.part(tube(curve([(x + dx, y + 14), (x + dx + 1, y + 14 + l * 0.6), (x + dx, y + 14 + l)]), 7, 7, 8, 5), "ece2c4", bevel=None, ink=0.7, shadow=2, height=0.7)
    L.part(ellipse(x, y + 16, 20, 5), "f0e8d0", bevel=3, ink=0.8, shadow=0, height=-0.2)
    L.part(tube(curve([(x, y + 16), (x + 1, y + 6), (x, y)]), 2, 2, 1.5), "1a1410", ink=0, shadow=0)


def carve(L, shape, depth=5.0, soften=1.2):
    """Cut a shape into wood: a sunk relief with a darkened floor and an inked edge."""
    L.bump(shape, -depth, soften, 0.45)
    for ring in (shape if isinstance(shape, list) else [shape]):
        ring = spline(ring)
        L.line(np.vstack([ring, ring[:1]]), 1.0, 0.55)


def crow_relief(L, x, y, s=1.0):
    with L.at(x, y, s):
        carve(L, spline("-30,-6 -18,-18 -6,-18 4,-10 24,-4 44,10 28,8 20,14 6,16 -8,12 -14,4 -22,0! -40,-2! -28,-2"), 5)
        carve(L, spline("-2,14 -4,26! 0,26! 2,14"), 3)
        carve(L, spline("8,14 8,26! 12,26! 12,14"), 3)


def key_relief(L, x, y, s=1.0):
    with L.at(x, y, s):
        carve(L, [ellipse(0, -34, 16), ellipse(0, -34, 8)], 5)
        carve(L, spline("-4,-18! 4,-18! 4,40! -4,40!"), 5)
        carve(L, spline("4,20! 18,20! 18,28! 10,28! 10,34! 4,34!"), 5)


def moon_relief(L, x, y, s=1.0):
    with L.at(x, y, s):
        pts = [(np.cos(a) * 30, np.sin(a) * 30) for a in np.linspace(-2.2, 2.2, 24)]
        pts += [(np.cos(a) * 24 + 12, np.sin(a) * 22) for a in np.linspace(1.9, -1.9, 24)]
        carve(L, polygon(pts), 5)
        for a in (0.6, 1.9, 3.3, 4.6):
            carve(L, ellipse(np.cos(a) * 44, np.sin(a) * 44, 3), 2)


def cover(L, side):
    """A side cover: a carved dark door-post with a brass edge toward the picture and iron bands."""
    x0, x1 = (-206, 10) if side < 0 else (1014, 1230)
    planks(L, x0, 0, x1, 768, 2, "3a281a", vertical=True, shadow=0)
    edge = x1 - 10 if side < 0 else x0 + 10
    inner0, inner1 = (x0 + 22, x1 - 28) if side < 0 else (x0 + 28, x1 - 22)
    cx = (inner0 + inner1) / 2
    for y0, y1, relief in ((40, 246, crow_relief), (274, 494, key_relief), (522, 728, moon_relief)):
        L.part(box(inner0, y0, inner1, y1), "32221a", bevel=8, rough=1.2, grain="v", chip=0.8, ink=1.3, shadow=5, height=-0.4)
        L.part([box(inner0, y0, inner1, y1), box(inner0 + 8, y0 + 8, inner1 - 8, y1 - 8)], "4a3424", bevel=4, rough=1.0, grain="v", chip=0.6, ink=1.2, shadow=3)
        relief(L, cx, (y0 + y1) / 2, 1.5 if relief is not crow_relief else 1.6)
    for y in (260, 508):
        L.part(box(x0, y - 12, x1, y + 12), "4a4a50", metal=0.8, bevel=4, rough=0.7, chip=0.8, ink=1.2, shadow=6)
        for x in np.linspace(x0 + 24, x1 - 24, 4):
            rivet(L, x, y, 3.4)
    L.part(box(edge - 10, 0, edge + 10, 768), BRASS, metal=1, bevel=4, rough=0.4, chip=0.6, ink=1.2, shadow=6)
    for y in np.linspace(30, 738, 12):
        rivet(L, edge, y, 3.2, "d0b060")
    for y in (0, 768):
        L.part(box(x0, y - 26, x1, y + 26), "4a4a50", metal=0.7, bevel=4, rough=0.7, chip=0.8, ink=1.2, shadow=6)
        for x in np.linspace(x0 + 20, x1 - 20, 5):
            rivet(L, x, y - 13 if y else y + 13, 3.2)
    L.darken(1 - L.mask(box(x0 + 30, 40, x1 - 30, 728), 40), 0.45)


def index_page(L):
    """The index board: a grid of small frames, the first five lit, a bonus frame and a place for the close button."""
    planks(L, 0, 0, 1024, 768, 4, "36261a", vertical=False, shadow=0)
    for r in range(8):
        for c in range(10):
            x0, x1 = COLS[c] + 5, COLS[c + 1] - 5
            y0, y1 = max(ROWS[r] + 17, 4) + 5 if r == 0 else ROWS[r] + 5, ROWS[r + 1] - 5
            i = r * 10 + c
            L.seed("ui/index/cell%d" % i)
            L.part(box(x0, y0, x1, y1), "5a4028" if i < SCREENS else "3a2a1e", bevel=4, rough=1.0, grain="h", chip=0.5, ink=1.2, shadow=4)
            col = "1a1610" if i < SCREENS else "15110e"
            L.part(box(x0 + 6, y0 + 6, x1 - 6, y1 - 6), col, bevel=3, height=-0.5, ink=0.9, shadow=0)
            if i >= SCREENS:
                L.part(ellipse((x0 + x1) / 2, (y0 + y1) / 2, 5), IRON, metal=0.7, ink=0.7, shadow=2)
    L.seed("ui/index/bonus")
    L.part(box(22, 668, 212, 764), "6a4a2c", bevel=5, rough=1.0, grain="h", chip=0.6, ink=1.3, shadow=5)
    L.part(box(30, 676, 204, 756), "1a1610", bevel=3, height=-0.5, ink=0.9, shadow=0)
    for x, y in ((26, 672), (208, 672), (26, 760), (208, 760)):
        rivet(L, x, y, 3, "c8a860")
    iron_band(L, "0,666 1024,666", 6, IRON)


def paw(L):
    """The selection marker: a crow's footprint in red ink."""
    for a, l in ((-0.55, 24), (0.0, 28), (0.55, 24), (3.14, 16)):
        tip = (np.sin(a) * l, 4 - np.cos(a) * l)
        L.part(tube(curve([(0, 4), (tip[0] * 0.6, 4 + (tip[1] - 4) * 0.6), tip]), 9, 8, 2.5), "a01c18", bevel=2.5, ink=1.2, shadow=2, rough=0.6)
    L.part(ellipse(0, 4, 10), "a01c18", bevel=3, ink=1.2, shadow=2)


def grid_sign(L, x, y, s):
    for i in range(3):
        for j in range(3):
            L.part(box(x + (i - 1.5) * s + 2, y + (j - 1.5) * s + 2, x + (i - 0.5) * s - 2, y + (j - 0.5) * s - 2), "d0c8b8", metal=0.8, bevel=2, ink=1.0, shadow=2)


def paint(scene):
    sheet = Sheet(scene)

    # preloader: 520 x 490, the title over a guttering candle
    pre = Symbol("Preloader_art", frames=24)
    L = Layer(0, 0, 520, 490, seed="ui/preloader")
    width = word_width(120)
    k = 0.8
    with L.at(260 - k * (width / 2 + 10), 120, k):
        lettering(L, 10, 0, 120)
    with L.at(260, 250, 1.3):
        candle(L, 0, 0)
    back = lit(L, [Light(260, 240, 80, "ffb466", 5.5, 200), Light(-200, -300, 300, "ffc890", 1.6, 900)])
    back.rgba[..., 3] *= np.clip(back.rgba[..., 3], 0, 1)
    pre.place("back", **sheet.picture(back, "preloader"))
    pre.place("glow", blend="add", keys=[{"frame": 1, "alpha": 0.8}, {"frame": 7, "alpha": 0.95}, {"frame": 13, "alpha": 0.75},
                                         {"frame": 19, "alpha": 1.0}, {"frame": 24, "alpha": 0.8}],
              **sheet.picture(Picture(glow_disc(320, 320, 160, 160, 80, "ffb060", 0.9), 100, 110), "preloader_glow"))
    for f in range(8):
        F = Layer(220, 130, 80, 130, seed="ui/preloader_flame")
        rgba = flame(F, 260, 252, 17, 100, 0.8, f * 0.8)
        pre.place("flame", blend="add" if False else None, **span(f * 3 + 1, f * 3 + 3),
                  **sheet.picture(Picture(rgba, F.x, F.y), "preloader_flame_%02d" % (f + 1)))
    sheet.add(pre)

    for side, name in ((-1, "cover_left"), (1, "cover_right")):
        x0 = -206 if side < 0 else 1014
        L = Layer(x0, 0, 216, 768, seed="ui/" + name)
        cover(L, side)
        s = Symbol(name[0].upper() + name[1:].replace("_l", "L").replace("_r", "R") + "_art", frames=1)
        pl = sheet.picture(lit(L, [Light(x0 + 108 - side * 300, -200, 300, "ffc890", 2.4, 900),
                                   Light(x0 + 108 + side * 400, 500, 150, "9ccaf4", 1.2, 700)]), name, design_size=True)
        pl["x"] -= x0  # the game places the cover by its own x
        s.place("cover", **pl)
        sheet.add(s)

    L = Layer(0, 0, 1024, 768, seed="ui/index")
    index_page(L)
    pic = lit(L, [Light(200, -200, 500, "ffc890", 3.0, 1200), Light(1100, 500, 200, "9ccaf4", 1.2, 900)])
    ix = Symbol("ScreenIndex_picture_art", frames=1)
    ix.place("picture", **sheet.picture(pic, "index_picture", design_size=True))
    sheet.add(ix)

    L = Layer(-32, -32, 64, 64, seed="ui/index_marker")
    paw(L)
    mk = Symbol("ScreenIndex_marker_art", frames=1)
    pl = sheet.picture(lit(L), "index_marker", design_size=True)
    mk.place("marker", **pl)
    sheet.add(mk)

    L = Layer(-4, -4, 98, 88, seed="ui/index_close")
    L.part(box(2, 2, 88, 78), "3a2818", bevel=7, rough=1.1, grain="h", ink=1.3, shadow=5)
    L.part([box(2, 2, 88, 78), box(8, 8, 82, 72)], BRASS, metal=1, bevel=2.5, ink=1.0, shadow=2)
    cross(L, 45, 40, 20, "e0d8c0")
    cl = Symbol("CloseIndexButton_art", frames=1, hit="area")
    cl.place("face", **sheet.picture(lit(L), "index_close"))
    cl.place("area", shape="box", x=0, y=0, size=(90, 80), visible=False)
    sheet.add(cl)

    L = Layer(-44, -44, 88, 88, seed="ui/index_button")
    medallion(L, 0, 0, 36)
    grid_sign(L, 0, 0, 12)
    ib = Symbol("IndexButton_art", frames=1)
    ib.place("skin", **sheet.picture(lit(L), "index_button", design_size=True))
    sheet.add(ib)
    sheet.finish()
