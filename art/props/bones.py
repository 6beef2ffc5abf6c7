"""Bones: long bones, skull, ribcage, hands and feet."""
import numpy as np

from painter import colour, curve, ellipse, mirrored, rounded, smoothstep, spline, tube

BONE = "dccfae"


def _turn(amount, width):
    """A warp that swings the middle of a symmetric shape sideways: a head turned a little."""
    def warp(p):
        bulge = np.clip(1 - (p[:, 0] / width) ** 2, 0, 1) * smoothstep(-110, -20, p[:, 1])
        return np.c_[p[:, 0] + amount * bulge, p[:, 1]]
    return warp


def bone(layer, a, b, w, bow=2, col=BONE, **kw):
    """A long bone from a to b, w thick, with knobbly ends."""
    a, b = np.asarray(a, float), np.asarray(b, float)
    d = (b - a) / (np.hypot(*(b - a)) + 1e-9)
    n = np.array([-d[1], d[0]])
    shapes = [tube(curve([a, (a + b) / 2 + n * bow, b]), w * 1.7, w, w * 0.85, w * 0.85, w, w * 1.7)]
    shapes += [ellipse(*(e + n * s * w * 0.42), w * 0.66) for e in (a, b) for s in (1, -1)]
    style = dict(evenodd=False, shadow=3, ink=0.8 if w > 3 else 0.5)
    style.update(kw)
    layer.part(shapes, col, **style)


def _teeth(layer, row_y, spread, count, skip, size, ink, curve_k):
    u = layer.uniform
    for i in range(-count // 2, count - count // 2):
        x = spread * np.sin((i + 0.5) * 0.25)
        y = row_y - x * x * curve_k
        if i == skip:
            continue
        w = 1 - abs(x) / 85
        crown = rounded(rounded(np.array([(-2.6, -7), (2.6, -7), (4.9, 0), (4.4, 7 + u(-1, 1)), (-4.4, 7), (-4.9, 0)])))
        layer.part(crown * (w * size, size) + (x, y), colour("f0e6c8") * u(0.82, 1), ink=ink * 0.6, shadow=1, height=0.7)


def skull(layer, turn=12, gape=4, ink=1.0, jaw=True, cracks=True, eye_socket_gem=False):
    """A skull 140 wide and 200 tall around (0, 0), facing the viewer and turned a little."""
    u = layer.uniform
    with layer.at(warp=_turn(turn, 70)):
        if jaw:
            layer.part(mirrored("0,30 44,30 43,70 26,90 0,92"), "1a1210", ink=0, shadow=0)
            with layer.at(0, gape):
                layer.part(mirrored("0,81 18,79 31,73 39,58 42,30 53,28 51,56 49,78 35,93 21,106 10,109 0,108"), BONE,
                           bevel=11, ink=ink, mottle=0.1)
                layer.bump(ellipse(0, 103, 16, 6), 5, 4)
                layer.paint(ellipse(0, 88, 34, 6), "7a5f3c", 0.5, 3)
                _teeth(layer, 80, 31, 10, 2, 1.0, ink, 0.008)
        layer.part(mirrored("0,-98 35,-92 61,-71 71,-40 68,-12 62,6 67,22 62,37 48,43 39,50 35,60 20,63 0,64"), BONE,
                   bevel=52, height=0.85, ink=ink * 1.2, mottle=0.08, rough=0.45, shadow=4)
        for f in (1, -1):
            with layer.at(flip=f):
                layer.bump(ellipse(62, -20, 9, 24), -9, 5, 0.3)
                layer.bump(tube("6,-13 24,-22 44,-21 58,-8", 8, 12, 10, 7), 7, 3.5)
                layer.bump(tube("60,0 58,26 36,35", 6, 15, 6), 8, 3)
                layer.bump(ellipse(31, 45, 10, 8), -8, 4, 0.4)
                layer.bump(ellipse(26, -55, 20, 18), 5, 10)
                layer.paint(ellipse(33, 8, 28, 26), "7d6240", 0.55, 5)
                socket = spline("10,2 14,-8 32,-13 50,-11 55,2 51,20 38,25 21,17")
                layer.bump(socket, -13, 2.6)
                layer.paint(socket, "3a281c", 0.95, 1)
                layer.paint((socket - (31, 3)) * 0.86 + (31, 1), "07060a", 0.95, 1.5, 1)
                layer.paint(tube("20,14 32,20 46,15", 1, 5, 1), "3c2c22", 0.7, 1.5, 0.5)
                layer.line("10,6 14,-8 32,-14 50,-12 56,4", 2.2)
                layer.line("52,22 46,32 44,43", 0.9, 0.6)
                layer.line("54,-16 55,-42 44,-68", 0.9, 0.45)
                for x in (5, 13, 21, 28):
                    layer.bump(ellipse(x, 57, 2.3, 8), 2, 1.3)
        nose = mirrored("0,15 4,18 8,30 12,41 8,48 3,47 0,43!")
        layer.bump(ellipse(0, 14, 7, 16), 7, 3)
        layer.bump(ellipse(0, 37, 15, 15), 4, 3)
        layer.bump(nose, -7, 1.5)
        layer.paint(nose, "0d0808", 1, 0.5, 0.8)
        _teeth(layer, 66, 37, 10, -3, 1.0, ink, 0.007)
        if cracks:
            for c in ("22,-95! 18,-80! 25,-71! 19,-60! 23,-50! 16,-38!", "25,-71! 35,-67! 39,-58!",
                      "-62,-62! -52,-66! -50,-73! -41,-73! -37,-81! -27,-81! -22,-88! -10,-87!",
                      "-30,-15! -33,-25! -28,-33!"):
                c = spline(c, False, 4)
                c = c + u(-0.9, 0.9, c.shape)
                layer.line(c, 1, 0.8)
                layer.bump(tube(c, 1, 2, 1), -1.5, 0.8)
                layer.paint(tube(c, 2, 6, 2), "7d6240", 0.3, 2)


def ribcage(layer, spine=True):
    """Spine, ribs, collarbones and pelvis around (0, 0); about 100 wide, 150 tall."""
    layer.part(mirrored("0,0 26,6 40,40 43,80 26,84 0,62"), "17141a", ink=0, shadow=6)
    if spine:
        for i in range(15):
            vert = rounded(np.array([(-7, 0), (7, 0), (9, 4), (6, 7), (-6, 7), (-9, 4)]))
            layer.part(vert + (np.sin(i * 0.3) * 3, -20 + i * 9), colour(BONE) * (0.55 if 2 < i < 9 else 0.95), ink=0.7,
                       shadow=1.5)
    for i in range(7, -1, -1):
        w = (20, 30, 37, 42, 45, 46, 45, 42)[i]
        y = 5 + i * 9.3
        for f in (1, -1):
            path = curve([(f * (w - 8), y - 7), (f * w, y + 1), (f * w * 0.72, y + 11 + i * 0.7),
                          (f * (3 + max(0, i - 4) * 7), y + 3 - i * 0.5 + max(0, i - 4) * 2)])
            layer.part(tube(path, 3, 5.6, 5.6, 3.4), BONE, ink=0.7, shadow=2)
    layer.part(mirrored("0,1 8,3 5,15 5.5,40 3,52 0,60"), BONE, ink=0.8, shadow=2)
    for f in (1, -1):
        with layer.at(flip=f):
            bone(layer, (6, 2), (47, -1), 4.5, -3)
            layer.part([spline("3,122 14,114 26,102 40,104 42,118 30,134 26,148 12,152 1,144 12,136"),
                        ellipse(18, 143, 4.5, 4)], BONE, bevel=6, shadow=3)
            layer.bump(ellipse(28, 116, 8, 8), -6, 3, 0.3)


def hand(layer, x, y, angle, scale=1.0, curl=1.0, spread=1.0):
    """A skeletal hand at the wrist (x, y) pointing along angle (degrees): palm bones, then three
    phalanges a finger (two for the thumb), each joint bending by curl."""
    with layer.at(x, y, scale, angle):
        layer.part(ellipse(0, 3, 8, 6), BONE, shadow=1, ink=0.6)
        for i in range(5):
            a = ((i - 2) * 0.2 - (0.55 if i == 0 else 0)) * spread
            p = np.array([(i - 2) * 2.2, 6.0])
            lengths = (10, 8, 6) if i == 0 else (15, 10, 7) if i in (2, 3) else (13, 9, 6)
            for j, l in enumerate(lengths):
                q = p + l * np.array([np.sin(a), np.cos(a)])
                bone(layer, p, q, 2.8 - j * 0.4, 0, shadow=1.5)
                p = q
                a += 0.33 * curl
        for i in range(4):
            layer.part(ellipse(-4 + i * 2.6, 0.5, 2.2, 1.8), BONE, shadow=0, ink=0.5)


def foot(layer, x, y, flip=1):
    with layer.at(x, y, flip=flip):
        layer.part(ellipse(-4, 11, 7, 6), BONE, shadow=1)
        for i in range(4):
            a = np.array([7, 5 + i * 1.6])
            b = np.array([25 - i * 1.5, 10 + i * 3.6])
            bone(layer, a, b, 2.9, -1)
            bone(layer, b + (1, 0), b + (10 - i, 3), 2.6, 0)
        layer.part(ellipse(3, 6, 8, 6, 0.5), BONE, shadow=1)
