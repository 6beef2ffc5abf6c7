"""The main menu: the castle on its crag under a full moon, seen from the heath
the traveller crossed.  Painted 1360 wide; the title and the buttons stand in the
middle 1024.  Also the three comets that cross the sky, and the plates the
menu's captions sit on."""
import numpy as np

from painter import AMBIENT, Layer, Light, box, colour, ellipse, over, polygon, shade, spline, tint, tube
from props.ui_kit import BRASS, brass_frame

from _zoom import HEIGHT, LEFT, RIGHT, WIDTH, canvas

FOLDER = "menu"
MOON = (975, 112)
CASTLE_AT, CASTLE_SCALE = (458, 96), 0.85  # the castle stands right of the buttons' column
MOONLIGHT = [Light(MOON[0] + 300, MOON[1] - 100, 120, "9ccaf4", 2.2, 1500), Light(-400, 700, 200, "ffb466", 0.35, 700)]
NEAR_LIGHT = [Light(MOON[0] + 400, MOON[1], 60, "9ccaf4", 1.5, 1500)]
DARK = (0.018, 0.026, 0.045)


def soft(L, shapes, col, alpha, soften):
    """A light-only picture: the shapes' blurred coverage in one colour."""
    return tint(L.mask(shapes, soften) * alpha, col)



def paint_sky(scene):
    L = canvas("menu/sky", -300)
    L.part(box(LEFT, 0, RIGHT, HEIGHT), "0c1830", unlit=1, ink=0, shadow=0, bevel=1)
    # night deepening toward the zenith, a cold band of haze over the horizon
    for i, (y0, col, a) in enumerate(((0, "070d1c", 0.9), (300, "1a3050", 0.7), (430, "2a4466", 0.6))):
        L.paint(box(LEFT, y0, RIGHT, HEIGHT if i else 180), col, a, 90)
    L.paint(ellipse(*MOON, 330, 260), "29486e", 0.7, 120)
    L.paint(ellipse(*MOON, 150), "6f95bc", 0.55, 70)
    L.paint(ellipse(*MOON, 62), "f4f6ea", 1, 1.2)
    for x, y, r, a in ((-22, -14, 16, 0.5), (18, -24, 9, 0.45), (12, 20, 20, 0.4), (-30, 24, 8, 0.5), (30, 4, 6, 0.4)):
        L.paint(ellipse(MOON[0] + x, MOON[1] + y, r), "b8c8cc", a, 4)
    L.seed("menu/stars")
    for _ in range(170):
        x, y = L.uniform(LEFT, RIGHT), L.uniform(8, 430)
        if np.hypot(x - MOON[0], y - MOON[1]) < 190:
            continue
        r = L.uniform(0.5, 1.5) if L.uniform(0, 1) < 0.9 else L.uniform(1.6, 2.4)
        L.paint(ellipse(x, y, r), "e2ecf8", L.uniform(0.35, 1), 0.3)
    # long clouds combed by the wind, moon-edged on their upper side
    L.seed("menu/clouds")
    for y, x0, x1, w in ((110, 380, 1180, 26), (250, -180, 640, 34), (330, 560, 1210, 22), (190, 1040, 1210, 18),
                         (390, -180, 300, 20)):
        pts = " ".join("%d,%d" % (x, y + 12 * np.sin(x / 140.0 + w)) for x in np.linspace(x0, x1, 6))
        L.paint(tube(pts, 2, w, w * 0.8, w * 0.6, w * 0.9, 2), "1c3050", 0.85, 10)
        pts = " ".join("%d,%d" % (x, y - w * 0.35 + 12 * np.sin(x / 140.0 + w)) for x in np.linspace(x0 + 40, x1 - 60, 6))
        L.paint(tube(pts, 1, w * 0.3, w * 0.25, w * 0.2, w * 0.28, 1), "6c8cb4", 0.5, 5)
    scene.picture("menu_sky", shade(L, [], AMBIENT), (L.x, L.y), "menu_back", name="niebo", trim=False)


def tower(L, x, base, w, h, roof, col):
    """A round tower with a pointed roof and battlements, lit from the moon's side."""
    L.part(box(x - w / 2, base - h, x + w / 2, base), col, bevel=w * 0.45, normal=(0.3, 0, 1), rough=1.2, mottle=0.12,
           ink=1.3, shadow=4)
    for k in range(4):
        cx = x - w / 2 + (k + 0.5) * w / 4
        L.part(box(cx - w / 10, base - h - 10, cx + w / 10, base - h + 2), col, bevel=3, ink=1.0, shadow=2)
    if roof:
        L.part(polygon([(x - w * 0.62, base - h), (x, base - h - roof), (x + w * 0.62, base - h)]), "1c2430", bevel=w * 0.3,
               normal=(0.4, -0.2, 1), rough=0.8, ink=1.3, shadow=4)
        L.line(curve_pts(x, base - h - roof, 26), 2.0)


def curve_pts(x, y, h):
    return np.array([(x, y), (x + 1, y - h)])


def lit_window(L, x, y, s=1.0):
    L.part(box(x - 4 * s, y - 9 * s, x + 4 * s, y + 7 * s), "ffb860", unlit=0.9, bevel=1, ink=0.6, shadow=0)
    L.paint(ellipse(x, y, 26 * s), "ff9a40", 0.25, 14, 0.6)


def paint_castle(scene):
    """The crag and the castle: a keep, four towers, the curtain wall and a bridge gate."""
    L = Layer(540, 150, 600, 500, z=-150, seed="menu/crag")
    with L.at(*CASTLE_AT, CASTLE_SCALE):
        u = L.uniform
        crag = spline("120,640! 170,520 230,470 260,400 310,370 360,330 430,350 500,320 560,372 610,420 650,470 700,520 "
                      "760,640!")
        L.part(crag, "262c38", bevel=40, rough=2.4, mottle=0.2, ink=1.5, shadow=0)
        L.seed("menu/crag cracks")
        for _ in range(26):
            x, y = u(200, 700), u(390, 620)
            L.line(np.array([(x, y), (x + u(-10, 10), y + u(20, 50)), (x + u(-16, 16), y + u(50, 90))]), u(1.0, 2.0))
        L.seed("menu/crag boulders")
        for _ in range(9):
            x, y, r = u(190, 700), u(440, 610), u(18, 36)
            q = [(x + r * np.cos(a) * u(0.7, 1.1), y + r * 0.7 * np.sin(a) * u(0.7, 1.1)) for a in np.linspace(0, 6.0, 7)]
            L.part(polygon(q), colour("262c38") * u(0.8, 1.1), bevel=8, chip=3, rough=2, ink=1.2, shadow=6,
                   normal=(u(0.3, 0.8), u(-0.5, -0.1), 1))
        L.seed("menu/castle")
        col = "1e2430"
        L.part(box(250, 300, 650, 392), col, bevel=8, rough=1.4, mottle=0.14, ink=1.3, shadow=5)  # curtain wall
        for k in range(20):
            x = 254 + k * 20
            L.part(box(x, 290, x + 11, 302), col, bevel=3, ink=0.9, shadow=2)
        L.part(box(360, 170, 500, 330), "202634", bevel=14, rough=1.2, mottle=0.12, ink=1.4, shadow=5)  # keep
        L.part(polygon([(350, 172), (430, 92), (510, 172)]), "1c2430", bevel=30, normal=(0.4, -0.2, 1), ink=1.3, shadow=4)
        tower(L, 262, 392, 54, 170, 90, "222836")
        tower(L, 640, 392, 48, 150, 80, "222836")
        tower(L, 560, 330, 40, 190, 110, "202634")
        tower(L, 318, 320, 34, 110, 60, "1e2432")
        # the gate and the bridge over the chasm toward the viewer's left
        L.part(spline("236,392! 190,420 150,470! 136,470! 178,416 230,380!"), "262c38", bevel=5, ink=1.2, shadow=4)
        for x, y, s in ((430, 210, 1.1), (404, 250, 1.0), (560, 190, 0.9), (262, 280, 0.9), (640, 300, 0.8),
                        (470, 286, 0.9), (300, 350, 0.8)):
            lit_window(L, x, y, s)
    pic = shade(L, MOONLIGHT, DARK, hatch=0.7)
    scene.picture("menu_castle", pic, (L.x, L.y), "menu_back", name="zamek")


def paint_heath(scene):
    """The heath under the crag and the near rocks, a dead tree leaning over the left edge."""
    L = canvas("menu/heath", 40)
    u = L.uniform
    L.part(spline("%d,%d! %d,572 60,560 240,590 430,566 640,584 820,572 1000,596 %d,570 %d,%d!" % (
        LEFT - 20, HEIGHT + 20, LEFT - 20, RIGHT + 20, RIGHT + 20, HEIGHT + 20)), "0e1116", bevel=30, rough=2,
        mottle=0.18, ink=1.2, shadow=0, normal=(0, -0.4, 1))
    L.seed("menu/grass")
    for _ in range(260):
        x, y = u(LEFT, RIGHT), u(572, 700)
        h = u(10, 30)
        L.line(np.array([(x, y), (x + u(-6, 6), y - h)]), u(0.8, 1.6))
    L.seed("menu/near rocks")
    for x0, x1, top, rise in ((LEFT - 30, 190, 600, 150), (880, RIGHT + 30, 640, 110), (330, 640, 716, 30)):
        n = 11
        xs = np.linspace(x0, x1, n)
        hump = np.sin(np.pi * (xs - x0) / (x1 - x0)) ** 0.7
        pts = " ".join("%d,%d" % (x, top - rise * h + u(-14, 14)) for x, h in zip(xs, hump))
        L.part(spline("%d,%d! %s %d,%d!" % (x0, HEIGHT + 30, pts, x1, HEIGHT + 30)), "12161c", bevel=30, rough=2.4,
               mottle=0.2, ink=1.5, shadow=10, chip=3, normal=(0.4, -0.2, 1))
        for _ in range(5):
            cx, cy = u(x0 + 40, x1 - 40), u(top - rise * 0.4, HEIGHT)
            L.line(np.array([(cx, cy), (cx + u(-20, 20), cy + u(20, 60))]), u(1.2, 2.2))
    # the dead tree: trunk and branches as tapered tubes
    L.seed("menu/tree")
    L.part(tube("-130,790 -112,650 -92,520 -62,420 -22,330", 90, 66, 44, 30, 18), "101216", rough=1.6, grain="v", ink=1.5)
    for path, w in (("-60,420 10,380 80,372 140,340", 20), ("-36,360 -10,300 30,260 60,200", 16),
                    ("-20,330 40,310 110,318 170,296 220,300", 13), ("-90,500 -40,470 10,480", 12),
                    ("80,372 110,400 130,420", 5), ("30,260 80,250 120,230", 5), ("140,340 180,312 190,290", 4)):
        L.part(tube(path, w, w * 0.6, w * 0.3), "101216", rough=1.4, grain="v", ink=1.3, shadow=4)
    pic = shade(L, NEAR_LIGHT, DARK, hatch=0.8)
    scene.picture("menu_heath", pic, (L.x, L.y), "menu_front", name="wrzosowisko")


def paint_mist(scene):
    L = canvas("menu/mist", 20)
    L.seed("menu/mist")
    bands = []
    for y in (520, 556, 596):
        pts = " ".join("%d,%d" % (x, y + 14 * np.sin(x / 90.0 + y)) for x in np.linspace(LEFT, RIGHT, 9))
        bands.append(tube(pts, 10, 40, 30, 46, 26, 40, 30, 44, 10))
    scene.picture("menu_mist", soft(L, bands, "6a8ab0", 0.32, 26), (L.x, L.y), "menu_mist", name="mgla")


def paint_comet(scene, index, length):
    """A comet: a white head in a cold halo and a fading tail, drawn flying toward +x."""
    L = Layer(-length - 30, -40, length + 70, 80, seed="menu/comet %d" % index)
    tail = soft(L, [tube("%d,0 %d,0 %d,0 0,0" % (-length, -length * 0.6, -length * 0.25), 0.5, 4, 7, 10)], "4c78b0",
                0.6, 5)
    core = soft(L, [tube("%d,0 %d,0 0,0" % (-length * 0.55, -length * 0.2), 0.5, 2.5, 4)], "c4dcf4", 0.8, 2)
    halo = soft(L, [ellipse(0, 0, 16)], "6c9ad4", 0.7, 12)
    head = soft(L, [ellipse(0, 0, 5)], "ffffff", 1.0, 1.5)
    pic = tail
    for top in (core, halo, head):
        pic = over(pic, top)
    scene.picture("comet_%d" % index, pic, (L.x, L.y), "menu_comet_%d" % index, name="kometa", blend="add")


def paint_plates(scene):
    """The caption plates: a long iron-rimmed board for start, a narrow one for the others, and their glow."""
    for name, w, h in (("plate_start", 300, 78), ("plate", 240, 60)):
        L = Layer(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, seed="menu/" + name)
        outer = spline("%d,0! %d,%d! %d,%d! %d,0! %d,%d! %d,%d!" % (-w / 2, -w / 2 + 16, -h / 2, w / 2 - 16, -h / 2, w / 2,
                                                                  w / 2 - 16, h / 2, -w / 2 + 16, h / 2))
        L.part(outer, "2a1e16", bevel=10, rough=1.1, grain="h", chip=0.6, ink=1.4, shadow=6)
        inner = spline("%d,0! %d,%d! %d,%d! %d,0! %d,%d! %d,%d!" % (-w / 2 + 8, -w / 2 + 20, -h / 2 + 7, w / 2 - 20,
                                                                  -h / 2 + 7, w / 2 - 8, w / 2 - 20, h / 2 - 7, -w / 2 + 20,
                                                                  h / 2 - 7))
        brass_frame(L, outer, inner, BRASS, bevel=2.5)
        L.paint(inner, "0c0806", 0.35, 8)
        pic = shade(L, [Light(-w, -h * 3, 200, "ffc890", 3.0, w * 3), Light(w * 1.2, 10, 60, "9ccaf4", 1.4, w * 2)],
                    (0.05, 0.058, 0.085))
        scene.picture(name, pic, (L.x, L.y), "menu_plates", name=name)
    G = Layer(-170, -50, 340, 100, seed="menu/plate glow")
    scene.picture("plate_glow", soft(G, [ellipse(0, 0, 130, 30)], "ffc070", 0.55, 22), (G.x, G.y), "menu_plates",
                  name="plate_glow", blend="add")


def paint(scene):
    paint_sky(scene)
    paint_castle(scene)
    paint_mist(scene)
    paint_heath(scene)
    for i, length in enumerate((260, 180, 140)):
        paint_comet(scene, i + 1, length)
    paint_plates(scene)
