"""Fire, webs and motes: pictures made from fields rather than sculpted shapes."""
import numpy as np
from scipy import ndimage

from .compose import tint
from .geometry import curve, tube
from .layer import SCALE, Layer, smoothstep
from .noise import F32, fields


def flame(layer: Layer, x, y, w, h, wild=1.0, phase=0.0):
    """A noise-warped flame standing on (x, y), w wide and h tall, as straight RGBA.

    phase moves the noise up through the flame: frames at phases 0, 1, 2 ... flicker.
    """
    Y, X = np.mgrid[: layer.H, : layer.W].astype(F32)
    gx, gy = X / SCALE + layer.x, Y / SCALE + layer.y
    v = (y - gy) / h
    mid = fields().mid
    n = ndimage.map_coordinates(
        mid, [(gy * SCALE * 0.55 + 300 + phase * 23.0) % (mid.shape[0] - 1), (gx * SCALE * 1.5 + 900) % (mid.shape[1] - 1)],
        order=1,
    )
    sway = 0.5 * np.sin(v * 7 + phase * 0.9)
    u = (gx - x) / w + wild * np.clip(v, 0, 1) * (n * 0.42 + sway)
    vv = np.clip(v, 0, 1)
    f = (2.5 * vv**0.5 * (1 - vv) ** 1.25 - np.abs(u) + wild * n * 0.17 * vv) * (v > 0) * smoothstep(1, 0.8, v)
    t = np.clip(f * (1.35 - vv * 0.7), 0, 1)
    return np.dstack(
        [
            np.ones_like(t),
            np.interp(t, [0, 0.25, 0.55, 0.9], [0.42, 0.68, 0.9, 0.99]),
            np.interp(t, [0, 0.3, 0.6, 0.9], [0.1, 0.2, 0.5, 0.9]),
            smoothstep(0, 0.2, f),
        ]
    ).astype(F32)


def cobweb(layer: Layer, centre, ends, alpha=0.4, col="a8c0d0"):
    """A spider's web from a corner point to anchor points, as straight RGBA."""
    c = np.asarray(centre, float)
    ends = np.asarray(ends, float)
    rng = layer.rng
    threads = [tube(curve([c, e]), 1, 0.8) for e in ends]
    for r in np.arange(0.16, 0.95, 0.105):
        for p, q in zip(ends, ends[1:]):
            if rng.uniform() < 0.88:
                sag = c + ((p + q) / 2 - c) * r * rng.uniform(0.8, 0.92)
                threads.append(tube(curve([c + (p - c) * r, sag, c + (q - c) * r]), 0.7, 0.7))
    return tint(layer.mask(threads, 0, False) * alpha, col)


def motes(layer: Layer, points, radius=(0.5, 1.2), col="b4d4e8", alpha=1.0):
    """Specks of dust or sparks at the given design points, as straight RGBA."""
    from .geometry import ellipse

    shapes = [ellipse(px, py, layer.rng.uniform(*radius)) for px, py in points]
    return tint(layer.mask(shapes, 0.3, False) * alpha, col)
