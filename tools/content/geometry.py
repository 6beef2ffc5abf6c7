"""Where the pieces of a movie lie: placement transforms and bounds in design pixels."""

import math
import re


def num(node, key, default=0.0):
    v = node.get(key)
    return float(v) if v is not None else default


def pair(node, key):
    v = node.get(key)
    if not v:
        return (0.0, 0.0)
    a, b = v.replace(",", " ").split()
    return (float(a), float(b))


class Affine:
    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, tx=0.0, ty=0.0):
        self.m = (a, b, c, d, tx, ty)

    def then(self, inner):
        """self applied after inner: points of inner's space into self's parent space."""
        a, b, c, d, tx, ty = self.m
        e, f, g, h, ux, uy = inner.m
        return Affine(a * e + c * f, b * e + d * f, a * g + c * h, b * g + d * h,
                      a * ux + c * uy + tx, b * ux + d * uy + ty)

    def apply(self, x, y):
        a, b, c, d, tx, ty = self.m
        return (a * x + c * y + tx, b * x + d * y + ty)

    def box(self, rect):
        if rect is None:
            return None
        x0, y0, x1, y1 = rect
        pts = [self.apply(x, y) for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        return (min(xs), min(ys), max(xs), max(ys))


def place_matrix(place):
    ox, oy = pair(place, "origin")
    scale = num(place, "scale", 1.0)
    sx = num(place, "scaleX", scale)
    sy = num(place, "scaleY", scale)
    r = math.radians(num(place, "rotation"))
    cos, sin = math.cos(r), math.sin(r)
    x, y = num(place, "x"), num(place, "y")
    # T(x, y) R S T(-origin)
    a, b, c, d = cos * sx, sin * sx, -sin * sy, cos * sy
    return Affine(a, b, c, d, x - (a * ox + c * oy), y - (b * ox + d * oy))


def union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def path_bounds(d):
    nums = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?(?:e-?\d+)?", d)]
    if len(nums) < 2:
        return None
    xs, ys = nums[0::2], nums[1::2]
    return (min(xs), min(ys), max(xs), max(ys))


def local_bounds(place, library, depth=0):
    """The bounds of a place's own content, before its placement."""
    if place.get("symbol"):
        sym = library.symbols.get(place.get("symbol"))
        return symbol_bounds(sym, library, depth + 1) if sym else None
    if place.get("shape") == "path":
        return path_bounds(place.get("d", ""))
    if place.get("size"):
        w, h = pair(place, "size")
        return (0.0, 0.0, w, h)
    return None


def symbol_bounds(sym, library, depth=0, hit_only=False):
    if sym is None or depth > 64:
        return None
    if hit_only and sym.hit:
        for place in sym.places:
            if place.get("name") == sym.hit:
                return place_matrix(place).box(local_bounds(place, library, depth))
    box = None
    for place in sym.places:
        if place.get("visible") == "false" or place.get("from") not in (None, "1"):
            continue
        box = union(box, place_matrix(place).box(local_bounds(place, library, depth)))
    return box
