"""The knight: standing in full plate, and as a portrait for the dialog panel.

Knight coordinates: feet on y = 0, about 420 tall.  The helmet is its own cut-out
(it turns a little about the gorget at (0, -300)), the eyes behind the visor are
another, so they can dim and light again, the knight's way of blinking.  In the
portrait the chest rises and falls under the helmet.
"""
import numpy as np

from painter import Layer, Light, box, colour, ellipse, mirrored, spline, tube
from props.iron import rivet
from props.ui_movie import Sheet, Symbol, lit, pivot, span

FOLDER = "cast"
STEEL = dict(col="8d9099", metal=1, rough=0.16, shadow=4, ink=1.1)
GOLD = "b08c46"
NECK = (0, -300)


def _st(**over):
    d = dict(STEEL)
    d.update(over)
    return d


def part(L, shape, **kw):
    kw = dict(kw)
    col = kw.pop("col")
    L.part(shape, col, **kw)


def cape(L):
    L.part(spline("-52,-300 52,-300 76,-170 88,-20! 60,-28! 36,-14! 0,-26! -44,-14! -62,-28! -84,-18! -72,-170"), "4c1518", bevel=20)
    for p in ("-60,-250 -70,-150 -76,-40", "56,-250 66,-150 72,-40"):
        L.fold(p, 12, 0.8)


def legs_and_body(L):
    for f in (1, -1):
        with L.at(flip=f):
            part(L, spline("16,-22 36,-22 44,-8 60,3! 30,4 14,0"), **STEEL)
            part(L, tube("26,-98 28,-60 26,-18", 27, 34, 25, 19), **STEEL)
            part(L, tube("22,-190 26,-140 26,-100", 44, 40, 30), **STEEL)
            part(L, spline("12,-106 26,-116 42,-110 48,-100! 40,-90 26,-84! 13,-92"), **STEEL)
    chest(L)
    part(L, spline("-21,-205! 21,-205! 25,-112! 12,-118! 0,-98! -12,-116! -25,-110!"), col="8c2424", bevel=6)
    L.fold("-8,-195 -10,-150 -11,-118", 5)
    L.fold("10,-195 11,-150 13,-120", 5)
    L.part(tube("-38,-216 0,-208 38,-216", 9, 9), "4a2e1c", shadow=2)
    part(L, spline("-7,-200! 7,-200! 6,-30! 0,2! -6,-30!"), **_st(col="b8bcc4"))
    L.line("0,-196 0,-100 0,-20")
    L.part(tube("-34,-194 -18,-201 18,-201 34,-194", 9, 6, 9, 6, 9), GOLD, metal=1)
    L.part(box(-4, -250, 4, -203), "3a2418")
    rivet(L, 0, -254, 8, GOLD)
    arms(L)


def chest(L):
    for f in (1, -1):
        with L.at(flip=f):
            part(L, tube("55,-285 64,-250 68,-225", 30, 28, 25), **STEEL)
    part(L, mirrored("0,-318 30,-312 46,-290 47,-255 35,-215 0,-205"), **STEEL)
    L.bump(tube("0,-305 0,-260 0,-212", 2, 12, 3), 7, 3)
    for i in range(3, -1, -1):
        y = -214 + i * 14
        w = 35 + i * 5
        part(L, mirrored(f"0,{y+3} {w},{y-3}! {w+6},{y+15}! 0,{y+23}"), **STEEL)


def arms(L):
    for f in (1, -1):
        with L.at(flip=f):
            part(L, tube("68,-226 44,-222 18,-228", 25, 21, 27), **STEEL)
            part(L, spline("56,-236 70,-242 88,-230! 74,-212 58,-216"), **STEEL)
            part(L, ellipse(7, -229 + f * 8, 16, 10), **STEEL)
            for x in (-2, 4, 10):
                L.line(f"{x},{-238+f*8} {x-1},{-229+f*8} {x},{-220+f*8}")


def pauldrons(L):
    for f in (1, -1):
        with L.at(flip=f):
            for i in (2, 1, 0):
                part(L, spline("32,-308 50,-318 70,-308 79,-284! 56,-286 38,-292") * (1 - i * 0.02, 1) + (i * 3, i * 12), **STEEL)
            rivet(L, 48, -300, 2.5, GOLD)


def helmet(L, plume=True):
    part(L, mirrored("0,-330 22,-330 30,-310! 0,-298"), **STEEL)
    if plume:
        L.seed("cast/knight/plume")
        for i in range(12):
            p = [(0, -384), (6 + i, -416 + i * 1.6), (30 + i * 1.6, -416 + i * 3), (46 + i * L.uniform(0, 1.6), -392 + i * 4.5)]
            L.part(tube(" ".join("%f,%f" % q for q in p), 3, 11, 10, 1), colour("b02c28") * L.uniform(0.7, 1.1), shadow=2, ink=0.6)
    warp = lambda p: np.c_[p[:, 0] - 7 * np.clip(1 - (p[:, 0] / 29) ** 2, 0, 1), p[:, 1]]
    with L.at(warp=warp):
        part(L, mirrored("0,-394! 16,-386 27,-366 28,-340 26,-322! 0,-314"), **STEEL)
        part(L, mirrored("0,-362! 29,-366! 28,-340 17,-324 0,-314!"), **STEEL)
        L.bump(tube("0,-392 0,-350 0,-316", 3, 7, 4), 5, 1.6)
        for f in (1, -1):
            L.paint(spline("3,-356! 24,-360! 23,-354! 3,-350!") * (f, 1), "020203", 1, 0, 1)
            for x in (7, 12, 17):
                for y in (-341, -335):
                    L.paint(ellipse(f * x, y - x * 0.2, 1.2, 1.7), "020203", 1, 0, 1)


def eyes(L):
    warp = lambda p: np.c_[p[:, 0] - 7 * np.clip(1 - (p[:, 0] / 29) ** 2, 0, 1), p[:, 1]]
    with L.at(warp=warp):
        for f in (1, -1):
            L.part(ellipse(f * 11, -354.5, 3.2, 1.4), "ffb050", unlit=1, ink=0, shadow=0)


def lights(L):
    return [Light(L.x + L.W * 0.25 - 300, L.y - 60, 300, "ffc898", 2.3, 700), Light(L.x + L.W / 2 + 420, L.y + 120, 60, "8cc0ff", 2.2, 700)]


def _pic(sheet, name, rect, fn, scale=1.0, dy=0.0):
    L = Layer(*rect, seed="cast/" + name)
    with L.at(0, dy, scale):
        fn(L)
    return sheet.picture(lit(L, lights(L)), name)


def paint(scene):
    sheet = Sheet(scene)
    stand = (-110, -440, 220, 450)
    body = _pic(sheet, "knight_body", stand, lambda L: (cape(L), legs_and_body(L), pauldrons(L)))
    head = _pic(sheet, "knight_helmet", stand, helmet)
    eye = _pic(sheet, "knight_eyes", stand, eyes)

    def about(pl, pt):
        w, h = pl["size"]
        return pivot(pl, (pt[0] - pl["x"]) / w, (pt[1] - pl["y"]) / h)

    k = Symbol("Knight_art", frames=90)
    k.place("body", **body)
    k.place("head", **about(head, NECK), keys=[
        {"frame": 1, "rotation": 0}, {"frame": 30, "rotation": 0}, {"frame": 40, "rotation": -3, "ease": "sine-in-out"},
        {"frame": 70, "rotation": -3}, {"frame": 80, "rotation": 0, "ease": "sine-in-out"}])
    k.place("eyes", blend="add", **about(eye, NECK), keys=[
        {"frame": 1, "alpha": 1, "rotation": 0}, {"frame": 30, "rotation": 0}, {"frame": 40, "rotation": -3, "ease": "sine-in-out"},
        {"frame": 52, "alpha": 1}, {"frame": 55, "alpha": 0.1}, {"frame": 58, "alpha": 1}, {"frame": 70, "rotation": -3},
        {"frame": 80, "rotation": 0, "ease": "sine-in-out"}])
    sheet.add(k)

    # portrait: helmet and shoulders, bottom centre on the origin, inside 152 x 182
    s, dy = 0.86, 0.86 * 212
    rect = (-80, -200, 160, 204)
    chest_pl = _pic(sheet, "knight_portrait_chest", rect, lambda L: (cape(L), chest(L), pauldrons(L)), s, dy)
    head_pl = _pic(sheet, "knight_portrait_helmet", rect, helmet, s, dy)
    eye_pl = _pic(sheet, "knight_portrait_eyes", rect, eyes, s, dy)
    p = Symbol("Knight_portrait_art", frames=100)
    breathe = [{"frame": 1, "scaleY": 1}, {"frame": 45, "scaleY": 1.025, "ease": "sine-in-out"}, {"frame": 100, "scaleY": 1, "ease": "sine-in-out"}]
    lift = [{"frame": 1, "y": None}, ]
    p.place("chest", **about(chest_pl, (0, 4)), keys=breathe)
    hp = about(head_pl, (0, NECK[1] * s + dy))
    ep = about(eye_pl, (0, NECK[1] * s + dy))
    p.place("head", **hp, keys=[{"frame": 1, "y": hp["y"]}, {"frame": 45, "y": hp["y"] - 2.5, "ease": "sine-in-out"}, {"frame": 100, "y": hp["y"], "ease": "sine-in-out"}])
    p.place("eyes", blend="add", **ep, keys=[
        {"frame": 1, "y": ep["y"], "alpha": 1}, {"frame": 45, "y": ep["y"] - 2.5, "ease": "sine-in-out"}, {"frame": 70, "alpha": 1},
        {"frame": 73, "alpha": 0.1}, {"frame": 76, "alpha": 1}, {"frame": 100, "y": ep["y"], "ease": "sine-in-out"}])
    sheet.add(p)
    sheet.finish()
