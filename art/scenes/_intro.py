"""Helpers of the intro's pages: a canvas as wide as the painter reaches, and a
night sky with its moon, stars and combed clouds."""
import numpy as np

from painter import Layer, box, ellipse, tube

X0, X1, HEIGHT = -286, 1310, 768


def canvas(seed, y0=0, y1=HEIGHT, x0=X0, x1=X1):
    return Layer(x0, y0, x1 - x0, y1 - y0, seed=seed)


def night_sky(L, moon, bands, seed, stars=200, moon_r=48):
    """Graded night, a haloed moon and long clouds lit on their upper edge."""
    L.part(box(L.x, 0, L.x + L.W / 2, HEIGHT), bands[0][2], unlit=1, ink=0, shadow=0, bevel=1)
    for y0, y1, col, a in bands[1:]:
        L.paint(box(L.x, y0, L.x + L.W / 2, y1), col, a, 90)
    if moon:
        L.paint(ellipse(*moon, moon_r * 7, moon_r * 5.5), "264468", 0.65, 120)
        L.paint(ellipse(*moon, moon_r * 2.6), "6f95bc", 0.45, 60)
        L.paint(ellipse(*moon, moon_r), "f2f4e6", 1, 1.2)
        for dx, dy, r in ((-0.35, -0.2, 0.26), (0.3, -0.4, 0.16), (0.2, 0.36, 0.32), (-0.5, 0.4, 0.14)):
            L.paint(ellipse(moon[0] + dx * moon_r, moon[1] + dy * moon_r, r * moon_r), "b4c4c8", 0.45, 3)
    L.seed(seed + " stars")
    for _ in range(stars):
        x, y = L.uniform(L.x, L.x + L.W / 2), L.uniform(6, 420)
        if moon and np.hypot(x - moon[0], y - moon[1]) < moon_r * 3.4:
            continue
        L.paint(ellipse(x, y, L.uniform(0.5, 1.6)), "e2ecf8", L.uniform(0.3, 0.95), 0.3)


def cloud_bands(L, rows, col="1a2c4a", rim="6c8cb4", seed="clouds"):
    L.seed(seed)
    for y, a0, a1, w in rows:
        pts = " ".join("%d,%d" % (x, y + 12 * np.sin(x / 150.0 + w)) for x in np.linspace(a0, a1, 6))
        L.paint(tube(pts, 2, w, w * 0.8, w * 0.6, w * 0.9, 2), col, 0.85, 10)
        pts = " ".join("%d,%d" % (x, y - w * 0.35 + 12 * np.sin(x / 150.0 + w)) for x in np.linspace(a0 + 40, a1 - 60, 6))
        L.paint(tube(pts, 1, w * 0.3, w * 0.25, w * 0.2, w * 0.28, 1), rim, 0.5, 5)


def profile(L, x0, x1, base, amp, rough=0.55, levels=6):
    """A mountain line by midpoint displacement: sharp corners, uneven peaks."""
    ys = np.array([base - L.uniform(0.2, 1) * amp, base - L.uniform(0.2, 1) * amp])
    for k in range(levels):
        mids = (ys[:-1] + ys[1:]) / 2 + np.array([L.uniform(-1, 1) for _ in range(len(ys) - 1)]) * amp * rough ** (k + 1)
        out = np.empty(len(ys) + len(mids))
        out[0::2], out[1::2] = ys, mids
        ys = out
    ys = np.minimum(ys, base)
    xs = np.linspace(x0, x1, len(ys))
    return " ".join("%d,%d!" % (x, y) for x, y in zip(xs, ys))
