"""Toothed gears.

Tooth counts and pitch radii keep one module, so any two gears mesh: the
distance between centres is the sum of their pitch radii.  Tooth 0 points
along angle 0 (to the right); the picture's rotation turns it from there.
"""
import numpy as np

from painter import colour, ellipse, polar, rounded, tube

MODULE = 4.5  # pitch radius per tooth, in design pixels


def pitch_radius(teeth, module=MODULE):
    return teeth * module


def gear_outline(teeth, radius, depth=None):
    """Outline of a toothed rim of pitch radius `radius`: teeth with sloped flanks and rounded tips."""
    depth = depth or min(14.0, radius * 0.22)
    pitch = 2 * np.pi / teeth
    # fraction of the pitch at each profile point, with the radius there
    frac = np.array([-0.5, -0.30, -0.20, -0.13, 0.13, 0.20, 0.30, 0.5])
    rad = np.array([radius - depth * 0.55, radius - depth * 0.55, radius + depth * 0.12, radius + depth * 0.45,
                    radius + depth * 0.45, radius + depth * 0.12, radius - depth * 0.55, radius - depth * 0.55])
    pts = [polar(rad[:-1], (i + frac[:-1]) * pitch) for i in range(teeth)]
    return rounded(np.vstack(pts), 0.18)


def gear(layer, x, y, teeth, col="c8943c", spokes=5, style="arms", z=20, shadow=0):
    """A brass gear at (x, y): rim with teeth, cut-out web, hub and axle."""
    r = pitch_radius(teeth)
    u = layer.uniform
    k = dict(metal=0.85, rough=0.22, mottle=0.1, ink=1.3, z=z)
    rim = gear_outline(teeth, r)
    holes = []
    inner, outer = r * 0.3, r * 0.72 - 4
    for i in range(spokes):
        c = i * 2 * np.pi / spokes + np.pi / spokes
        w = np.pi / spokes
        if style == "holes":
            holes.append(ellipse(*polar(r * 0.52, c)[0], r * 0.17))
        elif style == "swirl":
            t = np.linspace(0, 1, 8)
            holes.append(rounded(np.vstack([
                polar(np.linspace(inner, outer, 8), c - w * 0.55 + t**2 * 0.5 - 0.1),
                polar(np.full(8, outer), c + 0.4 + np.linspace(-w * 0.65, w * 0.7, 8)),
                polar(np.linspace(outer, inner, 8), c + w * 0.5 + t[::-1] ** 2 * 0.6 - 0.1)])))
        else:
            t = np.linspace(-w * 0.62, w * 0.62, 10)
            holes.append(rounded(np.vstack([polar(np.full(10, inner + 6), t * 0.55 + c),
                                            polar(np.full(10, outer), t[::-1] + c)]), 0.25))
    with layer.at(x, y):
        layer.part([rim] + holes, col, bevel=4.5, shadow=shadow, **k)
        if teeth > 14:
            layer.part([ellipse(0, 0, r - r * 0.2 - 4), ellipse(0, 0, outer + 6)], colour(col) * 1.06, bevel=4, shadow=2,
                       **k)
        layer.part(ellipse(0, 0, r * 0.2 + 8), col, bevel=7, shadow=3, **k)
        layer.line(ellipse(0, 0, r * 0.13 + 8), 1.5)
        for _ in range(teeth * 2):
            p = u(-r, r, 2)
            layer.paint(tube(np.array([p, p + u(-22, 22, 2)]), 0.2, 1.1, 0.2), "f4e0a8", 0.4)
        layer.paint(ellipse(0, 0, 9), "140e08", 1, 1)
    layer.part(ellipse(x, y, 8), "9a9ca4", metal=1, shadow=2, z=z + 10)
    return r
