"""The pictures shown while the traveller walks from one place to the next.

Each is a passage seen from its mouth: arches receding toward a light at the far end, whose
colour is that of the place ahead.  They are loaded by file name and centred on black, so
they stay at design size (W x H) and fade into black at their edges.

    cutscene/s01_a.png   cell, door A -> chapel: a stair going up, cold light above
    cutscene/s02_a.png   chapel, door A -> cell: the stair down toward the cell's torch
    cutscene/s02_b.png   chapel, door B -> cage hall: a low passage, chains, the well's green
    cutscene/s03_a.png   cage hall, door A -> chapel: back toward the moonlit nave
    cutscene/s02_c.png   chapel, door C -> the end: a long stair up into the dawn
"""
import io

import numpy as np
from PIL import Image

from painter import Layer, Light, box, colour, ellipse, flame, glow, over, rows, shade, smoothstep, tint, tube
from painter.export import to_bytes
from painter.layer import SCALE
from props import chain, stone, stone_colour, torch_head, wall
from props.arches import opening

FOLDER = "cage"  # the places movie, which holds nothing, lands beside the cage hall's
W, H = 880, 560
DUSK = (0.01, 0.012, 0.018)

# name: (light at the far end, its power, stair: +1 up, -1 down, 0 level, vanishing x, stone, torch side, chains)
PASSAGES = {
    "s01_a": ("9cc0f0", 3.0, 1, 470, "7a7a84", -1, False),
    "s02_a": ("ffa050", 3.4, -1, 420, "7c7466", 1, False),
    "s02_b": ("70e0c0", 2.8, 0, 460, "7a7462", -1, True),
    "s03_a": ("a8c4f4", 3.0, 1, 410, "7a7a84", 1, True),
    "s02_c": ("ffd8a0", 6.0, 1, 440, "8a8070", 0, False),
}


def passage(name):
    col, power, stair, vx, stone_col, torch_side, chains = PASSAGES[name]
    L = Layer(0, 0, W, H, seed="cutscene/" + name)
    vy = 280 - stair * 40  # where the passage vanishes
    L.part(box(0, 0, W, H), "0a0908", bevel=1, ink=0, shadow=0)
    ks = np.geomspace(0.16, 1.25, 7)
    far = ks[0]
    with L.at(vx, vy, far):  # the light at the end
        L.part(opening(0, -40, 80, 70, 190), col, bevel=2, ink=0, shadow=0, unlit=1, z=-200)
    for i, k in enumerate(ks):
        L.seed("cutscene/%s ring %d" % (name, i))
        x = vx + (W / 2 - vx) * (k - far) / (ks[-1] - far)
        y = vy + (H / 2 + stair * 30 - vy) * (k - far) / (ks[-1] - far)
        dim = 0.3 + 0.7 * (1 - (k - far) / (ks[-1] - far)) ** 0.8
        with L.at(x, y, k):
            L.part([box(-420, -340, 420, 300), opening(0, -60, 150, 120, 200)], "2a2622", bevel=2, ink=1.3, shadow=8,
                   z=(k - 1) * 100)
            face = L.mask([box(-420, -340, 420, 300), opening(0, -60, 192, 160, 200)])
            before = L.buf.copy()
            L.z = (k - 1) * 100
            wall(L, -420, 420, -340, 300, dim=dim * 0.9, base=stone_col, size=0.9)
            L.z = 0
            L.buf = before * (1 - face[None]) + L.buf * face[None]
            for j in range(9):  # the voussoirs, each its own stone
                a0, a1 = np.pi * j / 9, np.pi * (j + 0.94) / 9
                q = [(-150 * np.cos(a0), -60 - 120 * np.sin(a0)), (-150 * np.cos(a1), -60 - 120 * np.sin(a1)),
                     (-190 * np.cos(a1), -60 - 156 * np.sin(a1)), (-190 * np.cos(a0), -60 - 156 * np.sin(a0))]
                stone(L, q, bevel=6, col=stone_colour(L, stone_col, dim * 1.1), z=(k - 1) * 100 + 4, shadow=4)
            for s in range(3):  # the floor, or the steps, up to the next arch
                top = 200 - s * 22 * stair if stair else 200
                L.part(box(-150, top - (8 if stair else 0), 150, top + 14), colour(stone_col) * dim * (0.8 + 0.1 * s),
                       bevel=4, normal=(0, -0.8, 0.6), ink=1, shadow=3, z=(k - 1) * 100 + 2)
            if chains and i % 2:
                chain(L, "-130,-150 -126,-40 -132,60", 1.4, z=(k - 1) * 100 + 8)
                chain(L, "128,-140 132,-60 126,40", 1.4, z=(k - 1) * 100 + 8)
    if torch_side:
        torch_head(L, W / 2 + torch_side * 250, 236, z=40)
    lights = [Light(vx, vy - 20, -40, col, power, 520), Light(W / 2, H / 2, 200, "8aa0c0", 0.4, 700)]
    if torch_side:
        tx = W / 2 + torch_side * 250
        lights.append(Light(tx, 200, 80, "ffb466", 3.0, 260))
    pic = shade(L, lights, DUSK)
    Y = rows(L)
    X = (np.arange(L.W, dtype=np.float32)[None, :] / SCALE)
    # the passage's own light: a haze from the far end
    haze = glow(L, vx, vy, 260) * 0.45 * (1.8 if power > 5 else 1.0)  # the dawn floods the last stair
    pic = over(pic, tint(np.clip(haze, 0, 1) * 0.6, col))
    if torch_side:
        tx = W / 2 + torch_side * 250
        pic = over(pic, flame(L, tx, 230, 18, 70, phase=len(name)))
        pic = over(pic, tint(np.clip(glow(L, tx, 200, 120) * 0.35, 0, 1), "ffa050"))
    # fade to black at the edges, so the picture sits in the cutscene's black
    edge = smoothstep(0, 90, X) * smoothstep(W, W - 90, X) * smoothstep(0, 70, Y) * smoothstep(H, H - 70, Y)
    pic[..., :3] *= edge[..., None]
    pic[..., 3] = 1
    return pic


def paint(scene):
    for name in PASSAGES:
        pic = passage(name)
        small = np.asarray(Image.fromarray(to_bytes(pic), "RGBA").convert("RGB").resize((W, H), Image.LANCZOS))
        buf = io.BytesIO()
        Image.fromarray(small, "RGB").save(buf, "PNG", optimize=True)
        scene.files["cutscene/%s.png" % name] = buf.getvalue()
