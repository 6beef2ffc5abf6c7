"""Layers: relief buffers that shapes are sculpted into.

A layer covers a rectangle of the design grid and stores, at twice the design
size, the channels below (all premultiplied by coverage):

    colour (3), normal (3), depth, metal, occlusion, ink, hatch phase,
    unlit, alpha, cross-hatch phase

Shapes are laid back to front.  Each shape is inflated into a relief whose
height at distance d from its edge is sqrt(d (2r - d)), capped at r, gets a
noisy ink outline, a soft contact shadow on what lies beneath and some mottling.
"""
import zlib
from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from .geometry import spline, tube
from .noise import F32, fields, resize

SCALE = 2  # buffer pixels per design pixel

# channel indices
RGB = slice(0, 3)
NORMAL = slice(3, 6)
NX, NY, NZ = 3, 4, 5
DEPTH, METAL, OCCLUSION, INK, HATCH, UNLIT, ALPHA, CROSS = 6, 7, 8, 9, 10, 11, 12, 13
CHANNELS = 14

# where design (0, 0) falls in the shared noise fields, in buffer pixels
_FIELD_ORIGIN = (200 * SCALE, 400 * SCALE)  # (y, x)


def colour(c):
    """'rrggbb' text or a sequence of three floats, as a float array."""
    if isinstance(c, str):
        return np.array([int(c[i : i + 2], 16) / 255 for i in (0, 2, 4)], F32)
    return np.asarray(c, F32)


def smoothstep(a, b, x):
    t = np.clip((x - a) / (b - a), 0, 1)
    return t * t * (3 - 2 * t)


def blur(a, sigma):
    """Gaussian blur; wide blurs run on a shrunk copy, which looks the same and is much faster."""
    if sigma < 0.3:
        return a
    k = int(sigma / 3)
    h, w = a.shape
    if k < 2:
        return ndimage.gaussian_filter(a, sigma)
    small = resize(a, max(2, w // k), max(2, h // k), Image.BOX)
    return resize(ndimage.gaussian_filter(small, sigma / k), w, h)


def seed_of(name):
    return zlib.crc32(name.encode("utf-8"))


class Layer:
    """A rectangle of relief at (x, y) of size (w, h) in design pixels, at depth z (toward the viewer)."""

    def __init__(self, x, y, w, h, z=0.0, seed="layer"):
        self.x, self.y = float(x), float(y)
        self.W, self.H = int(round(w * SCALE)), int(round(h * SCALE))
        self.buf = np.zeros((CHANNELS, self.H, self.W), F32)
        self.z = z
        self.clip = None  # optional coverage mask limiting all shapes
        self.shadow_dx = 0.0  # sideways lean of contact shadows (per unit of drop)
        self._transforms = []
        self._scale = 1.0
        self.seed(seed)

    # --- randomness and fields -------------------------------------------------
    def seed(self, name):
        """Reseed by name: an object painted after seed('x') looks the same whatever came before."""
        self.rng = np.random.default_rng(seed_of(name))
        return self.rng

    def uniform(self, a=0.0, b=1.0, size=None):
        return self.rng.uniform(a, b, size)

    def field(self, name, flip=False):
        """The named noise field under this layer's buffer (shared by all layers at one spot)."""
        f = getattr(fields(), name)
        if flip:
            f = f[::-1, ::-1]
        y0 = int(round(self.y * SCALE)) + _FIELD_ORIGIN[0]
        x0 = int(round(self.x * SCALE)) + _FIELD_ORIGIN[1]
        fh, fw = f.shape
        if 0 <= y0 and y0 + self.H <= fh and 0 <= x0 and x0 + self.W <= fw:
            return f[y0 : y0 + self.H, x0 : x0 + self.W]
        ys = np.arange(y0, y0 + self.H) % fh
        xs = np.arange(x0, x0 + self.W) % fw
        return f[np.ix_(ys, xs)]

    def _patch(self, h, w):
        """A random window of the fields, for one shape's texture."""
        fl = fields()
        oy = int(self.rng.integers(max(1, fl.mid.shape[0] - h)))
        ox = int(self.rng.integers(max(1, fl.mid.shape[1] - w)))
        return np.s_[oy : oy + h, ox : ox + w], oy, ox

    # --- placement ---------------------------------------------------------------
    @contextmanager
    def at(self, x=0.0, y=0.0, scale=1.0, rotate=0.0, flip=1, warp=None):
        """Draw the enclosed shapes moved to (x, y), scaled, rotated (degrees) and mirrored (flip=-1).

        warp, a function of an (n, 2) array, bends the shapes before the rest applies.
        """

        def transform(p):
            p = warp(p) if warp else p
            z = (p[:, 0] * flip + 1j * p[:, 1]) * scale * np.exp(1j * np.radians(rotate))
            return np.c_[z.real + x, z.imag + y]

        self._transforms.append(transform)
        self._scale *= scale
        try:
            yield self
        finally:
            self._transforms.pop()
            self._scale /= scale

    def _to_buffer(self, p):
        p = spline(p)
        for t in self._transforms[::-1]:
            p = t(p)
        return (p - (self.x, self.y)) * SCALE

    def raster(self, shapes, pad=4, evenodd=True):
        """Coverage of one outline or a list of them (holes by even-odd) as (mask, slice) or (None, None)."""
        shapes = [self._to_buffer(p) for p in (shapes if isinstance(shapes, list) else [shapes])]
        v = np.vstack(shapes)
        x0, y0 = np.maximum(np.floor(v.min(0)) - pad, 0).astype(int)
        x1, y1 = np.minimum(np.ceil(v.max(0)) + pad + 1, (self.W, self.H)).astype(int)
        if x1 - x0 < 3 or y1 - y0 < 3:
            return None, None
        surface = cairo.ImageSurface(cairo.FORMAT_A8, x1 - x0, y1 - y0)
        ctx = cairo.Context(surface)
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD if evenodd and len(shapes) > 1 else cairo.FILL_RULE_WINDING)
        for p in shapes:
            ctx.new_sub_path()
            for a, b in (p - (x0, y0)).tolist():
                ctx.line_to(a, b)
            ctx.close_path()
            if not evenodd:
                ctx.fill()
        ctx.fill()
        surface.flush()
        m = np.ndarray((y1 - y0, surface.get_stride()), np.uint8, surface.get_data())[:, : x1 - x0].astype(F32) / 255
        sl = np.s_[y0:y1, x0:x1]
        return (m if self.clip is None else m * self.clip[sl]), sl

    def mask(self, shapes, soften=0.0, evenodd=True):
        """Full-size coverage of the shapes, blurred by soften design pixels."""
        m, sl = self.raster(shapes, 4, evenodd)
        out = np.zeros((self.H, self.W), F32)
        if m is not None:
            out[sl] = m
        return blur(out, soften * SCALE)

    # --- sculpting ---------------------------------------------------------------
    def part(
        self,
        shape,
        col,
        bevel=None,
        height=1.0,
        ink=1.0,
        shadow=5.0,
        shadow_strength=0.55,
        normal=(0, 0, 1),
        z=0.0,
        metal=0.0,
        rough=0.3,
        mottle=0.09,
        grain=None,
        chip=0.0,
        unlit=0.0,
        evenodd=True,
    ):
        """Inflate a shape and lay it over what is there.

        bevel: the inflation radius r in design pixels (None: round over the whole shape).
        grain: 'h' or 'v' for wood running across or down.  chip: ragged, chipped edges.
        shadow: the contact shadow's blur on what lies beneath (0: none).
        unlit: 0..1, how much of the flat colour shows through the light (glows, sky).
        """
        k = SCALE * self._scale
        m, sl = self.raster(shape, int(shadow * k * 4 + 8), evenodd)
        if m is None or m.max() < 0.5:
            return
        H, W = m.shape
        fl = fields()
        o, oy, ox = self._patch(H, W)
        mid, big, fine = fl.mid[o], fl.big[o], fl.fine[o]
        b = self.buf[(slice(None),) + sl]
        d = ndimage.distance_transform_edt(m > 0.5).astype(F32)
        if chip:
            d = np.maximum(d - chip * k * np.maximum(mid * 0.8 + fine * 0.25, 0), 0)
            m = m * np.clip(d, 0, 1)
        r = max(1.0, min(float(d.max()), bevel * k if bevel else 1e9))
        e = np.minimum(d, r)
        relief = np.sqrt(e * (2 * r - e))
        w = smoothstep(0, 0.7, e / r)
        relief = (blur(relief, 1.1) * (1 - w) + blur(relief, max(1.1, r * 0.25)) * w) * height
        texture = mid * 2.2 + np.round(mid * 0.7 + big) * 0.9 + fine * 0.2
        shade = 1 + mottle * (big * 0.8 + mid * 0.6 + fine * 0.3)
        if grain:
            if grain == "h":
                g = fl.wood[o]
            else:
                g = fl.drip[o] * 0.6 + np.resize(fl.wood.T[ox : ox + H, :W], (H, W)) * 0.7
            texture = texture * 0.3 + g * 1.4
            shade = shade + g * 0.11
        gy, gx = np.gradient(relief + blur(texture, 0.8) * rough)
        if shadow:
            s = shadow * k
            drop = ndimage.shift(blur(m, s), (s * 0.6, s * self.shadow_dx), order=0)
            b[OCCLUSION] *= 1 - shadow_strength * np.clip(drop * 1.5, 0, 1)
        tone = colour(col)[:, None, None] * shade
        tone = tone * (1 + np.array([1, 0, -1], F32)[:, None, None] * big[::-1] * mottle * 0.35)
        width = ink * SCALE * np.clip(0.85 + 0.35 * mid[::-1] - 0.25 * np.clip(gy, -1, 1), 0.15, 2)
        line = np.clip(width + 1 - blur(d, 0.7), 0, 1) if ink else 0
        b *= 1 - m
        angle = 1.5 if grain == "v" else 0 if grain or normal[1] < -0.7 else -0.9
        angle += self.rng.uniform(-0.4, 0.4) * (0.3 if angle != -0.9 else 1)
        yy, xx = np.ogrid[:H, :W]
        phases = [(xx * np.sin(v) - yy * np.cos(v)).astype(F32) + relief * 0.6 for v in (angle, angle + 1.1)]
        values = [
            *tone,
            normal[0] - gx,
            normal[1] - gy,
            normal[2],
            self.z + z + relief / SCALE * 0.5,
            metal,
            1,
            line,
            phases[0],
            unlit,
            1,
            phases[1],
        ]
        for i, v in enumerate(values):
            b[i] += v * m

    def _soft(self, shape, soften):
        m, sl = self.raster(shape, int(soften * SCALE * self._scale * 3 + 4), False)
        if m is None:
            return None, None
        return blur(m, soften * SCALE * self._scale), self.buf[(slice(None),) + sl]

    def bump(self, shape, height, soften, darken=0.0):
        """Push the surface up (height > 0) or dent it (height < 0) under a soft shape."""
        m, b = self._soft(shape, soften)
        if m is None:
            return
        t = m * height * SCALE * self._scale
        gy, gx = np.gradient(blur(t, 1))
        b[NX] -= gx * b[ALPHA]
        b[NY] -= gy * b[ALPHA]
        b[HATCH] += 0.5 * t * b[ALPHA]
        b[OCCLUSION] *= 1 - darken * m

    def dent(self, shape, depth, soften, darken=0.3):
        self.bump(shape, -abs(depth), soften, darken)

    def paint(self, shape, col, alpha=1.0, soften=0.0, unlit=None):
        """Glaze colour over what is there (inside the painted coverage only)."""
        m, b = self._soft(shape, soften)
        if m is None:
            return
        m = m * alpha
        b[RGB] += (colour(col)[:, None, None] * b[ALPHA] - b[RGB]) * m
        if unlit is not None:
            b[UNLIT] += (unlit * b[ALPHA] - b[UNLIT]) * m

    def line(self, path, width=1.3, alpha=0.9):
        """An ink stroke (crack, seam, fold line)."""
        m, b = self._soft(tube(path, width * 0.2, width, width * 0.8, width * 0.1), 0)
        if m is not None:
            b[INK] = np.maximum(b[INK], m * alpha * b[ALPHA])

    def fold(self, path, width, depth=1.0):
        """A cloth fold: a trough with a lit ridge beside it and a crease line."""
        p = spline(path, False)
        self.bump(tube(p, 0, width, width * 1.2, width * 0.3), -width * 0.7 * depth, width * 0.28, 0.5)
        self.bump(tube(p - (width * 0.9, 0), 0, width, width, width * 0.3), width * 0.5 * depth, width * 0.3)
        self.line(p, 1.1, 0.65)

    def darken(self, mask, amount):
        """Multiply occlusion by (1 - amount * mask): soft hand-placed shade."""
        self.buf[OCCLUSION] *= 1 - amount * mask

    def erase(self, mask):
        """Remove coverage under a full-size mask."""
        self.buf *= 1 - mask

    def alpha(self):
        return self.buf[ALPHA]
