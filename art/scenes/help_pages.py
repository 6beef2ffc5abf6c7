"""The three help pages of the pause popup, drawn as sepia ink sketches for the
parchment: looking around and tapping, opening the bag and taking an item, and
using the item on something in the room.  No words: hands, arrows and rings."""
import numpy as np

from painter import Layer, box, ellipse, over, polygon, spline, tint, tube

FOLDER = "help"
W, H = 540, 380
INK = "2e1c10"
WASH = "8a5a30"
MARK = "a0301c"


class Sketch:
    """Collects ink strokes, washes and red marks, then tints them into one picture."""

    def __init__(self, seed):
        self.L = Layer(0, 0, W, H, seed=seed)
        self.ink, self.wash, self.mark = [], [], []

    def line(self, pts, w=2.2):
        path = " ".join("%g,%g" % p for p in pts)
        n = len(pts)
        self.ink.append(tube(path, *([w * 0.6] + [w] * max(n - 2, 1) + [w * 0.6])))

    def outline(self, pts, w=2.2, closed=True):
        """Straight edges, each its own stroke, so corners stay sharp."""
        pts = list(pts) + ([pts[0]] if closed else [])
        for a, b in zip(pts, pts[1:]):
            self.line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), b], w)

    def ring(self, x, y, r, w=2.0, into=None):
        t = np.linspace(0, 2 * np.pi, 40)
        (into if into is not None else self.mark).append(
            tube(" ".join("%g,%g" % (x + r * np.cos(a), y + r * np.sin(a)) for a in t), w, w, w))

    def arrow(self, pts, w=3.0, head=14):
        self.line(pts, w)
        (x0, y0), (x1, y1) = pts[-2], pts[-1]
        a = np.arctan2(y1 - y0, x1 - x0)
        for s in (-1, 1):
            self.line([(x1, y1), (x1 - head * np.cos(a + s * 0.5), y1 - head * np.sin(a + s * 0.5))], w)

    def finger(self, x, y, s=1.0, turn=0.0):
        """A pointing hand whose fingertip is at (x, y)."""
        c, n = np.cos(turn), np.sin(turn)
        pts = [(0, 0), (9, 4), (10, 40), (30, 44), (46, 52), (50, 90), (30, 118), (-4, 118), (-22, 88), (-26, 58),
               (-14, 52), (-10, 66), (-8, 4)]
        placed = [(x + s * (px * c - py * n), y + s * (px * n + py * c)) for px, py in pts]
        self.wash.append(polygon(placed))
        self.outline(placed, 2.4)
        for k in (0, 1):
            ky = 50 + k * 10
            self.line([(x + s * (12 * c - ky * n), y + s * (12 * n + ky * c)),
                       (x + s * (40 * c - (ky + 4) * n), y + s * (40 * n + (ky + 4) * c))], 1.4)

    def taps(self, x, y):
        for r in (14, 26, 38):
            self.ring(x, y, r, 2.4 if r == 14 else 1.6)

    def picture(self):
        L = self.L
        pic = tint(L.mask(self.wash, 3) * 0.35, WASH)
        pic = over(pic, tint(L.mask(self.ink, 0.8) * 0.92, INK))
        return over(pic, tint(L.mask(self.mark, 0.8) * 0.85, MARK))


def room(s, x0, y0, x1, y1):
    """A small framed view of a cell: floor line, an arched door, a window slit, the bed."""
    s.outline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], 2.6)
    s.line([(x0, y1 - 40), (x1, y1 - 40)], 1.6)
    cx = (x0 + x1) / 2
    t = np.linspace(np.pi, 0, 14)
    arch = [(cx - 34, y1 - 40)] + [(cx + 34 * np.cos(a), y0 + 70 - 34 * np.sin(a)) for a in t] + [(cx + 34, y1 - 40)]
    s.line(arch, 2.2)
    s.wash.append(polygon(arch))
    s.outline([(x0 + 40, y0 + 40), (x0 + 54, y0 + 40), (x0 + 54, y0 + 90), (x0 + 40, y0 + 90)], 1.8)
    s.outline([(x1 - 120, y1 - 70), (x1 - 30, y1 - 70), (x1 - 30, y1 - 52), (x1 - 120, y1 - 52)], 1.8)
    for k in range(6):
        s.line([(x0 + 10 + k * 60, y1 - 30), (x0 + 40 + k * 60, y1 - 6)], 1.0)
    return cx, y0 + 110


def bag(s, x, y):
    pts = [(x - 40, y), (x - 46, y - 40), (x - 30, y - 70), (x - 16, y - 78), (x + 16, y - 78), (x + 30, y - 70),
           (x + 46, y - 40), (x + 40, y)]
    s.wash.append(polygon(pts))
    s.outline(pts, 2.6)
    s.line([(x - 20, y - 78), (x - 12, y - 92), (x + 12, y - 92), (x + 20, y - 78)], 2.2)
    s.line([(x - 30, y - 50), (x + 30, y - 50)], 1.4)


def key(s, x, y, scale=1.0):
    s.ring(x - 20 * scale, y, 14 * scale, 2.6, into=s.ink)
    s.line([(x - 6 * scale, y), (x + 40 * scale, y)], 3)
    for dx in (26, 36):
        s.line([(x + dx * scale, y), (x + dx * scale, y + 12 * scale)], 2.6)


def paint_screen(scene):
    s = Sketch("help/screen")
    cx, cy = room(s, 90, 30, 450, 260)
    s.taps(cx, cy)
    s.finger(cx + 4, cy + 6, 0.75, -0.35)
    # a finger sweeping the scene sideways shows that it pans
    s.arrow([(240, 318), (120, 318)])
    s.arrow([(300, 318), (420, 318)])
    s.finger(270, 300, 0.55, 0.0)
    scene.picture("help_screen", s.picture(), (0, 0), "help_screen_art", name="rysunek", trim=False)


def paint_stock_1(scene):
    s = Sketch("help/stock 1")
    bag(s, 430, 340)
    s.taps(430, 290)
    s.finger(436, 296, 0.6, -0.3)
    for k, y in enumerate((70, 150, 230)):
        s.ring(300, y, 30, 2.2, into=s.ink)
    key(s, 300, 150, 0.6)
    s.ring(300, 150, 42, 2.6)
    s.arrow([(390, 260), (360, 200), (340, 170)], 2.6)
    s.finger(306, 160, 0.7, -0.45)
    s.line([(300, 260), (300, 290)], 1.4)
    scene.picture("help_stock_1", s.picture(), (0, 0), "help_stock_1_art", name="rysunek", trim=False)


def paint_stock_2(scene):
    s = Sketch("help/stock 2")
    s.ring(110, 190, 44, 2.6)
    key(s, 110, 190, 0.8)
    s.finger(118, 200, 0.65, -0.3)
    t = np.linspace(np.pi * 1.05, np.pi * 1.95, 9)
    s.arrow([(270 + 110 * np.cos(a), 210 + 110 * np.sin(a)) for a in t], 2.6)
    # a lock plate with its keyhole, answering the tap
    plate = [(380, 110), (470, 110), (480, 130), (480, 270), (470, 290), (380, 290), (370, 270), (370, 130)]
    s.wash.append(polygon(plate))
    s.outline(plate, 2.6)
    s.ring(425, 175, 14, 2.4, into=s.ink)
    s.outline([(418, 186), (432, 186), (438, 230), (412, 230)], 2.2)
    s.taps(425, 200)
    scene.picture("help_stock_2", s.picture(), (0, 0), "help_stock_2_art", name="rysunek", trim=False)


def paint(scene):
    paint_screen(scene)
    paint_stock_1(scene)
    paint_stock_2(scene)
