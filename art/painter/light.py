"""Per-pixel light.

Light rakes across the relief: a warm torch, cold moonlight and a dim blue
ambient.  Smooth shading is mixed with two soft steps, as a gouache painter
would lay light and half-light, and the steps are jittered by brush dabs.
Hatching appears only where the light is low.
"""
from dataclasses import dataclass

import numpy as np

from .layer import (ALPHA, CROSS, DEPTH, HATCH, INK, METAL, OCCLUSION, RGB, SCALE, UNLIT, Layer, colour,
                    smoothstep)
from .noise import F32

TORCH = "ffb466"
MOON = "9ccaf4"
AMBIENT = (0.03, 0.045, 0.075)


@dataclass
class Light:
    """A point light at (x, y) in design pixels and z toward the viewer.

    power falls off as 1 / (1 + (d / radius)^2)^1.5.  mask, a function of the layer
    being lit (returning a coverage array the size of its buffer) or None, limits the
    light to a shaft or a pool.
    """

    x: float
    y: float
    z: float
    col: str = TORCH
    power: float = 3.0
    radius: float = 200.0
    mask: object = None


def torch(x, y, z=120, power=5.0, radius=160, mask=None):
    return Light(x, y, z, TORCH, power, radius, mask)


def moon(x, y, z=330, power=3.4, radius=1100, mask=None):
    return Light(x, y, z, MOON, power, radius, mask)


def _luma(c):
    return np.array([0.3, 0.55, 0.15], F32) @ c


def shade(layer: Layer, lights, ambient=AMBIENT, hatch=0.5, hatch_gain=1.0, period=3.8, even_about=None):
    """Light the layer; returns straight (not premultiplied) RGBA at the buffer size.

    even_about=(x, y): light symmetrically about that centre, for pictures that turn
    (a gear): the highlight then does not turn with the picture.
    """
    out = np.zeros((layer.H, layer.W, 4), F32)
    idx = np.nonzero(layer.buf[ALPHA] > 0.002)
    if not len(idx[0]):
        return out
    b = layer.buf[:, idx[0], idx[1]]
    a = b[ALPHA].copy()
    b = b / a
    y = idx[0].astype(F32) / SCALE + layer.y
    x = idx[1].astype(F32) / SCALE + layer.x
    dab = layer.field("dab")[idx]
    mid = layer.field("mid")[idx]
    mid_flip = layer.field("mid", flip=True)[idx]
    big = layer.field("big")[idx]
    n = b[3:6]
    n = n / (np.sqrt((n * n).sum(0)) + 1e-6)
    light = colour(ambient)[:, None] * (0.75 - 0.35 * n[1])
    spec = 0
    for li in lights:
        m = 1.0 if li.mask is None else (li.mask(layer) if callable(li.mask) else li.mask)[idx]
        if even_about is not None:
            cx, cy = even_about
            dx, dy = x - cx, y - cy
            rho = np.sqrt(dx * dx + dy * dy) + 1e-3
            v = np.stack([dx / rho * 0.45, dy / rho * 0.45 - 0.25, np.ones_like(x)])
            dist = np.hypot(li.x - cx, li.y - cy)
            f = li.power / (1 + (dist / li.radius) ** 2) ** 1.5 * m
        else:
            v = np.stack([li.x - x, li.y - y, li.z - b[DEPTH]])
            dist = np.sqrt((v * v).sum(0))
            f = li.power / (1 + (dist / li.radius) ** 2) ** 1.5 * m
        v = v / (np.sqrt((v * v).sum(0)) + 1e-6)
        t = np.clip((n * v).sum(0) * 0.9 + 0.1 + dab * 0.022, 0, 1)
        t = t * 0.55 + 0.27 * smoothstep(0.2, 0.3, t) + 0.18 * smoothstep(0.62, 0.7, t)
        c = colour(li.col)[:, None] ** 2
        light = light + c * (t * f)
        v[2] += 1
        v = v / (np.sqrt((v * v).sum(0)) + 1e-6)
        q = np.clip((n * v).sum(0) + dab * 0.006, 0, 1)
        spec = spec + c * (f * (q**14 * 0.6 + smoothstep(0.965, 0.985, q) * 1.1))
    albedo = np.clip(b[RGB], 0, 1) ** 2
    metal = b[METAL]
    env = 1 + metal * (0.5 * np.sin(n[0] * 7 + n[1] * 4 + 1) - 0.35)
    occ = np.clip(b[OCCLUSION], 0, 1) ** 1.5
    c = (albedo * light * env + spec * metal * (albedo * 1.3 + 0.05)) * occ * (1 + dab * 0.06)
    c = np.sqrt(1 - np.exp(-np.maximum(c, 0) * 1.5))
    c += np.array([0.016, 0.03, 0.056], F32)[:, None] * (1 - _luma(c)) ** 3
    dark = hatch_gain * np.sqrt(_luma(light) * occ) + mid * 0.045 + dab * 0.035
    side = 1 - n[2]
    for ch, t0 in ((HATCH, 0.5), (CROSS, 0.24)):
        w = smoothstep(t0, t0 - 0.38, dark - side * 0.12) * smoothstep(
            -1.6, 0.4, mid_flip * 0.7 + big * 0.5 + dab * 0.3 + (0 if ch == HATCH else -0.5)
        )
        stripes = np.abs((b[ch] / SCALE / period + mid * 0.09) % 1 - 0.5) * 2
        c *= 1 - hatch * smoothstep(-0.14, 0.14, w * 0.55 - 0.14 - stripes)
    c += (b[RGB] - c) * b[UNLIT]
    c += (c * 0.16 + np.array([0.025, 0.015, 0.03], F32)[:, None] - c) * np.clip(b[INK], 0, 1) * 0.92
    grain = layer.field("grain")[idx] * 0.028 + layer.field("fine")[idx] * 0.012
    out[idx[0], idx[1], :3] = (c * (1 + grain)).T
    out[idx[0], idx[1], 3] = a
    return np.clip(out, 0, 1)
