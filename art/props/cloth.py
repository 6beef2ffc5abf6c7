"""Rags: a ragged outline with a rounded body, folds and a patch."""
import numpy as np

from painter import polygon


def rag(layer, outline, col="94503e", folds=(), patch=None, bevel=9, **kw):
    """A hanging or draped rag: outline (spline text or points), fold paths (each with a width)."""
    style = dict(bevel=bevel, height=0.7, rough=0.6, chip=1, normal=(0, -0.2, 1))
    style.update(kw)
    layer.part(outline, col, **style)
    for path, width in folds:
        layer.fold(path, width)
    if patch is not None:
        layer.part(polygon(patch), "8c7c54", bevel=2, shadow=1)
        pts = np.asarray(patch, float)
        for a, b in zip(pts, np.roll(pts, -1, 0)):
            for t in np.linspace(0.15, 0.85, 4):
                p = a + (b - a) * t
                layer.line(np.array([p + (-1.5, -1.5), p + (1.5, 1.5)]), 0.7, 0.6)
