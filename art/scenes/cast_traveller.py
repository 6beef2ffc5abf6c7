"""The traveller (the player's figure): one pose for each door direction, seen small.

Drawn in a 300-unit space with the feet at the origin and set at 0.42, so the
figure stands about 125 px tall.  The silhouette carries it: a tall pointed hood,
a long coat flaring at the hem, a red scarf, a satchel and a staff.
Frames: "left" walking left, "right" walking right, "up" from behind walking
away, "down" facing the player, "door" from behind with a hand on the door.
"""
import numpy as np

from painter import Layer, Light, colour, curve, ellipse, mirrored, spline, tube
from props.ui_movie import Sheet, Symbol, lit, span

FOLDER = "cast"
K = 0.42
COAT = "33302c"
COAT_DARK = "262420"
HOOD = "3a3630"
CAPE = "2e3a36"
SCARF = "9a2a20"
LEATHER = "5a3a22"
BOOT = "2a1e16"
STAFF = "6a4a2c"
SKIN = "b88a6c"
CL = dict(rough=0.7, mottle=0.12, ink=2.2, shadow=5)


def leg(L, hip, knee, foot, toe=-1):
    L.part(tube(curve([hip, knee, foot]), 24, 20, 16), "2a2624", **CL)
    fx, fy = foot
    L.part(spline("%f,%f %f,%f %f,%f! %f,%f!" % (fx - 9, fy - 22, fx + 9, fy - 22, fx + 10, fy, fx + toe * 22, fy)), BOOT, metal=0.2, **CL)


def staff(L, top, bottom):
    L.part(tube(curve([top, ((top[0] + bottom[0]) / 2 + 2, (top[1] + bottom[1]) / 2), bottom]), 9, 10, 8), STAFF, grain="v", **CL)
    L.part(ellipse(top[0], top[1], 9, 7), "4a3420", **CL)


def side(L):
    """Walking left; flip the layer transform for walking right."""
    leg(L, (10, -124), (24, -64), (30, -4), -1)
    L.part(tube(curve([(44, -236), (64, -200), (70, -160)]), 6, 6, 5), LEATHER, **CL)
    L.part(spline("30,-146 54,-150 58,-114 32,-110"), LEATHER, bevel=10, **CL)
    leg(L, (-4, -124), (-20, -66), (-34, -4), -1)
    L.part(spline("-22,-236 26,-240 42,-204 50,-150 66,-76 84,-38! 56,-48 40,-40! 20,-54 -2,-44! -24,-56 -50,-42! -66,-52 -48,-130 -38,-196"), COAT, bevel=40, **CL)
    for p in ("30,-200 40,-130 50,-60", "-20,-200 -30,-120 -40,-60", "6,-180 8,-110 4,-56"):
        L.fold(p, 10)
    L.part(tube(curve([(-28, -150), (10, -146), (44, -150)]), 9, 9, 9), LEATHER, **CL)
    staff(L, (-76, -262), (-66, -2))
    L.part(tube(curve([(-6, -224), (-30, -186), (-60, -170)]), 22, 18, 15), COAT_DARK, **CL)
    L.part(ellipse(-66, -170, 10, 9), SKIN, **CL)
    L.part(tube(curve([(28, -236), (50, -222), (70, -214), (86, -202)]), 16, 14, 10, 4), SCARF, **CL)
    L.part(spline("-24,-244 10,-250 34,-240 30,-226 -2,-222 -24,-228"), SCARF, bevel=10, **CL)
    L.part(spline("-30,-250 18,-256 52,-226 70,-186 76,-160! 30,-170 -6,-166 -40,-176! -50,-206"), CAPE, bevel=24, **CL)
    for p in ("10,-244 30,-210 40,-172", "-20,-240 -30,-206 -36,-178"):
        L.fold(p, 8)
    L.part(tube(curve([(24, -240), (48, -230), (72, -220), (94, -206)]), 16, 14, 10, 4), SCARF, **CL)
    L.part(spline("-26,-248 10,-254 34,-244 30,-230 -2,-226 -26,-232"), SCARF, bevel=10, **CL)
    L.part(spline("-40,-246 -50,-278 -30,-312 8,-338! 18,-306 36,-270 32,-238 0,-232"), HOOD, bevel=30, **CL)
    L.fold("2,-322 14,-282 22,-246", 8)
    L.part(spline("-46,-250 -50,-276 -36,-292 -30,-272 -28,-252"), "0a0a0c", ink=0, shadow=0)
    L.part(spline("-50,-266 -44,-262 -44,-254 -50,-254"), SKIN, ink=0.6, shadow=0)


def front(L, back=False):
    """Facing the player, or (back=True) seen from behind."""
    for f in (1, -1):
        leg(L, (f * 14, -124), (f * 18, -64), (f * 20, -4), f * 0.3 - 0.0)
    L.part(mirrored("0,-238 26,-236 44,-206 52,-150 64,-80 76,-40! 52,-50 34,-42! 16,-52 0,-46"), COAT, bevel=40, **CL)
    for p in ("-30,-200 -40,-120 -50,-56", "30,-200 40,-120 50,-56", "0,-190 0,-120 0,-50"):
        L.fold(p, 10)
    if back:
        L.part(spline("-24,-168 24,-168 26,-126 -26,-126"), LEATHER, bevel=10, **CL)
        L.part(tube(curve([(-30, -236), (0, -210), (30, -196)]), 7, 7, 7), LEATHER, **CL)
    else:
        L.part(tube(curve([(-34, -230), (0, -170), (36, -134)]), 7, 7, 7), LEATHER, **CL)
        L.part(spline("36,-150 62,-152 64,-112 38,-110"), LEATHER, bevel=10, **CL)
    L.part(tube(curve([(-52, -150), (0, -144), (52, -150)]), 9, 9, 9), LEATHER, **CL)
    for f in (1, -1):
        L.part(tube(curve([(f * 36, -226), (f * 50, -186), (f * 54, -150)]), 22, 18, 15), COAT_DARK, **CL)
        L.part(ellipse(f * 55, -146, 10, 10), SKIN if not back or f > 0 else SKIN, **CL)
    staff(L, (66, -268), (70, -2))
    L.part(mirrored("0,-252 30,-246 34,-232 20,-222 0,-220"), SCARF, bevel=10, **CL)
    if not back:
        L.part(tube(curve([(14, -228), (20, -196), (16, -170)]), 12, 10, 6), SCARF, **CL)
    L.part(mirrored("0,-250 40,-240 62,-210 74,-168! 40,-176 0,-170"), CAPE, bevel=24, **CL)
    for p in ("-30,-236 -44,-206 -52,-176", "30,-236 44,-206 52,-176"):
        L.fold(p, 8)
    L.part(mirrored("0,-254 30,-248 34,-234 20,-224 0,-222"), SCARF, bevel=10, **CL)
    if not back:
        L.part(tube(curve([(14, -230), (22, -200), (18, -172)]), 12, 10, 6), SCARF, **CL)
    L.part(mirrored("0,-342! 18,-310 34,-278 38,-246 0,-238"), HOOD, bevel=30, **CL)
    if not back:
        L.part(mirrored("0,-296 16,-284 20,-262 12,-248 0,-246"), "0c0c10", ink=0, shadow=0)
        for f in (1, -1):
            L.part(ellipse(f * 7, -268, 2.6, 1.6), "e8c890", unlit=0.8, ink=0, shadow=0)
        L.part(ellipse(0, -256, 5, 4), SKIN, ink=0.5, shadow=0)
    else:
        L.fold("0,-330 0,-290 0,-250", 9)


def door(L):
    """From behind, the right hand raised flat against the door."""
    front(L, back=True)
    L.part(tube(curve([(36, -226), (44, -262), (40, -292)]), 20, 16, 14), COAT_DARK, **CL)
    L.part(ellipse(40, -298, 10, 12), SKIN, **CL)


def lights(L):
    return [Light(L.x - 80, L.y - 60, 120, "ffc898", 2.2, 260), Light(L.x + L.W / 2 + 140, L.y + 40, 60, "8cc0ff", 2.0, 260)]


def paint(scene):
    sheet = Sheet(scene)
    c = Symbol("Character_art", frames=5)
    poses = (("left", side, 1), ("up", lambda L: front(L, True), 1), ("right", side, -1), ("down", front, 1), ("door", door, 1))
    for i, (label, fn, flip) in enumerate(poses):
        L = Layer(-50, -150, 100, 154, seed="cast/traveller/" + label)
        with L.at(0, 0, K, 0, flip=flip):
            fn(L)
        c.label(label, i + 1)
        c.place("pose", **span(i + 1, i + 1), **sheet.picture(lit(L, lights(L)), "traveller_" + label))
        c.at(i + 1, stop=True)
    sheet.add(c)
    sheet.finish()
