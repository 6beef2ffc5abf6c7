"""Chains of oval links and the rings they hang from."""
import numpy as np

from painter import colour, ellipse, resample

from .iron import IRON, rivet


def chain(layer, path, scale=1.0, col=IRON, **kw):
    """Links along an open path: flat links seen face-on alternate with links seen edge-on."""
    q, d = resample(path, 13 * scale)
    u = layer.uniform
    for o in (0, 1):
        for (x, y), (a, b) in zip(q[o::2], d[o::2]):
            r = np.arctan2(b, a) + u(-0.12, 0.12)
            shape = (ellipse(x, y, 10 * scale, 2.3 * scale, r) if o else
                     [ellipse(x, y, 10 * scale, 6.3 * scale, r), ellipse(x, y, 6.4 * scale, 2.7 * scale, r)])
            layer.part(shape, colour(col) * (u(1, 1.35), 1, 0.95), metal=0.7, ink=0.6, shadow=2, **kw)


def ring_bolt(layer, x, y, r=13, col="77787e", **kw):
    """A ring hanging from a bolt in the wall."""
    rivet(layer, x, y - r + 1, r * 0.5, **kw)
    layer.part([ellipse(x, y + 2, r), ellipse(x, y + 2, r * 0.6)], col, metal=0.7, **kw)
