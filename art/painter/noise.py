"""Shared noise fields.

Every material reads its texture from a handful of large noise fields, so that
all pictures share one hand.  The fields are made once from a fixed seed and
kept in the git-ignored cache folder; remaking them gives the same numbers.
"""
import os

import numpy as np
from PIL import Image
from scipy import ndimage

import cairo

FIELD_W, FIELD_H = 3200, 2000
_VERSION = 2
_CACHE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), ".cache")

F32 = np.float32


def resize(a, w, h, resample=Image.BICUBIC):
    """Resize a float array with PIL (float mode keeps the precision)."""
    return np.array(Image.fromarray(a.astype(F32)).resize((int(w), int(h)), resample))


def _octaves(rng, sx, sy=None, octaves=4):
    """Fractal value noise with cells of sx by sy pixels, normalised to unit spread."""
    sy = sy or sx
    t = sum(
        resize(rng.normal(size=(int(FIELD_H * 2**i / sy) + 2, int(FIELD_W * 2**i / sx) + 2)), FIELD_W, FIELD_H)
        * 0.55**i
        for i in range(octaves)
    )
    return (t / t.std()).astype(F32)


def _brush_dabs(rng):
    """A field of short diagonal brush strokes: the gouache jitter of the light."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, FIELD_W, FIELD_H)
    ctx = cairo.Context(surface)
    ctx.set_source_rgb(0.5, 0.5, 0.5)
    ctx.paint()
    for x, y, a, length, value in rng.random((70000, 5)):
        a = -0.9 + (a - 0.5) * 1.9
        length = 8 + length * length * 46
        ctx.set_source_rgba(value, value, value, 0.7)
        ctx.set_line_width(3 + length * 0.3)
        ctx.move_to(x * FIELD_W, y * FIELD_H)
        ctx.rel_line_to(length * np.cos(a), length * np.sin(a))
        ctx.stroke()
    data = np.ndarray((FIELD_H, FIELD_W, 4), np.uint8, surface.get_data())[..., 0].astype(F32)
    t = ndimage.gaussian_filter(data, 0.8)
    return ((t - t.mean()) / t.std()).astype(F32)


class Fields:
    """The noise fields by name: big, mid, fine, grain, wood, drip and dab."""

    NAMES = ("big", "mid", "fine", "grain", "wood", "drip", "dab")

    def __init__(self):
        path = os.path.join(_CACHE, "noise-v%d.npy" % _VERSION)
        if os.path.exists(path):
            stack = np.load(path, mmap_mode="r")
        else:
            rng = np.random.default_rng(1)
            stack = np.stack(
                [
                    _octaves(rng, 220, octaves=6),
                    _octaves(rng, 44),
                    _octaves(rng, 9, octaves=2),
                    _octaves(rng, 3, octaves=1),
                    _octaves(rng, 260, 7, 3),
                    _octaves(rng, 16, 300, 3),
                    _brush_dabs(rng),
                ]
            )
            os.makedirs(_CACHE, exist_ok=True)
            tmp = path[:-4] + ".%d.tmp.npy" % os.getpid()
            np.save(tmp, stack)
            os.replace(tmp, path)
        for name, field in zip(self.NAMES, stack):
            setattr(self, name, np.asarray(field))


_fields = None


def fields():
    """The shared fields, made or loaded on first use."""
    global _fields
    if _fields is None:
        _fields = Fields()
    return _fields
