"""The options close-up: a scribe's board hung on the castle's wall under a
lantern, with brass-rimmed plaques for the languages and a lever plate for the
reset.  Painted 1360 wide; everything tappable lies in the middle 1024."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, ellipse, polygon, shade, spline, tint, tube
from props.ui_kit import BRASS, brass_frame, planks, rivet

from _zoom import HEIGHT, LEFT, RIGHT, big_stones, canvas, vignette

FOLDER = "options"
LANTERN = (512, 40)
LIGHTS = [Light(LANTERN[0], LANTERN[1] + 30, 140, "ffb466", 3.4, 900), Light(1300, 300, 200, "9ccaf4", 1.0, 900)]


def soft(L, shapes, col, alpha, soften):
    return tint(L.mask(shapes, soften) * alpha, col)


def paint_wall(scene):
    L = canvas("options/wall", -100)
    big_stones(L, dim=0.55)
    vignette(L, 512, 380, 720, 0.12)
    scene.picture("options_wall", shade(L, LIGHTS, AMBIENT, hatch=0.7), (L.x, L.y), "options_back", name="sciana",
                  trim=False)


def paint_board(scene):
    """The board: dark oak planks in an iron-banded frame, pinned to the wall by four rivets."""
    L = Layer(110, 70, 804, 660, z=10, seed="options/board")
    planks(L, 130, 90, 894, 710, n=6, col="2e2016")
    outer = box(118, 78, 906, 722)
    inner = box(140, 100, 884, 700)
    brass_frame(L, outer, inner, "6a6258", bevel=6)
    for x, y in ((132, 92), (892, 92), (132, 708), (892, 708)):
        rivet(L, x, y, 7, "8a8070")
    L.paint(box(160, 120, 864, 680), "0e0a06", 0.45, 60)
    pic = shade(L, LIGHTS, AMBIENT, hatch=0.5)
    scene.picture("options_board", pic, (L.x, L.y), "options_back", name="tablica")


def plate(scene, name, w, h, face, glow_col=None):
    L = Layer(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, seed="options/" + name)
    outer = spline("%d,0! %d,%d! %d,%d! %d,0! %d,%d! %d,%d!" % (-w / 2, -w / 2 + 12, -h / 2, w / 2 - 12, -h / 2, w / 2,
                                                              w / 2 - 12, h / 2, -w / 2 + 12, h / 2))
    L.part(outer, face, bevel=8, rough=1.0, grain="h", chip=0.5, ink=1.3, shadow=5)
    inner = spline("%d,0! %d,%d! %d,%d! %d,0! %d,%d! %d,%d!" % (-w / 2 + 7, -w / 2 + 16, -h / 2 + 6, w / 2 - 16,
                                                              -h / 2 + 6, w / 2 - 7, w / 2 - 16, h / 2 - 6, -w / 2 + 16,
                                                              h / 2 - 6))
    brass_frame(L, outer, inner, BRASS, bevel=2.2)
    L.paint(inner, "0a0604", 0.3, 6)
    pic = shade(L, [Light(-w, -h * 3, 200, "ffc890", 3.0, w * 3), Light(w * 1.2, 10, 60, "9ccaf4", 1.2, w * 2)],
                (0.05, 0.058, 0.085))
    scene.picture(name, pic, (L.x, L.y), "options_plates", name=name)


def paint_plates(scene):
    plate(scene, "plate_lang", 170, 54, "2e2016")
    plate(scene, "plate_lang_on", 170, 54, "7a5426")
    plate(scene, "plate_reset", 280, 64, "3a1a14")
    G = Layer(-130, -44, 260, 88, seed="options/glow")
    scene.picture("plate_glow", soft(G, [ellipse(0, 0, 104, 24)], "ffc070", 0.55, 18), (G.x, G.y), "options_plates",
                  name="plate_glow", blend="add")


def paint_lantern(scene):
    """The lantern over the board, and its pool of light (additive)."""
    L = Layer(LANTERN[0] - 40, -20, 80, 120, z=40, seed="options/lantern")
    x, y = LANTERN
    L.part(tube("%d,-20 %d,%d" % (x, x, y - 20), 3, 3), "3a3430", metal=0.6, ink=1.0)
    L.part(polygon([(x - 24, y - 20), (x + 24, y - 20), (x + 18, y + 40), (x - 18, y + 40)]), "2a2420", metal=0.5,
           bevel=4, ink=1.3, shadow=4)
    L.part(polygon([(x - 16, y - 12), (x + 16, y - 12), (x + 12, y + 32), (x - 12, y + 32)]), "ffc070", unlit=0.95,
           bevel=2, ink=0.8, shadow=0)
    for dx in (-8, 8):
        L.line(np.array([(x + dx, y - 12), (x + dx * 0.75, y + 32)]), 2.0)
    L.part(polygon([(x - 28, y - 20), (x, y - 44), (x + 28, y - 20)]), "2a2420", metal=0.5, bevel=4, ink=1.3, shadow=3)
    scene.picture("lantern", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "options_lantern", name="latarnia")
    P = canvas("options/pool", 50)
    scene.picture("lantern_pool", soft(P, [ellipse(x, y + 260, 430, 360)], "ffb060", 0.16, 120), (P.x, P.y),
                  "options_lantern", name="poswiata", blend="add")


def paint(scene):
    paint_wall(scene)
    paint_board(scene)
    paint_plates(scene)
    paint_lantern(scene)
