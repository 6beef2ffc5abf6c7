"""Planks and boards."""

from painter import colour, polygon

WOOD = "8c6a46"
GRAIN = dict(bevel=3, rough=0.8, chip=0.7)


def plank(layer, corners, col=WOOD, grain="h", **kw):
    """One board from its corners, grain running along it ('h') or down it ('v')."""
    style = dict(GRAIN, grain=grain)
    style.update(kw)
    layer.part(polygon(corners), col, **style)


def planks(layer, x0, y0, x1, y1, n, col=WOOD, vertical=True, gap=2.0, **kw):
    """n boards side by side filling a rectangle, each a little different."""
    u = layer.uniform
    for i in range(n):
        if vertical:
            a, b = x0 + (x1 - x0) * i / n, x0 + (x1 - x0) * (i + 1) / n - gap
            corners = [(a, y0 + u(-2, 2)), (b, y0 + u(-2, 2)), (b, y1), (a, y1)]
        else:
            a, b = y0 + (y1 - y0) * i / n, y0 + (y1 - y0) * (i + 1) / n - gap
            corners = [(x0 + u(-2, 2), a), (x1 + u(-2, 2), a), (x1, b), (x0, b)]
        plank(layer, corners, colour(col) * u(0.82, 1.12), "v" if vertical else "h", **kw)
