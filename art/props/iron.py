"""Ironwork: rivets, straps, bars and grates."""

from painter import box, polygon, tube

IRON = "55565c"


def rivet(layer, x, y, r=3, col=IRON, **kw):
    from painter import ellipse

    layer.part(ellipse(x, y, r), col, metal=0.8, ink=0.6, shadow=r * 0.5, **kw)


def strap(layer, x0, y0, x1, y1, col="54463e", rivets=(), **kw):
    """A flat iron band with rivets at the given x (horizontal band) positions."""
    layer.part(box(x0, y0, x1, y1), col, metal=0.5, bevel=3, rough=0.8, mottle=0.2, **kw)
    for x in rivets:
        rivet(layer, x, (y0 + y1) / 2, min(3.4, (y1 - y0) * 0.34))


def bar(layer, x, y0, y1, width=9, col="4a4442", spike=True, **kw):
    """A round upright bar, optionally ending in a spike."""
    layer.part(tube(f"{x},{y0} {x + 1},{(y0 + y1) / 2} {x},{y1}", width - 1, width, width - 1), col, metal=0.6,
               rough=0.7, mottle=0.2, **kw)
    if spike:
        layer.part(polygon([(x - width * 0.8, y1 - 4), (x + width * 0.8, y1 - 4), (x, y1 + 26)]), col, metal=0.6, **kw)


def grate(layer, xs, y0, y1, rails, col="4a4442", rail_col="54463e", spikes=True):
    """Upright bars at xs from y0 to y1, crossed by flat rails at the given y."""
    for x in xs:
        bar(layer, x, y0, y1, col=col, spike=spikes)
    left, right = min(xs) - 18, max(xs) + 18
    for y in rails:
        strap(layer, left, y - 5, right, y + 5, rail_col, rivets=xs)
