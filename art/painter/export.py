"""From 2x buffers to the game's pictures.

Pictures are exported at 1.5 times the design size as trimmed WebP.  The colour
of the edge pixels is bled under the transparent border, so that filtering on
the GPU never draws a dark halo.  Encoding uses fixed settings only, so the same
picture gives the same bytes on every run.
"""
import io
import os

import numpy as np
from PIL import Image
from scipy import ndimage

from .layer import SCALE
from .noise import F32, resize

EXPORT_SCALE = 1.5  # exported pixels per design pixel
QUALITY = 88


def downsample(picture, factor=EXPORT_SCALE / SCALE):
    """Resize a straight RGBA picture with premultiplied Lanczos filtering."""
    h, w = picture.shape[:2]
    W, H = max(1, int(round(w * factor))), max(1, int(round(h * factor)))
    a = np.clip(resize(picture[..., 3], W, H, Image.LANCZOS), 0, 1)
    chans = [resize(picture[..., i] * picture[..., 3], W, H, Image.LANCZOS) / np.maximum(a, 1e-3) for i in range(3)]
    return np.clip(np.dstack(chans + [a]), 0, 1).astype(F32)


def to_bytes(picture):
    return (np.clip(picture, 0, 1) * 255 + 0.5).astype(np.uint8)


def bleed(rgba8, passes=6):
    """Spread edge colour into fully transparent pixels (alpha stays 0)."""
    rgb = rgba8[..., :3].astype(F32)
    known = rgba8[..., 3] > 0
    if known.all() or not known.any():
        return rgba8
    filled = known.copy()
    for _ in range(passes):
        grow = ndimage.binary_dilation(filled) & ~filled
        if not grow.any():
            break
        w = ndimage.uniform_filter(filled.astype(F32), 3)
        s = np.dstack([ndimage.uniform_filter(rgb[..., i] * filled, 3) for i in range(3)])
        rgb[grow] = (s[grow] / np.maximum(w[grow], 1e-6)[:, None])
        filled |= grow
    if not filled.all():
        mean = rgb[filled].mean(0)
        rgb[~filled] = mean
    out = rgba8.copy()
    out[..., :3] = np.clip(rgb + 0.5, 0, 255).astype(np.uint8)
    return out


def trim_box(rgba8, margin=1):
    """Bounding box (x0, y0, x1, y1) of the visible pixels, with a small margin, or None."""
    ys, xs = np.nonzero(rgba8[..., 3] > 0)
    if not len(xs):
        return None
    h, w = rgba8.shape[:2]
    return (max(0, xs.min() - margin), max(0, ys.min() - margin), min(w, xs.max() + 1 + margin), min(h, ys.max() + 1 + margin))


def encode_webp(rgba8, quality=QUALITY):
    """WebP bytes of an RGBA (or RGB when fully opaque) picture."""
    opaque = bool((rgba8[..., 3] == 255).all())
    im = Image.fromarray(rgba8[..., :3] if opaque else rgba8, "RGB" if opaque else "RGBA")
    buf = io.BytesIO()
    im.save(buf, "WEBP", quality=quality, method=6, exact=True)
    return buf.getvalue()


def write_if_changed(path, data):
    """Write bytes unless the file already holds them; True when written."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def prepare(picture2x, origin, trim=True):
    """Downsample a 2x picture whose top-left lies at design point origin.

    Returns (rgba8, design_x, design_y, design_w, design_h) or None when empty.
    """
    small = downsample(picture2x)
    rgba8 = to_bytes(small)
    x0, y0 = 0, 0
    if trim:
        box = trim_box(rgba8)
        if box is None:
            return None
        x0, y0, x1, y1 = box
        rgba8 = rgba8[y0:y1, x0:x1]
    rgba8 = bleed(rgba8)
    h, w = rgba8.shape[:2]
    k = EXPORT_SCALE
    return rgba8, origin[0] + x0 / k, origin[1] + y0 / k, w / k, h / k
