"""A prisoner's scratchings on the cell wall, seen close: days counted in fives,
a little bird and a sun, and a row of wheels drawn by someone who watched the
mechanism turn: big, middling, middling, big, small."""
import numpy as np

from painter import AMBIENT, Light, ellipse, shade, tube
from props.gears import gear_outline

from _zoom import big_stones, canvas, vignette

FOLDER = "cell"
LIGHTS = [Light(1250, 80, 140, "ffb466", 3.4, 520), Light(-200, 300, 200, "9ccaf4", 1.4, 700)]
SCRATCH = "d8d4c4"


def scratch(L, path, width=2.6, alpha=0.75):
    """A line cut into stone: a dent, pale dust in the groove and a dark lip."""
    L.dent(tube(path, width * 0.6, width * 2.2, width * 1.8, width * 0.5), 3.0, 1.0, 0.35)
    L.paint(tube(path, width * 0.4, width * 1.3, width * 1.1, width * 0.3), SCRATCH, min(1.0, alpha * 1.25), 0.4, 0.3)


def paint(scene):
    L = canvas("cell z2/wall")
    big_stones(L, course=(150, 210), length=(260, 420), dim=0.8)
    u = L.uniform
    # tallies: groups of four strokes struck through
    L.seed("cell z2/tallies")
    for g in range(14):
        x, y = 60 + (g % 7) * 80 + u(-6, 6), 120 + (g // 7) * 96 + u(-8, 8)
        for i in range(4):
            scratch(L, np.array([(x + i * 13 + u(-2, 2), y + u(-3, 3)), (x + i * 13 + u(-3, 3), y + 56)]), 3.4)
        scratch(L, np.array([(x - 8, y + 44), (x + 52, y + 10)]), 3.4)
    # the drawings: a bird, a sun, a figure looking out of a window
    L.seed("cell z2/drawings")
    scratch(L, np.array([(120, 380), (150, 352), (178, 372), (206, 346), (236, 368)]))
    with L.at(300, 380):
        scratch(L, ellipse(0, 0, 30, 28))
        for a in np.arange(0, 2 * np.pi, np.pi / 5):
            scratch(L, np.array([(44 * np.cos(a), 44 * np.sin(a)), (62 * np.cos(a), 62 * np.sin(a))]), 2.0)
    scratch(L, np.array([(150, 640), (150, 470), (260, 470), (260, 640)]), 2.4)
    scratch(L, np.array([(205, 470), (205, 640)]), 2.0)
    scratch(L, np.array([(150, 555), (260, 555)]), 2.0)
    # the row of wheels: the one clue to the mechanism, cut deeper than the rest
    L.seed("cell z2/wheels")
    x = 430
    for teeth, r in ((20, 74), (12, 44), (12, 44), (20, 74), (10, 37)):
        x += r
        with L.at(x, 520 + (10 if r < 60 else 0)):
            ring = gear_outline(teeth, r * 0.86)
            scratch(L, np.vstack([ring, ring[:1]]), 2.8, 0.85)
            scratch(L, ellipse(0, 0, r * 0.16), 2.2, 0.8)
        x += r + 6
    scratch(L, np.array([(470, 650), (990, 650)]), 2.2, 0.6)
    scratch(L, np.array([(975, 638), (992, 650), (975, 662)]), 2.2, 0.6)
    # a crack with moss in it, and a nail the prisoner scratched with, still stuck in the mortar
    L.seed("cell z2/crack")
    crack = np.array([(780, -10), (768, 60), (790, 130), (772, 210), (786, 300)])
    L.dent(tube(crack, 2, 8, 6, 2), 6, 1.2, 0.6)
    L.line(crack, 1.6, 0.9)
    L.paint(tube(crack, 4, 16, 12, 2), "4c5e34", 0.6, 6)
    L.part(tube("900,250 932,240 972,236", 7, 6, 2), "4a4442", metal=0.7, rough=0.6, shadow=4)
    L.part(ellipse(898, 250, 8, 9), "4a4442", metal=0.7, shadow=3)
    vignette(L, 540, 420, 560, 0.14)
    scene.picture("z2_wall", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cell_z2_back", name="sciana", trim=False)
