"""Outlines: splines, polygons, ellipses, tubes.

An outline is an (n, 2) float array of points in design pixels.  Text paths are
a quick way to write splines: "x,y x,y! ..." is a smooth closed Catmull-Rom curve
through the points, and a point marked with "!" is a sharp corner.
"""
import numpy as np


def spline(path, closed=True, steps=8):
    """Outline from a spline text, or pass an array through unchanged."""
    if not isinstance(path, str):
        return np.asarray(path, float)
    tokens = path.split()
    pts = np.array([[float(v) for v in t.strip("!").split(",")] for t in tokens])
    n = len(pts)
    prev, nxt = np.roll(pts, 1, 0), np.roll(pts, -1, 0)
    if not closed:
        prev[0] = pts[0]
        nxt[-1] = pts[-1]
    tangent = nxt - prev
    tangent /= np.hypot(*tangent.T)[:, None] + 1e-9
    tangent[["!" in t for t in tokens]] = 0
    u = np.linspace(0, 1, steps, endpoint=False)[:, None]
    out = []
    for i in range(n if closed else n - 1):
        j = (i + 1) % n
        reach = np.hypot(*(pts[j] - pts[i])) * 0.35
        a, b = pts[i] + tangent[i] * reach, pts[j] - tangent[j] * reach
        out.append((1 - u) ** 3 * pts[i] + 3 * u * (1 - u) ** 2 * a + 3 * u * u * (1 - u) * b + u**3 * pts[j])
    return np.vstack(out + ([] if closed else [pts[-1:]]))


def curve(points, closed=False):
    """Smooth curve through an array of points."""
    return spline(" ".join("%f,%f" % tuple(p) for p in points), closed)


def polygon(points):
    """Sharp-cornered outline through the points."""
    return spline(" ".join("%f,%f!" % tuple(p) for p in points))


def box(x0, y0, x1, y1):
    return polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def mirrored(half):
    """A left-right symmetric outline from its right half, written top to bottom on x >= 0."""
    tokens = half.split()
    return spline(" ".join(tokens + ["-" + t for t in tokens[-2:0:-1]]))


def ellipse(x, y, rx, ry=None, angle=0.0, n=56):
    t = np.linspace(0, 2 * np.pi, n, endpoint=False)
    z = (rx * np.cos(t) + 1j * (ry or rx) * np.sin(t)) * np.exp(1j * angle)
    return np.c_[z.real + x, z.imag + y]


def tube(path, *widths):
    """A stroke of varying width along an open path: widths are spread evenly from start to end."""
    p = spline(path, False)
    d = np.gradient(p, axis=0)
    seg = np.hypot(*d.T) + 1e-9
    t = np.cumsum(seg) - seg[0]
    t /= max(t[-1], 1e-9)
    half = np.interp(t, np.linspace(0, 1, len(widths)), widths)[:, None] / 2
    normal = np.c_[-d[:, 1], d[:, 0]] / seg[:, None] * half
    return np.vstack([p + normal, (p - normal)[::-1]])


def rounded(points, k=0.2):
    """Cut the corners of a polygon once (Chaikin); apply twice for a soft stone."""
    q = np.asarray(points, float)
    r = np.roll(q, -1, 0)
    return np.stack([q * (1 - k) + r * k, q * k + r * (1 - k)], 1).reshape(-1, 2)


def polar(radius, angle):
    """Points at radius and angle (radians) around the origin; both may be arrays."""
    radius, angle = np.broadcast_arrays(np.asarray(radius, float), np.asarray(angle, float))
    return np.c_[radius * np.cos(angle), radius * np.sin(angle)]


def resample(path, spacing):
    """Points spaced evenly along an open path, with the path's direction at each."""
    p = spline(path, False, 20)
    s = np.r_[0, np.cumsum(np.hypot(*np.diff(p, axis=0).T))]
    u = np.arange(0, s[-1] + 1e-6, spacing)
    q = np.c_[np.interp(u, s, p[:, 0]), np.interp(u, s, p[:, 1])]
    return q, np.gradient(q, axis=0) if len(q) > 1 else np.array([[1.0, 0.0]])
