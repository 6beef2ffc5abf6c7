"""Pictures as straight RGBA float arrays: compositing, tints and hand-placed masks."""
import numpy as np
from scipy import ndimage

from .layer import SCALE, Layer, blur, colour, smoothstep
from .noise import F32


def tint(mask, col):
    """A flat colour picture with mask as its alpha."""
    out = np.empty(mask.shape + (4,), F32)
    out[..., :3] = colour(col)
    out[..., 3] = np.clip(mask, 0, 1)
    return out


def over(under, top):
    """Porter-Duff 'over' of straight-alpha pictures of the same size."""
    p = top[..., 3:]
    q = under[..., 3:] * (1 - p)
    a = p + q
    return np.concatenate([(top[..., :3] * p + under[..., :3] * q) / np.maximum(a, 1e-6), a], 2)


def stack(*pictures):
    out = pictures[0]
    for p in pictures[1:]:
        out = over(out, p)
    return out


def add_light(picture, mask, col, strength=1.0):
    """Brighten a picture additively under a mask (shafts, glows), keeping its alpha."""
    out = picture.copy()
    out[..., :3] = np.clip(out[..., :3] + colour(col) * (mask * strength)[..., None], 0, 1)
    return out


def glow(layer: Layer, x, y, radius):
    """A soft round falloff centred at design (x, y), in the layer's buffer."""
    Y, X = np.ogrid[: layer.H, : layer.W]
    dx = X / SCALE + layer.x - x
    dy = Y / SCALE + layer.y - y
    return (1 / (1 + (dx * dx + dy * dy) / radius**2) ** 1.5).astype(F32)


def vignette(layer: Layer, x, y, radius, floor=0.25):
    """Occlusion factor darkening toward the edges of a composition."""
    return floor + (1 - floor) * smoothstep(0.03, 0.3, glow(layer, x, y, radius))


def drop_shadow(alpha, dx, dy, soften, strength=0.75, col="06070c"):
    """A shadow picture cast by a coverage mask, offset by (dx, dy) design pixels."""
    s = ndimage.shift(alpha, (dy * SCALE, dx * SCALE), order=1)
    return tint(blur(s, soften * SCALE) * strength, col)


def rows(layer: Layer):
    """Design y of each buffer row, as a column vector."""
    return (np.arange(layer.H, dtype=F32)[:, None] / SCALE + layer.y).astype(F32)


def columns(layer: Layer):
    return (np.arange(layer.W, dtype=F32)[None, :] / SCALE + layer.x).astype(F32)
