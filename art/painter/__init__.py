"""The Umbrakor painter: relief shapes, raking light, ink and gouache, and export.

    from painter import *
    L = Layer(0, 0, 400, 300, seed="cell/jug")
    L.part(mirrored("0,-40 18,-38! 26,0 14,30 0,32"), "a86840", metal=0.2)
    picture = shade(L, [torch(300, 80)])
    scene.picture("jug", picture, (L.x, L.y), symbol="cell_props", name="jug")

See art/README.md for the whole API.
"""
from .compose import add_light, columns, drop_shadow, glow, over, rows, stack, tint, vignette
from .effects import cobweb, flame, motes
from .export import EXPORT_SCALE, downsample
from .geometry import box, curve, ellipse, mirrored, polar, polygon, resample, rounded, spline, tube
from .layer import SCALE, Layer, blur, colour, smoothstep
from .light import AMBIENT, MOON, TORCH, Light, moon, shade, torch
from .scene import Scene

__all__ = [n for n in dir() if not n.startswith("_")]
