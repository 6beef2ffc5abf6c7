"""Materials and small emblems for the interface: leather, brass, iron, parchment, planks.

The interface is painted like the scenes, as relief under raking light, so a
bag or a button belongs to the same book as the room behind it.  Emblems speak
in drawings (a cross, a tick, a note, a horn), never in words.
"""
import numpy as np
from scipy import ndimage

from painter import box, curve, ellipse, mirrored, polygon, spline, tube

LEATHER = "5a3420"
LEATHER_DARK = "3a2214"
BRASS = "b08c46"
IRON = "5a5c64"
PARCHMENT = "d8c49a"
INK = "2b1a10"
WOOD = "6a4a2e"
WAX = "8c1e1a"


def rivet(L, x, y, r=3.0, col=IRON, **kw):
    opts = dict(metal=0.85, ink=0.6, shadow=r * 0.5)
    opts.update(kw)
    L.part(ellipse(x, y, r), col, **opts)


def stitches(L, path, spacing=7.0, col="c8b088", size=1.6):
    """A row of thread stitches along an open path, each a tiny raised dash."""
    p = spline(path, False, 24)
    s = np.r_[0, np.cumsum(np.hypot(*np.diff(p, axis=0).T))]
    for u in np.arange(spacing * 0.5, s[-1], spacing):
        i = np.searchsorted(s, u)
        i = min(max(i, 1), len(p) - 1)
        d = p[i] - p[i - 1]
        d = d / (np.hypot(*d) + 1e-9)
        c = p[i]
        L.part(tube(curve([c - d * size * 1.4, c + d * size * 1.4]), size, size), col, ink=0.35, shadow=0.8, height=0.5)


def leather(L, shape, col=LEATHER, bevel=18, **kw):
    opts = dict(bevel=bevel, height=0.8, rough=0.75, mottle=0.14, ink=1.4, shadow=5)
    opts.update(kw)
    L.part(shape, col, **opts)


def scuffs(L, x0, y0, x1, y1, n=14, col="8a6448"):
    """Pale worn patches and scratches on leather or wood."""
    for _ in range(n):
        x, y = L.uniform(x0, x1), L.uniform(y0, y1)
        L.paint(ellipse(x, y, L.uniform(3, 9), L.uniform(2, 5), L.uniform(0, 3)), col, L.uniform(0.15, 0.35), 2.5)
    for _ in range(n // 2):
        x, y = L.uniform(x0, x1), L.uniform(y0, y1)
        a = L.uniform(-0.6, 0.6)
        l = L.uniform(5, 14)
        L.line(curve([(x, y), (x + l * np.cos(a) * 0.5, y + l * np.sin(a) * 0.5 + 1), (x + l * np.cos(a), y + l * np.sin(a))]), 0.6, 0.45)


def brass_frame(L, shape_outer, shape_inner, col=BRASS, **kw):
    """A metal rim: the outer outline with the inner one cut out."""
    opts = dict(metal=1.0, rough=0.25, bevel=5, ink=1.1, shadow=4)
    opts.update(kw)
    L.part([shape_outer, shape_inner], col, **opts)


def parchment(L, shape, col=PARCHMENT, burn=0.6, **kw):
    """A sheet of old paper: soft relief, foxing, a darkened edge."""
    opts = dict(bevel=6, height=0.35, rough=0.5, mottle=0.12, ink=1.0, shadow=6, chip=1.2)
    opts.update(kw)
    L.part(shape, col, **opts)
    m = L.mask(shape)
    inner = ndimage.distance_transform_edt(m > 0.5) / 2.0
    edge = np.clip(1 - inner / 16.0, 0, 1) ** 1.6 * burn
    L.buf[0:3] *= 1 - edge * 0.55
    for _ in range(10):
        v = spline(shape)
        x0, y0 = v.min(0)
        x1, y1 = v.max(0)
        x, y = L.uniform(x0, x1), L.uniform(y0, y1)
        L.paint(ellipse(x, y, L.uniform(4, 16), L.uniform(3, 10)), "a8845a", L.uniform(0.08, 0.2), 4)


def planks(L, x0, y0, x1, y1, n=3, col=WOOD, vertical=False, **kw):
    """Boards side by side with gaps, grain running along them."""
    opts = dict(bevel=7, height=0.7, rough=1.2, chip=1.2, ink=1.2, shadow=4, mottle=0.12)
    opts.update(kw)
    if vertical:
        xs = np.linspace(x0, x1, n + 1)
        for i in range(n):
            c = np.array([int(col[j : j + 2], 16) / 255 for j in (0, 2, 4)]) * L.uniform(0.85, 1.1)
            L.part(box(xs[i] + 1, y0, xs[i + 1] - 1, y1), c, grain="v", **opts)
    else:
        ys = np.linspace(y0, y1, n + 1)
        for i in range(n):
            c = np.array([int(col[j : j + 2], 16) / 255 for j in (0, 2, 4)]) * L.uniform(0.85, 1.1)
            L.part(box(x0, ys[i] + 1, x1, ys[i + 1] - 1), c, grain="h", **opts)


def iron_band(L, path, width=12, col=IRON, rivets=0):
    L.part(tube(path, width, width), col, metal=0.8, bevel=3, rough=0.5, chip=0.6, ink=1.0, shadow=3)
    if rivets:
        p = spline(path, False, 20)
        s = np.r_[0, np.cumsum(np.hypot(*np.diff(p, axis=0).T))]
        for u in np.linspace(width, s[-1] - width, rivets):
            i = np.searchsorted(s, u)
            rivet(L, p[i][0], p[i][1], width * 0.22)


def medallion(L, x, y, r, face=LEATHER_DARK, rim=BRASS):
    """A round button base: a dark face in a metal rim with four studs."""
    L.part(ellipse(x, y, r), face, bevel=r * 0.5, height=0.5, rough=0.6, ink=1.2, shadow=6)
    brass_frame(L, ellipse(x, y, r), ellipse(x, y, r * 0.8), rim, bevel=r * 0.12)
    for a in np.arange(4) * np.pi / 2 + np.pi / 4:
        rivet(L, x + np.cos(a) * r * 0.9, y + np.sin(a) * r * 0.9, r * 0.07, "c8a860")


def plate(L, w=150, h=70):
    """A button plate: dark wood in a brass frame."""
    outer = polygon([(-w / 2, -h / 2 + 8), (-w / 2 + 8, -h / 2), (w / 2 - 8, -h / 2), (w / 2, -h / 2 + 8), (w / 2, h / 2 - 8), (w / 2 - 8, h / 2), (-w / 2 + 8, h / 2), (-w / 2, h / 2 - 8)])
    L.part(outer, "3a2818", bevel=8, rough=1.1, grain="h", chip=0.6, ink=1.3, shadow=6)
    inner = polygon([(-w / 2 + 6, -h / 2 + 11), (-w / 2 + 11, -h / 2 + 6), (w / 2 - 11, -h / 2 + 6), (w / 2 - 6, -h / 2 + 11), (w / 2 - 6, h / 2 - 11), (w / 2 - 11, h / 2 - 6), (-w / 2 + 11, h / 2 - 6), (-w / 2 + 6, h / 2 - 11)])
    brass_frame(L, outer, inner, bevel=2.5)


# --- emblems: drawn signs, never words -------------------------------------------

def cross(L, x, y, s, col="c8c0b0", **kw):
    opts = dict(metal=0.8, bevel=s * 0.12, ink=1.2, shadow=3, rough=0.4)
    opts.update(kw)
    for a in (45, -45):
        with L.at(x, y, 1, a):
            L.part(polygon([(-s, -s * 0.17), (s, -s * 0.2), (s * 1.02, s * 0.2), (-s, s * 0.17)]), col, **opts)


def tick(L, x, y, s, col="c8c0b0", **kw):
    opts = dict(metal=0.8, bevel=s * 0.12, ink=1.2, shadow=3, rough=0.4)
    opts.update(kw)
    L.part(polygon([(x - s * 0.9, y - s * 0.05), (x - s * 0.6, y - s * 0.3), (x - s * 0.25, y + s * 0.15), (x + s * 0.7, y - s * 0.85), (x + s * 0.95, y - s * 0.6), (x - s * 0.22, y + s * 0.62)]), col, **opts)


def note(L, x, y, s, col="c8c0b0", **kw):
    """A pair of joined quavers: music."""
    opts = dict(metal=0.8, bevel=s * 0.1, ink=1.1, shadow=3)
    opts.update(kw)
    for dx in (-0.45, 0.45):
        L.part(ellipse(x + dx * s - s * 0.16, y + s * 0.55, s * 0.26, s * 0.19, -0.4), col, **opts)
        L.part(box(x + dx * s + s * 0.04, y - s * 0.6 + (0.45 - dx) * 0.12 * s, x + dx * s + s * 0.13, y + s * 0.55), col, **opts)
    L.part(polygon([(x - s * 0.41, y - s * 0.62), (x + s * 0.58, y - s * 0.75), (x + s * 0.58, y - s * 0.5), (x - s * 0.41, y - s * 0.38)]), col, **opts)


def horn(L, x, y, s, col="c8c0b0", **kw):
    """A hunting horn with sound rings: noises."""
    opts = dict(metal=0.9, bevel=s * 0.12, ink=1.1, shadow=3)
    opts.update(kw)
    L.part(polygon([(x - s * 0.9, y - s * 0.15), (x - s * 0.4, y - s * 0.15), (x + s * 0.1, y - s * 0.55), (x + s * 0.1, y + s * 0.55), (x - s * 0.4, y + s * 0.15), (x - s * 0.9, y + s * 0.15)]), col, **opts)
    for i, r in enumerate((0.35, 0.62)):
        a = np.linspace(-0.8, 0.8, 12)
        L.part(tube(curve(np.c_[x + s * 0.15 + np.cos(a) * s * r * 1.2, y + np.sin(a) * s * r * 1.2]), s * 0.1, s * 0.13, s * 0.1), col, **opts)


def padlock(L, x, y, s, col=IRON):
    """An iron padlock centred on (x, y), s its body's half width."""
    L.part(tube(curve([(x - s * 0.6, y), (x - s * 0.62, y - s * 0.9), (x, y - s * 1.35), (x + s * 0.62, y - s * 0.9), (x + s * 0.6, y)]), s * 0.28, s * 0.3, s * 0.28), col, metal=0.9, bevel=s * 0.1, ink=1.1, shadow=3)
    L.part(spline("%f,%f %f,%f! %f,%f! %f,%f %f,%f!" % (x - s, y - s * 0.1, x + s, y - s * 0.1, x + s * 0.95, y + s * 0.9, x, y + s * 1.05, x - s * 0.95, y + s * 0.9)), col, metal=0.85, bevel=s * 0.3, rough=0.6, chip=0.6, ink=1.3, shadow=4)
    L.part(ellipse(x, y + s * 0.3, s * 0.18), "0c0a0a", ink=0, shadow=0, height=-0.3)
    L.part(polygon([(x - s * 0.07, y + s * 0.35), (x + s * 0.07, y + s * 0.35), (x + s * 0.1, y + s * 0.72), (x - s * 0.1, y + s * 0.72)]), "0c0a0a", ink=0, shadow=0, height=-0.3)


def arrow(L, s=1.0, col=IRON, **kw):
    """A forged arrow pointing right, centred on the origin: shaft, barbed head, fletching."""
    opts = dict(metal=0.85, rough=0.5, bevel=5 * s, ink=1.3, shadow=5, chip=0.5)
    opts.update(kw)
    L.part(tube(curve([(-30 * s, 1 * s), (0, -1 * s), (16 * s, 0)]), 9 * s, 10 * s, 11 * s), col, **opts)
    L.part(spline("%f,0! %f,%f %f,%f! %f,0 %f,%f! %f,%f" % (40 * s, 14 * s, -22 * s, 10 * s, -24 * s, 18 * s, 10 * s, 24 * s, 14 * s, 22 * s)), col, **opts)
    for sy in (-1, 1):
        L.part(polygon([(-42 * s, sy * 4 * s), (-24 * s, sy * 4 * s), (-18 * s, sy * 16 * s), (-36 * s, sy * 18 * s)]), "6a2a22", bevel=3 * s, rough=0.8, ink=1.0, shadow=2, height=0.5)


def glow_disc(w, h, cx, cy, r, col="ffd890", power=1.0, density=2):
    """A soft light picture (straight RGBA float at buffer density), for highlights that fade in and out."""
    y, x = np.mgrid[: int(h * density), : int(w * density)] / density
    d = np.hypot(x - cx, y - cy) / r
    a = np.clip(power / (1 + d * d * 4) ** 1.5 - 0.04, 0, 1)
    c = np.array([int(col[i : i + 2], 16) / 255 for i in (0, 2, 4)], np.float32)
    out = np.empty(a.shape + (4,), np.float32)
    out[..., :3] = c
    out[..., 3] = a
    return out


def flourish(L, x, y, s=1.0, flip=1, alpha=0.55):
    """An inked corner vine with a few leaves, drawn on paper (a drawing, not a word)."""
    with L.at(x, y, s, 0, flip=flip):
        stem = curve([(0, 0), (18, -6), (34, -2), (46, 8), (54, 4), (60, -4)])
        L.line(stem, 1.3, alpha)
        L.line(curve([(0, 0), (6, 14), (4, 28), (-2, 36)]), 1.1, alpha)
        for (px, py, a) in ((18, -6, -0.9), (34, -2, 0.6), (46, 8, 1.8), (6, 14, 2.4), (4, 28, 0.4)):
            tip = (px + np.cos(a) * 10, py + np.sin(a) * 10)
            leaf = curve([(px, py), ((px + tip[0]) / 2 + 3, (py + tip[1]) / 2 - 3), tip, ((px + tip[0]) / 2 - 3, (py + tip[1]) / 2 + 3), (px, py)])
            L.paint(leaf, "3a2616", alpha * 0.8, 0.3)
        L.paint(ellipse(60, -4, 2.2), "3a2616", alpha, 0.3)
