"""Glass: mirror panes and shards."""

from painter import polygon


def glass_pane(layer, shape, col="6c8aa8", **kw):
    """A silvered pane: metal-like, smooth, with soft streaks of reflection."""
    style = dict(bevel=3, metal=0.9, rough=0.05, mottle=0.05, ink=0.8, shadow=2)
    style.update(kw)
    layer.part(shape, col, **style)


def shard(layer, corners, col="8aa8c4", **kw):
    """A broken piece of mirror, sharp-cornered."""
    style = dict(bevel=2, metal=0.95, rough=0.04, mottle=0.04, ink=0.9, shadow=2)
    style.update(kw)
    layer.part(polygon(corners), col, **style)
