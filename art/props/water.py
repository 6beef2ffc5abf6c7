"""Water: a hanging drop and a puddle."""
from painter import ellipse, spline


def drip(layer, x, y, r=3.0):
    """A drop hanging from (x, y) (drop shape r wide)."""
    layer.part(spline(f"{x},{y - r * 1.8} {x + r},{y} {x},{y + r}! {x - r},{y}"), "9cc8e8", bevel=r, metal=0.9,
               rough=0.02, ink=0.5, shadow=0)


def puddle(layer, x, y, rx, ry, col="1c2a34"):
    layer.part(ellipse(x, y, rx, ry), col, bevel=2, metal=0.9, rough=0.02, normal=(0, -0.9, 0.6), ink=0.4, shadow=0)
