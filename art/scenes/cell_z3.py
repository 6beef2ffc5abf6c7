"""The mechanism box in the cell, seen close: the lid held by four screws and,
under it, the gear train (the driver, the output gear, nine pins, five loose
gears on their shelf and the bar that the output gear drives).

Places are in the gears game's own coordinates, which are the zoom's: the game
stands at (0, 0).  Gears are lit evenly, so that their highlights do not turn
with them, and each has its shadow as a picture apart.
"""
import numpy as np

from painter import (AMBIENT, Layer, Light, box, colour, drop_shadow, ellipse, flame, glow, over, polar, polygon,
    rounded, shade, smoothstep, spline, tint, tube, cobweb)
from props import chain, gear, plank, rivet
from props.gears import MODULE, gear_outline

import _geartrain as train

FOLDER = "cell"
LEFT, RIGHT, HEIGHT = -168, 1192, 768
BOX = (14, 64, 1010, 676)  # the box's inner opening
FRAME = 34
BRASS = {1: "c8943c", 2: "cc8c48", 3: "d4b05c"}
SPOKES = {1: (6, "arms"), 2: (5, "swirl"), 3: (4, "holes")}
SCREWS = ((BOX[0] + 34, BOX[1] + 34), (BOX[2] - 34, BOX[1] + 34), (BOX[2] - 34, BOX[3] - 34), (BOX[0] + 34, BOX[3] - 34))


def screw_hole(L, x, y, r):
    """A threaded hole left where a screw was."""
    L.part(ellipse(x, y, r + 3), "2a2624", bevel=2, metal=0.5, ink=1.0, shadow=0)
    L.dent(ellipse(x, y, r), 4, 1.0, 0.6)
    L.paint(ellipse(x, y, r * 0.8), "080606", 0.95, 1.0, 0.8)
    for i in range(3):
        L.line(ellipse(x, y, r * (0.45 + i * 0.14)), 0.6, 0.45)
LIGHTS = [Light(1100, 560, 250, "ffb870", 3.6, 420), Light(120, 40, 380, "90c0f0", 2.0, 520)]
GEAR_LIGHTS = LIGHTS + [Light(430, 260, 420, "ffe0b0", 0.7, 500)]
PIN_TYPES = {0: 1, 1: 2, 2: 2, 3: 1, 4: 2, 5: 1, 6: 2, 7: 1, 8: 2}  # blue pins take big gears only


def paint_back(scene):
    B = Layer(LEFT, 0, RIGHT - LEFT, HEIGHT, z=-30, seed="cell z3/wall")
    B.part(box(LEFT - 9, -9, RIGHT + 9, HEIGHT + 9), "2c2a28", bevel=1, ink=0, shadow=0)
    for y in range(-50, HEIGHT, 128):
        x = LEFT - B.uniform(0, 140)
        while x < RIGHT:
            w = B.uniform(170, 270)
            q = np.array([(x, y), (x + w - 4, y), (x + w - 4, y + 124), (x, y + 124)]) + B.uniform(-5, 5, (4, 2))
            B.part(rounded(rounded(q, 0.06), 0.25), colour("7c7c78") * B.uniform(0.75, 1.1), bevel=14, height=0.7, chip=4,
                   rough=1.8, mottle=0.13, ink=1.6)
            x += w
    x0, y0, x1, y1 = BOX
    B.darken(B.mask(box(x0 - 50, y0 - 40, x1 + 50, y1 + 50), 20), 0.85)
    # the back plate of the mechanism, engraved with rings and marks
    B.seed("cell z3/plate")
    B.part(box(x0, y0, x1, y1), "3a4244", bevel=2, rough=0.7, mottle=0.2, metal=0.2)
    cx, cy = 500, 370
    for r in (60, 66, 150, 156, 262, 290):
        B.line(ellipse(cx, cy, r * 1.5, r), 1.6, 0.5)
    for a in np.arange(0, 2 * np.pi, np.pi / 30):
        p, q = np.array((cx, cy)) + (292 * 1.5 * np.cos(a), 292 * np.sin(a)), np.array((cx, cy)) + (
            270 * 1.5 * np.cos(a), 270 * np.sin(a))
        B.line(np.linspace(p, q, 4), 1.6, 0.55)
    B.clip = B.mask(box(x0 + 6, y0 + 6, x1 - 6, y1 - 6))
    for x, y, r in ((900, 140, 70), (80, 420, 60), (960, 560, 56), (420, 120, 44), (300, 470, 50)):
        t = np.linspace(0, 2 * np.pi, 400)
        q = r + 5 * np.clip(np.sin(t * (r // 4)) * 2, -1, 1)
        B.part([np.c_[x + q * np.cos(t), y + q * np.sin(t)]] + [ellipse(*(np.array((x, y)) + polar(r * 0.5, a)[0]), r * 0.2)
                                                                for a in np.arange(5) * 1.257],
               "3c3a38", bevel=3, metal=0.5, shadow=8, shadow_strength=0.7, mottle=0.2, rough=0.5)
        B.part(ellipse(x, y, r * 0.14), "44403c", bevel=4)
    B.clip = None
    for x, y in SCREWS:  # where the screws went into the box, seen once the lid is off
        screw_hole(B, x, y, 7)
    # the shelf the loose gears rest on
    B.seed("cell z3/shelf")
    plank(B, [(x0, 652), (x1, 652), (x1, y1), (x0, y1)], "6c4a2c", normal=(0, -0.7, 0.7))
    B.part(box(x0, 646, x1, 654), "4a3a2a", bevel=2, shadow=4)
    # the frame: inner bevels, boards, iron corners
    B.seed("cell z3/frame")
    outer = [(x0 - FRAME, y0 - FRAME), (x1 + FRAME, y0 - FRAME), (x1 + FRAME, y1 + FRAME), (x0 - FRAME, y1 + FRAME)]
    inner = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    for k, n in enumerate(((0, 1, 0.3), (-1, 0, 0.3), (0, -1, 0.4), (1, 0, 0.3))):
        B.part(polygon([outer[k], outer[(k + 1) % 4], inner[(k + 1) % 4], inner[k]]), "5c4028", bevel=2, normal=n,
               grain="hv"[k % 2], shadow=14, shadow_strength=0.7)
    wood = dict(bevel=9, chip=1.6, rough=1.3, ink=1.6, z=70, height=0.8)
    for x in (x0 - FRAME - 10, x1 + FRAME - 34):
        B.part(box(x, y0 - FRAME - 8, x + 44, y1 + FRAME + 8), "74502f", grain="v", **wood)
    for y in (y0 - FRAME - 12, y1 + FRAME - 32):
        B.part(box(x0 - FRAME - 16, y, x1 + FRAME + 16, y + 44), "7c5634", grain="h", **wood)
    for x, y, f, g in ((x0 - FRAME - 16, y0 - FRAME - 12, 1, 1), (x1 + FRAME + 16, y0 - FRAME - 12, -1, 1),
                       (x0 - FRAME - 16, y1 + FRAME + 12, 1, -1), (x1 + FRAME + 16, y1 + FRAME + 12, -1, -1)):
        B.part(spline("-3,-3! 92,-3! 100,8 124,20! 100,32 88,40! 60,36 40,40 36,60 40,88! 32,100 20,124! 8,100 -3,92!")
               * (f, g) + (x, y), "5c5652", bevel=5, metal=0.6, rough=0.9, mottle=0.2, z=80, ink=1.4)
        for a, b in ((19, 19), (84, 19), (19, 84)):
            rivet(B, x + a * f, y + b * g, 7, "77706a", z=85)
    # a spiral spring, a chain and a candle by the box
    B.seed("cell z3/spring")
    t = np.linspace(0, 7 * np.pi, 200)
    B.part(tube(np.c_[70 + t * 2.1 * np.cos(t), 130 + t * 2.1 * np.sin(t)], 5, 5), "7c8898", metal=1, shadow=4,
           shadow_strength=0.8)
    rivet(B, 70, 130, 8, "c8943c")
    chain(B, "560,70 630,128 700,72", 1.2, "8a8a90")
    B.seed("cell z3/candle")
    B.part(spline("1070,600! 1099,604 1132,596! 1136,780! 1064,780!"), "e0cc9c", rough=0.4, unlit=0.15, shadow=0)
    for x, l in ((1072, 70), (1088, 38), (1108, 104), (1128, 52)):
        B.part([tube(f"{x},602 {x + 1},{600 + l * .5} {x},{600 + l}", 14, 8, 10), ellipse(x, 600 + l, 6)], "f0dcac",
               evenodd=False, shadow=3, ink=0.7, unlit=0.25)
    B.part(ellipse(1101, 600, 33, 9), "ffdc98", unlit=0.75, shadow=2, ink=0.6)
    B.part(tube("1101,602 1101,590 1104,580", 3, 2), "201008", ink=0, shadow=0)
    B.buf[8] *= 0.2 + 0.8 * smoothstep(0.15, 0.6, glow(B, 520, 400, 620))
    pic = shade(B, LIGHTS, (0.03, 0.04, 0.06), period=4.6, hatch_gain=0.75)
    pic = over(pic, cobweb(B, (x1 - 4, y0 + 4), [(x1 - 160, y0 + 5), (x1 - 130, y0 + 58), (x1 - 80, y0 + 104),
                                                  (x1 - 36, y0 + 138), (x1 - 4, y0 + 158)]))
    scene.picture("z3_back", pic, (B.x, B.y), "cell_z3_back", name="tlo", trim=False)
    F = Layer(1040, 470, 130, 140, seed="cell z3/candle flame")
    frames = [flame(F, 1101, 596, 15, 96, 0.2, phase=i * 0.8) for i in range(6)]
    scene.sequence("z3_candle", frames, (F.x, F.y), "cell_z3_back", name="plomien")
    G = Layer(960, 420, 280, 280, seed="cell z3/candle glow")
    scene.picture("z3_candle_glow", tint(glow(G, 1101, 555, 70) * 0.55, "ffb050"), (G.x, G.y), "cell_z3_back",
                  name="poswiata", blend="add")


def gear_picture(scene, kind, file, symbol, name, at, angle=0.0):
    """An evenly lit gear with its tooth 0 along +x, its pivot at the centre, and its shadow apart."""
    teeth = train.TEETH[kind]
    r = train.radius(kind) + MODULE * 2
    c = r + 6
    L = Layer(-c, -c, 2 * c, 2 * c, z=20, seed="cell z3/gear %d" % kind)
    spokes, style = SPOKES[kind]
    gear(L, 0, 0, teeth, BRASS[kind], spokes, style)
    verd = smoothstep(0.7, 1.5, L.field("big") * 0.5 + L.field("mid") * 0.45 + L.field("fine") * 0.22) * 0.6
    L.buf[0:3] += (colour("44705f")[:, None, None] * L.buf[12] - L.buf[0:3]) * verd
    pic = shade(L, GEAR_LIGHTS, (0.05, 0.05, 0.06), 0.4, 0.7, even_about=(0, 0))
    x, y = at
    place = scene.picture(file, pic, (x - c, y - c), symbol, name=name, pivot=(c, c))
    if angle:
        place.attrs["rotation"] = "%g" % angle
    S = Layer(-c - 30, -c - 30, 2 * c + 60, 2 * c + 60, seed="cell z3/gear shadow %d" % kind)
    S.part(gear_outline(teeth, train.radius(kind)), "000000", ink=0, shadow=0)
    shadow = drop_shadow(S.alpha().clip(0, 1), 14, 16, 9, 0.7)
    return place, shadow, (S.x, S.y)


def paint_gears(scene):
    places = train.layout()
    drawn = {}
    # the driver and the output gear, fixed; their shadows follow them in a symbol of shadows
    files = {1: "gear_big", 2: "gear_medium", 3: "gear_small"}
    for key, name in (("driver", "startGear"), ("output", "endGear")):
        file = files[places[key][2]]
        x, y, kind, angle = places[key]
        p, shadow, origin = gear_picture(scene, kind, file, "cell_z3_fixed", name, (x, y), 0.0 if key == "driver" else angle)
        scene.picture(file + "_shadow", shadow, (origin[0] + x, origin[1] + y), "cell_z3_shadows", name=name + "_cien",
                      pivot=(-origin[0], -origin[1]))
    # the bar: a toothed rack under the output gear that slides right when the train turns
    ox, oy = places["output"][:2]
    R = Layer(ox - 150, oy + 30, 340, 56, z=10, seed="cell z3/bar")
    top = oy + train.radius(3) + 2
    teeth = np.arange(ox - 130, ox + 180, 2 * np.pi * MODULE)
    outline = [(ox - 140, top + 40), (ox - 140, top + 6)]
    for t in teeth:
        outline += [(t - 4.5, top + 6), (t - 2.5, top - 6), (t + 2.5, top - 6), (t + 4.5, top + 6)]
    outline += [(ox + 186, top + 6), (ox + 186, top + 40)]
    R.part(rounded(np.array(outline), 0.15), "8a8a90", bevel=4, metal=0.9, rough=0.3, ink=1.2, shadow=6)
    for x in (ox - 110, ox + 40, ox + 160):
        rivet(R, x, top + 24, 4, "a4a6ae")
    scene.picture("bar", shade(R, LIGHTS, AMBIENT, 0.4), (R.x, R.y), "cell_z3_fixed", name="listwa")
    # nine pins: blue ones for big gears, blue and red for the others
    for pin in range(9):
        x, y = places[pin][:2]
        kind = PIN_TYPES[pin]
        if kind not in drawn:
            P = Layer(-26, -26, 52, 52, z=30, seed="cell z3/pin %d" % kind)
            P.part(ellipse(0, 0, 20), "2a4a8c", bevel=6, metal=0.7, rough=0.2, ink=1.2, shadow=4)
            if kind == 2:
                P.part([ellipse(0, 0, 14), ellipse(0, 0, 9)], "b0302a", bevel=3, metal=0.5, ink=0.8, shadow=1)
            P.part(ellipse(0, 0, 7), "a4a6ae", bevel=4, metal=1, ink=0.8, shadow=2)
            drawn[kind] = P, shade(P, LIGHTS, AMBIENT, 0.3)
        P, pic = drawn[kind]
        scene.picture("pin_%d" % kind, pic, (x - 26, y - 26), "cell_z3_pins", name="p%d" % (pin + 1), pivot=(26, 26))
    # the five loose gears on their shelf, and their shadows
    names = {1: "gear_big", 2: "gear_medium", 3: "gear_small"}
    for g, kind in train.GEAR_TYPES.items():
        at = (train.HOME_X[g], train.HOME[kind])
        p, shadow, origin = gear_picture(scene, kind, names[kind], "cell_z3_gears", g, at)
        scene.picture(names[kind] + "_shadow", shadow, (origin[0] + at[0], origin[1] + at[1]), "cell_z3_shadows",
                      name=g + "_cien", pivot=(-origin[0], -origin[1]))


def paint_lid(scene):
    """The lid over the mechanism and its four screws."""
    x0, y0, x1, y1 = BOX
    L = Layer(x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, z=60, seed="cell z3/lid")
    L.part(box(x0 + 2, y0 + 2, x1 - 2, y1 - 2), "4e4844", bevel=6, metal=0.6, rough=0.5, mottle=0.12, ink=1.4, shadow=0)
    L.part([box(x0 + 40, y0 + 40, x1 - 40, y1 - 40), box(x0 + 56, y0 + 56, x1 - 56, y1 - 56)], "5c5650", bevel=4,
           metal=0.6, rough=0.5, ink=1.0, shadow=3)
    for x, y in SCREWS:  # the holes the screws hold the lid by, seen as each screw comes out
        screw_hole(L, x, y, 11)
    # an engraved drawing: a big wheel driving a train of smaller ones, and an arrow toward the bar
    cx, cy = 500, 370
    for (x, y, r) in ((cx - 180, cy + 20, 90), (cx - 40, cy - 50, 54), (cx + 60, cy + 10, 54), (cx + 200, cy - 30, 90),
                      (cx + 300, cy + 60, 45)):
        with L.at(x, y):
            ring = gear_outline(int(r / MODULE), r * 0.9)
            L.dent(ring, 2.0, 1.2, 0.25)
            L.line(np.vstack([ring, ring[:1]]), 2.6, 0.9)
            L.line(ellipse(0, 0, r * 0.18), 2.0, 0.85)
            L.paint(tube(np.vstack([ring, ring[:1]]), 3, 3), "c8a050", 0.85, 0.6, 0.15)
            L.paint(tube(np.vstack([ellipse(0, 0, r * 0.18), ellipse(0, 0, r * 0.18)[:1]]), 2.4, 2.4), "c8a050", 0.85,
                    0.6, 0.15)
    L.line(np.array([(cx + 300, cy + 120), (cx + 300, cy + 190), (cx + 380, cy + 190)]), 3.0, 0.9)
    L.line(np.array([(cx + 366, cy + 178), (cx + 382, cy + 190), (cx + 366, cy + 202)]), 3.0, 0.9)
    for path in (np.array([(cx + 300, cy + 120), (cx + 300, cy + 190), (cx + 380, cy + 190)]),
                 np.array([(cx + 366, cy + 178), (cx + 382, cy + 190), (cx + 366, cy + 202)])):
        L.paint(tube(path, 3, 3, 3), "c8a050", 0.85, 0.6, 0.15)
    for x in np.linspace(x0 + 70, x1 - 70, 14):
        for y in (y0 + 22, y1 - 22):
            rivet(L, x, y, 4.5, "6a645c")
    for y in np.linspace(y0 + 70, y1 - 70, 8):
        for x in (x0 + 22, x1 - 22):
            rivet(L, x, y, 4.5, "6a645c")
    L.buf[8] *= 0.75 + 0.25 * smoothstep(0.1, 0.6, glow(L, 520, 380, 600))
    pic = over(drop_shadow(L.alpha().clip(0, 1), 8, 10, 8, 0.6), shade(L, LIGHTS, AMBIENT, 0.45))
    scene.picture("lid", pic, (L.x, L.y), "cell_z3_cover", name="wieko")
    S = Layer(-30, -30, 60, 60, z=80, seed="cell z3/screw")
    S.part(ellipse(0, 0, 24), "3a3632", bevel=3, metal=0.6, ink=1.0, shadow=5)  # the washer
    S.part(ellipse(0, 0, 19), "9a9488", bevel=8, metal=0.9, rough=0.3, ink=1.3, shadow=3)
    S.dent(box(-16, -3, 16, 3), 6, 0.9, 0.7)
    S.paint(box(-16, -3, 16, 3), "1a1612", 0.8, 0.8)
    S.line(np.array([(-15, 0), (15, 0)]), 1.3, 0.8)
    pic = shade(S, LIGHTS, AMBIENT, 0.3, even_about=(0, 0))
    for i, (x, y) in enumerate(SCREWS, 1):
        scene.picture("screw", pic, (x - 30, y - 30), "cell_z3_cover", name="sroba_%d" % i, pivot=(30, 30))


def paint(scene):
    paint_back(scene)
    paint_gears(scene)
    paint_lid(scene)
