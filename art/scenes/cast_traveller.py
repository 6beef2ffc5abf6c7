"""The traveller (the player's figure): one pose for each door direction, seen small.

Drawn in a 300-unit space with the feet at the origin and set at 0.42, so the
figure stands about 125 px tall.  The silhouette carries it: a hood over a short
shoulder cape, a knee-long coat that swings, a red scarf, a satchel and a staff.
Frames: "left" walking left, "right" walking right, "up" from behind walking
away, "down" facing the player, "door" from behind with a hand on the door.
"""
import numpy as np

from painter import Layer, Light, curve, ellipse, mirrored, spline, tube
from props.ui_movie import Sheet, Symbol, lit, span

FOLDER = "cast"
K = 0.42
COAT = "3a342c"
COAT_DARK = "2a2620"
CAPE = "2c3834"
HOOD = "30403a"
SCARF = "a02a20"
LEATHER = "5e3c22"
BOOT = "221a14"
TROUSER = "2a2a2c"
STAFF = "6a4a2c"
SKIN = "c09070"
CL = dict(rough=0.7, mottle=0.12, ink=2.2, shadow=4)


def leg(L, hip, knee, foot, toe=-1.0):
    L.part(tube(curve([hip, knee, (foot[0], foot[1] - 22)]), 22, 18, 15), TROUSER, **CL)
    fx, fy = foot
    L.part(spline("%f,%f %f,%f %f,%f! %f,%f!" % (fx - 9, fy - 34, fx + 9, fy - 34, fx + 10 + max(0, -toe) * 0, fy, fx + toe * 20, fy)), BOOT, metal=0.25, **CL)


def staff(L, top, bottom, lantern=True):
    """A walking staff with a crook, and a small lantern hung from it: a warm point that finds the figure in the dark."""
    L.part(tube(curve([top, ((top[0] + bottom[0]) / 2 + 2, (top[1] + bottom[1]) / 2), bottom]), 8, 9, 7), STAFF, grain="v", **CL)
    s = -1 if top[0] < 0 else 1
    hook = (top[0] + s * 16, top[1] - 10)
    L.part(tube(curve([top, (top[0] + s * 4, top[1] - 16), (top[0] + s * 14, top[1] - 18), hook]), 9, 8, 7, 5), STAFF, **CL)
    if lantern:
        x, y = hook[0], hook[1] + 10
        L.part(tube(curve([hook, (x, y)]), 2, 2), "3a3a3e", metal=0.8, ink=0.6, shadow=0)
        L.part(spline("%f,%f %f,%f %f,%f! %f,%f!" % (x - 7, y + 2, x + 7, y + 2, x + 8, y + 24, x - 8, y + 24)), "ffc060", unlit=0.9, ink=1.2, shadow=2)
        L.part(spline("%f,%f! %f,%f! %f,%f" % (x - 9, y + 4, x + 9, y + 4, x, y - 4)), "3a3a3e", metal=0.8, bevel=2, ink=1.0, shadow=1)
        L.part(tube(curve([(x - 9, y + 25), (x + 9, y + 25)]), 4, 4), "3a3a3e", metal=0.8, ink=0.9, shadow=1)
        for dx in (-4, 4):
            L.part(tube(curve([(x + dx, y + 4), (x + dx, y + 23)]), 1.6, 1.6), "2a2a2e", metal=0.8, ink=0.3, shadow=0)


def hand(L, x, y):
    L.part(ellipse(x, y, 8, 9), SKIN, **CL)


def side(L):
    """Walking left in mid stride; the layer is mirrored for walking right."""
    leg(L, (12, -132), (30, -76), (40, -2), -0.9)           # back leg
    L.part(tube(curve([(30, -222), (44, -176), (40, -134)]), 17, 15, 13), COAT_DARK, **CL)  # back arm
    L.part(spline("26,-150 52,-154 56,-118 30,-114"), LEATHER, bevel=10, **CL)
    L.part(tube(curve([(-14, -226), (20, -190), (40, -150)]), 5, 5, 5), LEATHER, **CL)
    leg(L, (-6, -132), (-26, -76), (-42, -2), -1)            # front leg
    L.part(spline("-18,-232 22,-236 36,-196 44,-150 62,-96 80,-70! 52,-76 30,-66! 8,-80 -14,-72! -34,-84! -30,-140 -28,-196"), COAT, bevel=30, **CL)
    for p in ("22,-200 34,-140 52,-84", "-10,-196 -16,-130 -22,-82", "8,-180 12,-120 14,-78"):
        L.fold(p, 8)
    L.part(tube(curve([(-30, -138), (6, -136), (42, -142)]), 8, 8, 8), LEATHER, **CL)
    staff(L, (-70, -250), (-60, -2))
    L.part(tube(curve([(-4, -224), (-28, -190), (-58, -168)]), 19, 16, 13), COAT_DARK, **CL)  # front arm to the staff
    hand(L, -62, -166)
    L.part(spline("-28,-246 16,-252 46,-228 62,-192 68,-170! 30,-178 -4,-174 -34,-182! -42,-210"), CAPE, bevel=22, **CL)
    for p in ("12,-244 30,-210 40,-180", "-16,-240 -26,-208 -30,-184"):
        L.fold(p, 7)
    L.part(tube(curve([(20, -246), (44, -238), (66, -228), (86, -214)]), 13, 12, 9, 3), SCARF, **CL)
    L.part(spline("-26,-254 8,-258 30,-248 26,-236 -4,-232 -26,-238"), SCARF, bevel=9, **CL)
    L.part(tube(curve([(14, -306), (34, -288), (44, -262), (48, -236)]), 14, 12, 9, 4), HOOD, **CL)
    L.part(spline("-34,-252 -40,-280 -24,-304 6,-312 24,-296! 36,-270 30,-246 0,-240"), HOOD, bevel=24, **CL)
    L.fold("6,-306 16,-278 22,-250", 7)
    L.part(spline("-40,-256 -42,-278 -30,-292 -24,-274 -24,-258"), "0a0a0c", ink=0, shadow=0)
    L.part(spline("-46,-272 -38,-268 -36,-260 -40,-254 -44,-256"), SKIN, ink=0.7, shadow=0)


def front(L, back=False, staff_side=1):
    """Facing the player, or (back=True) seen from behind."""
    for f in (1, -1):
        leg(L, (f * 12, -132), (f * 15, -70), (f * 17, -2), f * 0.45)
    if back:
        L.part(spline("-26,-184 26,-184 28,-140 -28,-140"), LEATHER, bevel=10, **CL)
    L.part(mirrored("0,-236 24,-234 40,-204 46,-150 54,-96 62,-72! 40,-80 20,-72! 0,-78"), COAT, bevel=30, **CL)
    for p in ("-24,-196 -32,-130 -40,-80", "24,-196 32,-130 40,-80", "0,-190 0,-130 0,-80"):
        L.fold(p, 8)
    if not back:
        L.part(tube(curve([(-30, -226), (0, -172), (34, -140)]), 6, 6, 6), LEATHER, **CL)
        L.part(spline("32,-152 54,-154 56,-120 34,-118"), LEATHER, bevel=9, **CL)
    else:
        L.part(tube(curve([(-26, -230), (-20, -200), (-24, -184)]), 6, 6, 6), LEATHER, **CL)
        L.part(tube(curve([(26, -230), (20, -200), (24, -184)]), 6, 6, 6), LEATHER, **CL)
        L.part(spline("-26,-186 26,-186 30,-146 0,-140 -30,-146"), LEATHER, bevel=10, **CL)
    L.part(tube(curve([(-44, -140), (0, -136), (44, -140)]), 8, 8, 8), LEATHER, **CL)
    for f in (1, -1):
        L.part(tube(curve([(f * 34, -224), (f * 46, -184), (f * 48, -144)]), 18, 15, 13), COAT_DARK, **CL)
        hand(L, f * 49, -140)
    staff(L, (60 * staff_side, -262), (64 * staff_side, -2))
    L.part(mirrored("0,-250 36,-242 56,-214 64,-178! 34,-186 0,-180"), CAPE, bevel=20, **CL)
    for p in ("-28,-238 -40,-208 -46,-184", "28,-238 40,-208 46,-184"):
        L.fold(p, 7)
    L.part(mirrored("0,-256 28,-250 30,-238 18,-230 0,-228"), SCARF, bevel=9, **CL)
    if not back:
        L.part(tube(curve([(12, -236), (18, -206), (14, -180)]), 11, 9, 5), SCARF, **CL)
    L.part(mirrored("0,-314 16,-306 28,-284 32,-258 24,-240 0,-236"), HOOD, bevel=24, **CL)
    if not back:
        L.part(mirrored("0,-290 14,-282 18,-262 12,-248 0,-246"), "0a0a0c", ink=0, shadow=0)
        for f in (1, -1):
            L.part(ellipse(f * 6, -266, 2.4, 1.5), "e8c890", unlit=0.8, ink=0, shadow=0)
        L.part(ellipse(0, -255, 4.5, 3.6), SKIN, ink=0.5, shadow=0)
    else:
        L.fold("0,-306 0,-276 0,-244", 7)


def door(L):
    """From behind, the right hand raised flat against the door."""
    front(L, back=True, staff_side=-1)
    L.part(tube(curve([(34, -228), (58, -258), (64, -300)]), 18, 15, 13), COAT_DARK, **CL)
    L.part(spline("56,-296 62,-318 70,-322 74,-312 72,-294"), SKIN, **CL)


def lights(L):
    return [Light(L.x - 80, L.y - 60, 120, "ffc898", 2.1, 260), Light(L.x + L.W / 2 + 140, L.y + 40, 60, "8cc0ff", 1.9, 260)]


def paint(scene):
    sheet = Sheet(scene)
    c = Symbol("Character_art", frames=5)
    poses = (("left", side, 1), ("up", lambda L: front(L, True), 1), ("right", side, -1), ("down", front, 1), ("door", door, 1))
    for i, (label, fn, flip) in enumerate(poses):
        L = Layer(-50, -140, 100, 144, seed="cast/traveller/" + label)
        with L.at(0, 0, K, 0, flip=flip):
            fn(L)
        c.label(label, i + 1)
        c.place("pose", **span(i + 1, i + 1), **sheet.picture(lit(L, lights(L)), "traveller_" + label))
        c.at(i + 1, stop=True)
    sheet.add(c)
    sheet.finish()
