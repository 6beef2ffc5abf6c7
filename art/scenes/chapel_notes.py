"""The chapel's note, as the notepad shows it: the dais's carving copied in sepia ink, no words.

The angel with its wings held out as the star needs them, the two mirrors at its feet tilted to
throw the light on, the boss at the top, and the five lines of the star joining them; the heart
is marked in red, since the figure only closes with it in place."""
import numpy as np

from help_pages import Sketch
from painter import polygon

from chapel import BOSS, HEART, MIRRORS, SHOULDERS, STAR_CENTRE, WING_TIPS_SOLVED, star_lines

DEPENDS = ["chapel"]
FOLDER = "chapel"
NOTES = "notes/%s.webp"
SCALE = 0.72
CENTRE = (270, 196)


def at(p):
    """A point of the chapel, moved onto the page."""
    return (CENTRE[0] + (p[0] - STAR_CENTRE[0]) * SCALE, CENTRE[1] + (p[1] - STAR_CENTRE[1]) * SCALE)


def angel(s):
    hx, hy = at(((SHOULDERS[1][0] + SHOULDERS[2][0]) / 2, SHOULDERS[1][1] - 60))
    s.ring(hx, hy, 13, 2.0, into=s.ink)
    body = [at(p) for p in ((498, 214), (526, 214), (548, 430), (476, 430))]
    s.wash.append(polygon(body))
    s.outline(body, 2.0)
    for n in (1, 2):
        sx, sy = at(SHOULDERS[n])
        tx, ty = at(WING_TIPS_SOLVED[n])
        mid = ((sx + tx) / 2, min(sy, ty) - 16)
        s.line([(sx, sy), mid, (tx, ty)], 2.4)
        for k in range(1, 4):  # feathers hanging from the wing's edge
            fx, fy = sx + (tx - sx) * k / 4, sy + (ty - sy) * k / 4 - 10
            s.line([(fx, fy), (fx + (tx - sx) * 0.06, fy + 22)], 1.4)


def mirror(s, p, tilt):
    x, y = at(p)
    c, n = np.cos(tilt), np.sin(tilt)
    pts = [(x + dx * c - dy * n, y + dx * n + dy * c) for dx, dy in ((-16, -6), (16, -6), (16, 6), (-16, 6))]
    s.wash.append(polygon(pts))
    s.outline(pts, 2.0)
    s.line([(x, y + 6), (x, y + 22)], 2.0)


def paint_inscription(scene):
    s = Sketch("chapel/note inscription")
    for a, b in star_lines():
        s.line([at(a), at(b)], 1.8)
    angel(s)
    mirror(s, MIRRORS[1], -0.5)
    mirror(s, MIRRORS[2], 0.5)
    bx, by = at(BOSS)
    s.ring(bx, by, 10, 2.0, into=s.ink)
    s.ring(bx, by, 4, 1.4, into=s.ink)
    hx, hy = at(HEART)
    s.mark.append(polygon([(hx, hy + 9), (hx - 9, hy - 1), (hx - 5, hy - 7), (hx, hy - 3), (hx + 5, hy - 7), (hx + 9, hy - 1)]))
    scene.picture("s02_napis", s.picture(), (0, 0), "s02_napis_art", name="rysunek", trim=False)


def paint(scene):
    scene._path = lambda file: NOTES % file
    paint_inscription(scene)
