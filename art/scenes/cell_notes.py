"""The cell's two notes, as the notepad shows them: sepia ink on the page, no words.

The scratchings: the wall's row of wheels copied out, big, middling, middling,
big, small, with the prisoner's moon, crow and open door beside them.
The letter from under the bed: a bony hand held out to the crow, the crow
letting go of a toothed rack, the rack turning the screws of a box."""
import numpy as np

from help_pages import Sketch
from painter import polygon
from props.gears import gear_outline

FOLDER = "cell"
# Notes are loaded by file name from the notes folder, at design size.
NOTES = "notes/%s.webp"


def wheel(s, x, y, teeth, r):
    """A gear drawn freehand: its toothed rim, a hub ring and a wash inside."""
    rim = gear_outline(teeth, r) + np.array([x, y])
    s.wash.append(polygon(rim))
    s.outline([tuple(p) for p in rim[::2]], 2.0)
    s.ring(x, y, r * 0.22, 1.8, into=s.ink)


def moon(s, x, y, r):
    t = np.linspace(0.3 * np.pi, 1.7 * np.pi, 24)
    outer = [(x + r * np.cos(a), y + r * np.sin(a)) for a in t]
    inner = [(x + r * 0.35 + r * 0.75 * np.cos(a), y + r * 0.75 * np.sin(a)) for a in t[::-1]]
    s.wash.append(polygon(outer + inner))
    s.line(outer, 2.2)
    s.line(inner, 1.6)


def crow(s, x, y, k=1.0, carrying=False):
    body = [(x - 40 * k, y), (x - 18 * k, y - 26 * k), (x + 10 * k, y - 30 * k), (x + 26 * k, y - 44 * k),
            (x + 40 * k, y - 40 * k), (x + 52 * k, y - 36 * k), (x + 40 * k, y - 30 * k), (x + 34 * k, y - 10 * k),
            (x + 10 * k, y + 8 * k), (x - 56 * k, y + 14 * k)]
    s.wash.append(polygon(body))
    s.outline(body, 2.2)
    s.ring(x + 36 * k, y - 38 * k, 2.2 * k, 1.4, into=s.ink)
    for dx in (-4, 8):
        s.line([(x + dx * k, y + 8 * k), (x + (dx - 4) * k, y + 26 * k), (x + (dx + 4) * k, y + 30 * k)], 1.6)
    if carrying:
        rack(s, x + 58 * k, y - 36 * k, 0.5 * k)


def rack(s, x, y, k=1.0):
    s.outline([(x, y), (x + 90 * k, y), (x + 90 * k, y + 14 * k), (x, y + 14 * k)], 2.0)
    for i in range(7):
        tx = x + (8 + i * 12) * k
        s.line([(tx, y), (tx + 4 * k, y - 9 * k), (tx + 8 * k, y)], 1.6)


def door(s, x, y):
    t = np.linspace(np.pi, 0, 14)
    arch = [(x - 30, y + 60)] + [(x + 30 * np.cos(a), y + 30 * np.sin(-a) + 10) for a in t] + [(x + 30, y + 60)]
    s.line(arch, 2.2)
    s.line([(x + 30, y + 60), (x + 58, y + 50), (x + 58, y - 6), (x + 30, y - 12)], 1.8)


def hand(s, x, y):
    """Finger bones held out flat, each a short stroke with a knuckle."""
    s.line([(x - 40, y + 10), (x, y + 4)], 3.0)
    for i, dy in enumerate((-10, -3, 4, 11)):
        s.line([(x, y + dy * 0.6), (x + 22, y + dy), (x + 40 - i * 3, y + dy * 1.1)], 1.8)
        s.ring(x + 22, y + dy, 2.2, 1.2, into=s.ink)
    s.line([(x - 4, y + 12), (x + 12, y + 24), (x + 26, y + 26)], 1.8)


def box(s, x, y):
    s.outline([(x, y), (x + 130, y), (x + 130, y + 90), (x, y + 90)], 2.4)
    for cx, cy in ((x + 12, y + 12), (x + 118, y + 12), (x + 118, y + 78), (x + 12, y + 78)):
        s.ring(cx, cy, 6, 1.6, into=s.ink)
        s.line([(cx - 4, cy - 4), (cx + 4, cy + 4)], 1.2)
    wheel(s, x + 52, y + 46, 10, 24)
    wheel(s, x + 90, y + 40, 6, 14)


def paint_scratchings(scene):
    s = Sketch("cell/note scratchings")
    row = [(110, 10, 52), (200, 6, 31), (262, 6, 31), (352, 10, 52), (430, 5, 26)]
    for x, teeth, r in row:
        wheel(s, x, 250, teeth, r)
    moon(s, 110, 90, 34)
    crow(s, 270, 120, 0.9)
    door(s, 430, 70)
    for i in range(4):
        s.line([(40 + i * 9, 340), (42 + i * 9, 368)], 1.6)
    s.line([(34, 362), (76, 346)], 1.6)
    # the prisoner underlined the row in rust
    s.mark.append(polygon([(70, 318), (470, 312), (470, 318), (70, 324)]))
    scene.picture("s01_zapiski", s.picture(), (0, 0), "s01_zapiski_art", name="rysunek", trim=False)


def paint_letter(scene):
    s = Sketch("cell/note letter")
    hand(s, 80, 110)
    s.arrow([(140, 110), (200, 110)], 2.4)
    crow(s, 270, 130, 0.9, carrying=True)
    s.arrow([(300, 170), (300, 220), (250, 250)], 2.4)
    rack(s, 120, 270, 0.8)
    s.arrow([(210, 280), (290, 280)], 2.4)
    box(s, 320, 230)
    s.mark.append(polygon([(452, 232), (470, 214), (476, 220), (458, 238)]))
    scene.picture("s01_list", s.picture(), (0, 0), "s01_list_art", name="rysunek", trim=False)


def paint(scene):
    scene._path = lambda file: NOTES % file
    paint_scratchings(scene)
    paint_letter(scene)
