"""The hermit's portrait for the dialog panel: a hooded old man with a long beard.

Drawn in a 400-unit space (origin at the bottom centre) and set at 0.4 into the
portrait's 152 x 182 opening.  The robe breathes, the head rides on it, and a
pair of eyelids closes now and then.
"""
import numpy as np

from painter import Layer, Light, colour, curve, ellipse, mirrored, spline, tube
from props.ui_movie import Sheet, Symbol, lit, pivot

FOLDER = "cast"
ROBE = "64564a"
SKIN = "b89484"
K = 0.42
EYES = ((-30, -252), (30, -252))


def robe(L):
    cl = dict(rough=0.6, mottle=0.1, ink=1.8)
    L.part(spline("-220,10! -214,-90 -190,-150 -120,-186 -50,-200 50,-200 120,-186 190,-150 214,-90 220,10!"), colour(ROBE) * 0.8, bevel=80, height=0.7, **cl)
    for p in ("-150,-150 -160,-80 -158,0", "-90,-170 -96,-90 -92,0", "150,-150 158,-80 156,0", "96,-170 100,-90 96,0"):
        L.fold(p, 16)
    L.part(tube("-30,-190 -20,-120 -24,0", 10, 12, 12), "3a2a20", shadow=3)


def locks(L, n, fn, w, dim=1.0):
    for i in range(n):
        p = fn(i / n)
        L.part(tube(curve(p), w * 0.4, w, w * 0.8, w * 0.45, 0.3), colour("d0cabe") * L.uniform(0.72, 1.05) * dim,
               ink=0.35, shadow=3, shadow_strength=0.3, height=0.55, rough=0.1, mottle=0.04)


def head(L):
    cl = dict(rough=0.6, mottle=0.1, ink=1.8)
    hood = "0,-424 74,-402 128,-344 156,-264 168,-196 186,-146! 130,-128 64,-140 0,-132 -64,-140 -130,-128 -186,-146! -168,-196 -156,-264 -128,-344 -74,-402"
    L.part(hood, ROBE, bevel=90, height=0.8, shadow=10, **cl)
    for p in ("-40,-404 -110,-324 -150,-200", "40,-404 110,-324 150,-200", "-170,-160 -120,-140 -70,-146", "170,-160 120,-140 70,-146"):
        L.fold(p, 14)
    L.part(spline("0,-356 56,-334 84,-272 88,-196 72,-130 0,-104 -72,-130 -88,-196 -84,-272 -56,-334"), "140e0e", ink=0, shadow=0, height=-0.2)
    L.part(mirrored("0,-338 46,-326 68,-282 72,-236 66,-196 48,-160 0,-140"), SKIN, height=0.8, rough=0.35, mottle=0.06, ink=1.3)
    for f in (1, -1):
        with L.at(flip=f):
            ex, ey = 30, -252
            L.bump(ellipse(ex, ey + 2, 18, 13), -9, 5, 0.35)
            L.paint(ellipse(ex, ey + 2, 19, 14), "7c5450", 0.5, 4)
            L.bump(tube("6,-274 30,-282 58,-272", 11, 13, 8), 7, 3)
            L.bump(ellipse(44, -222, 15, 10, -0.4), 8, 5)
            L.paint(ellipse(42, -218, 14, 10), "c46a58", 0.45, 6)
            e = spline("14,-252! 22,-258 38,-258 46,-251! 38,-247 24,-247")
            L.paint(e, "d8ccb8", 1, 0.3, 0.3)
            L.clip = L.mask(e)
            L.paint(ellipse(ex - 2, ey - 1, 5.2), "486a7c", 1, 0.3, 0.6)
            L.paint(ellipse(ex - 2, ey - 1, 2.6), "050505", 1, 0.2, 1)
            L.paint(tube("14,-256 30,-260 46,-255", 5, 5), "201414", 0.6, 1)
            L.paint(ellipse(ex - 0.5, ey - 2, 1.1), "fff4dc", 1, 0, 1)
            L.clip = None
            L.line("14,-250 24,-255 38,-255 47,-250", 2.4, 1)
            for p in ("14,-258 28,-266 42,-263 52,-254", "16,-240 30,-236 46,-242", "50,-252 58,-254 64,-258", "16,-210 28,-196 36,-178"):
                L.line(p, 1.0, 0.6)
            locks(L, 9, lambda t: [(8 + t * 14, -280 - t * 4), (20 + t * 26, -290 + L.uniform(-4, 2)), (40 + t * 20, -284 + L.uniform(-4, 6))], 4.5, 1.1)
    face = mirrored("0,-338 46,-326 68,-282 72,-236 66,-196 48,-160 0,-140")
    L.darken(np.clip(L.mask(face) - L.mask(ellipse(2, -244, 52, 70), 16), 0, 1), 0.55)
    for y in (-300, -310, -290):
        L.line(curve([(-30, y + 4), (-10, y), (10, y + 1), (30, y + 4)]), 0.9, 0.45)
    for f in (1, -1):
        L.line(curve([(f * 14, -236), (f * 20, -214), (f * 30, -200)]), 1.0, 0.5)
        L.paint(ellipse(f * 52, -250, 14, 26), "6a3c30", 0.35, 6)
    L.bump(tube("0,-272 3,-244 6,-214", 9, 14, 18), 14, 3)
    L.bump(ellipse(5, -212, 10, 9), 8, 2.4)
    L.paint(ellipse(5, -215, 12, 14), "cc7460", 0.5, 4)
    for f in (1, -1):
        L.paint(ellipse(4 + f * 9, -207, 4, 2, f * -0.2), "1c0c0a", 0.95, 0.6)
    # beard and moustache
    for y0, n, l in ((-150, 22, 130), (-180, 26, 110), (-200, 20, 80)):
        def g(t, y0=y0, l=l):
            u = L.uniform(-1, 1)
            x = u * (58 - (y0 + 200) * 0.1)
            y = y0 - u ** 4 * 30 + L.uniform(-4, 10)
            m = l * L.uniform(0.7, 1.15) * (1 - 0.3 * u * u)
            w = 6 * np.sin(y0 + u * 3) + L.uniform(-3, 3)
            return [(x, y), (x * 1.04 + w, y + m * 0.35), (x * 0.86 - w, y + m * 0.7), (x * 0.66 + w * 1.2, y + m)]
        locks(L, n, g, 10)
    L.part(ellipse(4, -196, 15, 5.5), "8c5c52", ink=0.6, shadow=3)
    L.paint(ellipse(4, -199, 16, 2.5), "200c0c", 1, 1)
    for f in (1, -1):
        locks(L, 12, lambda t, f=f: [(4 + f * (1 + t * 10), -206 - t * 4), (f * (16 + t * 12), -198 - t * 7),
                                      (f * (28 + t * 16), -182 - t * 10), (f * (L.uniform(26, 38) + t * 18), L.uniform(-160, -140) - t * 12)], 7, 1.1)
    L.darken(L.mask(spline("-100,-300 -60,-350 0,-364 60,-350 100,-300 60,-320 0,-330 -60,-320"), 10), 0.7)


def lids(L):
    for f in (1, -1):
        with L.at(flip=f):
            lid = spline("13,-252! 22,-259 38,-259 47,-251! 38,-249 24,-249")
            L.part(lid, "b8846a", bevel=3, ink=0.3, shadow=0, height=0.4, rough=0.3)
            L.line("14,-250 24,-250 38,-250 47,-250", 2.0, 0.9)


def lights():
    return [Light(-170, -250, 110, "ffc890", 2.1, 240), Light(190, -140, 50, "8cc0ff", 1.3, 240)]


def _pic(sheet, name, fn):
    L = Layer(-90, -200, 180, 206, seed="cast/" + name)
    with L.at(0, 0, K):
        fn(L)
    return sheet.picture(lit(L, lights()), name)


def paint(scene):
    sheet = Sheet(scene)
    body = _pic(sheet, "hermit_portrait_robe", robe)
    hd = _pic(sheet, "hermit_portrait_head", head)
    ld = _pic(sheet, "hermit_portrait_lids", lids)
    w, h = body["size"]
    p = Symbol("Hermit_portrait_art", frames=110)
    p.place("chest", **pivot(body, 0.5, (0 - body["y"]) / h), keys=[
        {"frame": 1, "scaleY": 1}, {"frame": 50, "scaleY": 1.03, "ease": "sine-in-out"}, {"frame": 110, "scaleY": 1, "ease": "sine-in-out"}])
    for name, pl, extra in (("head", hd, []), ("lids", ld, [{"frame": 1, "alpha": 0}, {"frame": 78, "alpha": 0}, {"frame": 79, "alpha": 1},
                                                             {"frame": 83, "alpha": 1}, {"frame": 84, "alpha": 0}])):
        keys = {k["frame"]: dict(k) for k in extra}
        for f, dy in ((1, 0), (50, -2.5), (110, 0)):
            k = keys.setdefault(f, {"frame": f})
            k["y"] = pl["y"] + dy
            k["ease"] = "sine-in-out"
        p.place(name, **pl, keys=[keys[f] for f in sorted(keys)])
    sheet.add(p)
    sheet.finish()
