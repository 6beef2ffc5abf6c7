"""The wooden torch in its iron bracket (the flame itself is painter.flame)."""
from painter import box, ellipse, tube

from .iron import IRON


def torch_head(layer, x, y, z=50):
    """A torch whose pitch head sits at (x, y): the staff runs down 100 px into a wall bracket."""
    layer.part(tube(f"{x - 4},{y + 100} {x - 2},{y + 58} {x},{y + 4}", 7, 10, 15), "5a3c24", grain="v", z=z, shadow=6)
    layer.part(box(x - 16, y + 60, x + 12, y + 70), IRON, metal=0.7, z=z)
    layer.part(ellipse(x, y, 14, 13), "3a1c10", z=z + 10)
    for d in (-17, -6, 6, 17):
        layer.part(tube(f"{x + d * .3 - 1},{y + 30} {x + d - 1},{y + 12} {x + d * 1.15 - 1},{y - 12}", 4, 4, 2),
                   "302c2c", metal=0.5, z=z + 20, shadow=1)
