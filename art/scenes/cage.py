"""Screen 3: the cage hall.

A deep, tall hall under a timber gallery.  Six cages hang on chains from pulleys in the
beams, each with one thing shut in it; a small cage with a door stands on the floor; in the
middle the jailers' well, with four lamps set in its drum that light one by one as the right
cages come down, and water that rises to its brim at the last.  Boards are nailed over a
niche in the right pier, and a rope with a tied shard of mirror hangs from the gallery.

Layer groups, back to front:
  cage_far   the passage back to the chapel, beyond door A
  cage_room  walls, gallery, beams, pulleys, floor: whole, with nothing that moves
  cage_wall  the niche's heart (serce) and the three boards over it (deska_1 .. deska_3)
  cage_mid   the well and its water levels, lamps, the hanging cages (chain + cage, jointed),
             the small cage's two frames, the rope with the mirror, the glass on the floor
  cage_near  cage 3, which hangs nearer, on its own plane
  cage_air   additive light: the lamps, the well's glow, the brazier, moonlight, dust
  cage_front the dark foreground

A hanging cage is two pictures: its chain (klatka_N_lancuch), long enough to run up out of
sight while the cage is raised, and the cage (klatka_N), turning about its ring so that it
can swing.  The cage is drawn up; lowering moves both down by DROP.
"""
import numpy as np

from painter import (Layer, Light, box, colour, curve, drop_shadow, ellipse, flame, glow, mirrored, motes, over,
    polygon, rows, shade, smoothstep, spline, tint, tube)
from props import IRON, chain, floor, opening, pier, plank, ring, rivet, shard, stone, wall
from props.arches import arch
from props.cages import DOME, cage_back, cage_front, contents

FOLDER = "cage"
LEFT, RIGHT = -168, 1192
WIDTH, HEIGHT = RIGHT - LEFT, 768
FLOOR = 548  # where the back wall meets the floor
BEAM_Y = 62  # the gallery's beam the pulleys hang from
DROP = 170  # how far a cage comes down
STONE = "7a7462"  # a yellowed, damp stone
AMBIENT = (0.022, 0.032, 0.034)
DUSK = (0.006, 0.01, 0.012)
WATER = "2c6660"
WELL = (470, 604, 128, 36)  # centre of the rim, outer radii
WELL_IN = (96, 25)  # the opening's radii
LAMPS = [(398, 652), (446, 660), (494, 660), (542, 652)]  # the four lamps in the drum, lit 1 to 4
BRAZIER = (1000, 508)  # the fire's foot
MOON_AT = (300, 40)  # the grille high in the back wall
DOOR_A = (-84, 300, 82, 80, FLOOR)  # centre x, springing, half width, rise, sill
NICHE = (1092, 318)  # the heart's niche in the right pier
SMALL_CAGE = (150, 586)  # the small cage's ring; it stands on a block
ROPE = (590, 430)  # where the rope ends, with the mirror tied on
GLASS_1 = (770, 700)

# number: (x, ring y when up, scale, what hangs inside); cage 4 is the small one with a door
BAYS = (96, 470, 844)  # the centres of the arcade's bays
CAGES = {1: (36, 176, 0.95, "skull"), 2: (176, 120, 0.88, "bell"), 3: (316, 214, 1.3, "boot"),
         5: (674, 126, 0.9, "key"), 6: (806, 170, 0.98, "fish"), 7: (934, 134, 0.92, "hourglass")}


def lights(extra=()):
    """The hall: the brazier on the right, moonlight from the grille, the well's cold gleam."""
    bx, by = BRAZIER
    return [Light(bx, by - 60, 110, "ff9c50", 4.4, 300), Light(MOON_AT[0], MOON_AT[1], 380, "9ccaf4", 2.2, 900),
            Light(WELL[0], WELL[1] - 30, 90, "6cc8b8", 1.4, 260), Light(DOOR_A[0], 440, 60, "ff8a40", 0.8, 140),
            *extra]


def with_shadow(layer, picture, dx=-6, dy=8, soften=5, strength=0.7):
    return over(drop_shadow(layer.alpha().clip(0, 1), dx, dy, soften, strength), picture)


def windowed(L, m):
    """A glow's mask brought softly to nothing at its layer's edges, so no rim shows when added."""
    Y, X = np.ogrid[: L.H, : L.W]
    fx = np.minimum(X, L.W - 1 - X) / (0.2 * L.W)
    fy = np.minimum(Y, L.H - 1 - Y) / (0.2 * L.H)
    return m * smoothstep(0, 1, np.clip(fx, 0, 1)) * smoothstep(0, 1, np.clip(fy, 0, 1))


def cutout(scene, file, L, name, pic, symbol="cage_mid", pivot=None, **attrs):
    return scene.picture(file, pic, (L.x, L.y), symbol, name=name, pivot=pivot, **attrs)


# --- far -----------------------------------------------------------------------------------------------------
def paint_far(scene):
    x, top, w, h, sill = DOOR_A
    L = Layer(x - 120, top - h - 40, 240, sill - top + h + 80, z=-120, seed="cage/far")
    L.part(box(L.x, L.y, L.x + L.W / 2, L.y + L.H / 2), "2a1c14", bevel=1, ink=0, shadow=0)
    for k in (0.45, 0.62, 0.8):  # the passage, arch behind arch, warm from the chapel's stair
        with L.at(x, 440, k):
            L.part([box(-240, -340, 240, 260), opening(0, -140, 82, 80, 160)], "5c4634", bevel=3, ink=1, shadow=6,
                   z=(k - 1) * 100)
    for i in range(5):
        y = sill - 6 - i * 14
        L.part(box(x - 40 + i * 4, y - 12, x + 40 - i * 4, y), colour("4a3a2c") * (1 - i * 0.1), bevel=3,
               normal=(0, -0.7, 0.7), ink=0.8, shadow=2, z=i)
    pic = shade(L, [Light(x + 20, 470, 40, "ff8c3c", 2.6, 150)], DUSK)
    Y = rows(L)
    pic[..., :3] *= (0.35 + 0.65 * smoothstep(top - h, sill, Y))[..., None]
    scene.picture("far", pic, (L.x, L.y), "cage_far", name="far")


# --- the room ------------------------------------------------------------------------------------------------
def back_wall(p):
    """The back wall bows away a little toward the middle, which deepens the hall."""
    k = 1 - 0.06 * np.exp(-((p[:, 0] - 470) / 380) ** 2)
    return np.c_[470 + (p[:, 0] - 470) * k, 300 + (p[:, 1] - 300) * k]


def paint_room(scene):
    M = Layer(LEFT, 0, WIDTH, HEIGHT, seed="cage/room")
    M.part(box(LEFT, FLOOR - 10, RIGHT, HEIGHT), "23211c", bevel=1, ink=0, shadow=0)
    M.seed("cage/floor")
    floor(M, [FLOOR - 4, 566, 588, 616, 652, 700, 760, 830], 470, 250, x_range=(-1000, 1000), base=STONE)
    M.seed("cage/back wall")
    with M.at(warp=back_wall):
        wall(M, LEFT - 20, RIGHT + 20, -10, FLOOR, dim=0.78, base=STONE, size=1.05)
    # an arcade of three blind bays behind the cages: deep, darker recesses with arched heads
    for bx in BAYS:
        M.seed("cage/bay %d" % bx)
        M.darken(M.mask(opening(bx, 250, 150, 110, FLOOR + 6), 6), 0.5)
        M.darken(M.mask(opening(bx + 30, 260, 120, 90, FLOOR), 40), 0.3)
        ring(M, bx, 250, 150, 110, 30, 8, FLOOR, z=14, shadow=9)
        for f in (-1, 1):  # the bays' dressed stones, weathered to the wall's own yellowed grey
            x0, x1 = sorted((bx + f * 148, bx + f * 188))
            M.paint(box(x0, 250, x1, FLOOR), "6a6452", 0.45, 2)
        M.paint(tube(arch(bx, 250, 166, 128, 12), 36, 36), "6a6452", 0.45, 2)
        stone(M, [(bx - 150, FLOOR - 10), (bx + 150, FLOOR - 10), (bx + 156, FLOOR + 8), (bx - 156, FLOOR + 8)], z=15,
              shadow=6)
    # the gallery: a dark band of timber across the top, a walkway on brackets
    M.seed("cage/gallery")
    M.darken(M.mask(box(LEFT, -10, RIGHT, 150), 40) * smoothstep(160, 0, np.arange(M.H)[:, None] / 2.0), 0.55)
    M.part(box(LEFT - 10, -10, RIGHT + 10, BEAM_Y - 18), "3a2a1e", bevel=5, grain="h", ink=1.3, shadow=12, z=40)
    M.part(box(LEFT - 10, BEAM_Y - 20, RIGHT + 10, BEAM_Y + 6), "4e3826", bevel=8, grain="h", ink=1.4, shadow=10, z=44)
    for bx in range(-140, 1200, 150):  # the brackets under the beam
        M.seed("cage/bracket %d" % bx)
        M.part(tube(curve([(bx, BEAM_Y + 4), (bx + 4, BEAM_Y + 50), (bx + 10, BEAM_Y + 96)]), 16, 14, 12), "463222",
               grain="v", ink=1.2, shadow=7, z=42)
        M.part(tube(curve([(bx + 8, BEAM_Y + 86), (bx + 40, BEAM_Y + 30), (bx + 74, BEAM_Y + 4)]), 10, 9), "3e2c1e",
               grain="v", ink=1.1, shadow=6, z=43)
        rivet(M, bx + 2, BEAM_Y - 6, 3.5, z=46)
    for bx in range(-160, 1200, 40):  # the gallery's balusters above the beam
        M.part(box(bx, -10, bx + 12, BEAM_Y - 24), "2c2018", bevel=3, grain="v", ink=0.9, shadow=4, z=41)
    # pulleys in the beam over every hanging cage, and the ropes' cleats
    for n, (x, y, s, _) in CAGES.items():
        M.seed("cage/pulley %d" % n)
        M.part(box(x - 14, BEAM_Y - 4, x + 14, BEAM_Y + 22), IRON, bevel=3, metal=0.6, ink=1, shadow=5, z=50)
        M.part([ellipse(x, BEAM_Y + 26, 15), ellipse(x, BEAM_Y + 26, 4)], "5a4a3e", metal=0.7, ink=1, shadow=5, z=52)
    # the grille high in the back wall: moonlight comes in there
    gx, gy = MOON_AT
    M.seed("cage/grille")
    M.part(box(gx - 46, gy + 74, gx + 46, gy + 150), "8a8470", bevel=3, ink=1.2, rough=1.3, shadow=6, z=20)
    M.erase(M.mask(box(gx - 36, gy + 82, gx + 36, gy + 140)))
    M.part(box(gx - 36, gy + 82, gx + 36, gy + 140), "1c3050", unlit=1, ink=0, shadow=0, z=-10)
    M.paint(ellipse(gx + 16, gy + 100, 40, 30), "5c84b4", 0.8, 20)
    for dx in (-24, -8, 8, 24):
        M.part(tube(f"{gx + dx},{gy + 80} {gx + dx},{gy + 142}", 5, 5), "18181c", metal=0.3, shadow=2, z=22)
    # door A, an arch in the left wall, its jambs cut deep
    x, top, w, h, sill = DOOR_A
    M.seed("cage/door a")
    M.part(opening(x, top, w + 22, h + 14, sill), "4a4438", bevel=3, rough=1.5, ink=1.2)
    M.erase(M.mask(opening(x, top, w, h, sill + 4)))
    ring(M, x, top, w + 22, h + 14, 38, 7, sill, z=16)
    # two piers frame the hall: left of the cages, and the right one with the heart's niche
    M.seed("cage/piers")
    pier(M, 1092, 150, FLOOR + 14, half=52, z=24, dim=0.95)
    nx, ny = NICHE
    M.part(spline(f"{nx - 40},{ny + 54}! {nx - 40},{ny - 20} {nx},{ny - 62} {nx + 40},{ny - 20} {nx + 40},{ny + 54}!"),
           "17120e", bevel=8, normal=(0, 0.5, 1), ink=1.4, shadow=0, z=28)
    M.darken(M.mask(ellipse(nx, ny - 6, 36, 50), 14), 0.5)
    M.part(box(nx - 50, ny + 52, nx + 50, ny + 66), "8a8470", bevel=4, ink=1.2, shadow=7, z=32)
    for (ax, ay), (bx, by) in (((nx - 48, ny - 30), (nx - 40, ny - 26)), ((nx + 40, ny - 26), (nx + 48, ny - 30)),
                               ((nx - 48, ny + 30), (nx - 40, ny + 32)), ((nx + 40, ny + 32), (nx + 48, ny + 30))):
        M.dent(ellipse((ax + bx) / 2, (ay + by) / 2, 2.2), 1.5, 0.5, 0.6)  # nail holes of the boards
    # the brazier: an iron basket on three legs (its fire is drawn with the air)
    bx, by = BRAZIER
    M.seed("cage/brazier")
    for dx in (-30, 0, 30):
        M.part(tube(f"{bx + dx * 0.4},{by - 6} {bx + dx},{by + 50} {bx + dx * 1.2},{by + 84}", 5, 5, 6), IRON,
               metal=0.6, ink=1, shadow=6, z=60)
    M.part(spline(f"{bx - 46},{by - 30} {bx + 46},{by - 30}! {bx + 30},{by + 4} {bx},{by + 10} {bx - 30},{by + 4}"),
           "3a302a", metal=0.6, bevel=8, ink=1.2, shadow=8, z=62)
    M.part(ellipse(bx, by - 28, 44, 9), "ff8a38", bevel=4, unlit=0.9, ink=0.6, shadow=0, z=63)
    for dx in range(-40, 44, 14):
        M.part(tube(f"{bx + dx},{by - 32} {bx + dx * 0.7},{by + 6}", 3, 3), "2a2420", metal=0.6, ink=0.6, shadow=1, z=64)
    # the block the small cage stands on, the chains' cleats on the wall, a bench and straw
    sx, sy = SMALL_CAGE
    M.seed("cage/block")
    stone(M, [(sx - 66, sy + 88), (sx + 66, sy + 88), (sx + 72, sy + 132), (sx - 72, sy + 132)], bevel=10, shadow=10,
          z=70, col="8c8670")
    stone(M, [(sx - 70, sy + 82), (sx + 70, sy + 82), (sx + 66, sy + 94), (sx - 66, sy + 94)], bevel=4, shadow=4, z=72,
          normal=(0, -0.8, 0.6), col="948e78")
    M.seed("cage/cleats")
    for n, (x, y, s, _) in CAGES.items():
        cx = x + (36 if n != 3 else -40)
        M.part(box(cx - 4, 420, cx + 4, 470), IRON, bevel=2, metal=0.6, ink=0.9, shadow=4, z=26)
        M.part(tube(f"{x + 14},{BEAM_Y + 30} {cx},{430}", 1.6, 1.6), "6a5840", ink=0.4, shadow=2, z=25)
    M.seed("cage/straw")
    for _ in range(60):
        x0, y0 = M.uniform(-120, 1150), M.uniform(FLOOR + 10, 760)
        a = M.uniform(0, np.pi)
        M.part(tube(f"{x0},{y0} {x0 + 22 * np.cos(a)},{y0 + 5 * np.sin(a)}", 1.4, 1.2), "a88a4c", ink=0.3, shadow=1,
               z=80)
    M.seed("cage/stains")
    M.darken(M.mask(ellipse(WELL[0], WELL[1] + 50, 240, 60), 30), 0.25)
    # the hall falls into dark toward the gallery, the far corners and the near floor
    Y = rows(M)
    M.darken(smoothstep(300, 0, Y) * 0.35 + smoothstep(640, 780, Y) * 0.3, 1.0)
    M.darken(1 - glow(M, 560, 420, 760), 0.45)
    pic = shade(M, lights(), AMBIENT)
    X = np.arange(M.W, dtype=np.float32)[None, :] / 2 + M.x
    fall = np.exp(-((X - 600) / 700) ** 2 - ((Y - 470) / 440) ** 2)  # light pools in the middle of the hall
    fall = np.maximum(fall, np.exp(-((X - BRAZIER[0]) / 260) ** 2 - ((Y - BRAZIER[1]) / 300) ** 2))
    pic[..., :3] *= (0.32 + 0.68 * fall)[..., None]
    scene.picture("room", pic, (M.x, M.y), "cage_room", name="room", trim=False)


# --- the wall plane: the heart and the boards over it ----------------------------------------------------
def heart(L, x, y, s):
    """A heart of dark red stone veined with gold, about 60 s across."""
    with L.at(x, y, s):
        L.part(mirrored("0,-16 12,-28 28,-27 36,-12 31,8 0,36!"), "9a2a26", bevel=12, metal=0.3, rough=0.2, ink=1.2,
               shadow=5, unlit=0.12)
        L.line(curve([(-18, -14), (-6, 2), (6, -8), (14, 12)]), 1.3, 0.6)
        L.paint(ellipse(-14, -14, 6, 4), "ffc0a0", 0.55, 3)


def board(L, k, x, y, w, angle):
    """A rough plank nailed across, k 1..3."""
    c, s = np.cos(np.radians(angle)), np.sin(np.radians(angle))
    pts = np.array([(-w / 2, -10), (w / 2, -9), (w / 2 + 2, 10), (-w / 2 - 1, 9)])
    q = np.c_[x + pts[:, 0] * c - pts[:, 1] * s, y + pts[:, 0] * s + pts[:, 1] * c]
    plank(L, q, col=colour("6a5038") * (0.9 + 0.08 * k), chip=2)
    for f in (-1, 1):
        rivet(L, x + f * (w / 2 - 8) * c, y + f * (w / 2 - 8) * s, 2.6, z=12)


BOARDS = {1: (0, -30, 112, 8), 2: (0, 4, 110, -12), 3: (0, 36, 108, 5)}  # offsets from the niche, length, tilt


def paint_wall(scene):
    nx, ny = NICHE
    H = Layer(nx - 40, ny - 40, 80, 84, z=40, seed="cage/heart")
    heart(H, nx, ny + 4, 0.95)
    pic = over(shade(H, lights([Light(nx - 20, ny - 10, 60, "ff9c80", 1.0, 60)]), AMBIENT),
               tint(glow(H, nx, ny + 2, 16) * 0.35, "ff6040"))
    cutout(scene, "heart", H, "serce", pic, symbol="cage_wall")
    for k, (dx, dy, w, a) in BOARDS.items():
        B = Layer(nx - 70, ny + dy - 40, 140, 80, z=50 + k, seed="cage/board %d" % k)
        board(B, k, nx + dx, ny + dy, w, a)
        cutout(scene, "board_%d" % k, B, "deska_%d" % k, with_shadow(B, shade(B, lights(), AMBIENT), -3, 5, 3, 0.8),
               symbol="cage_wall")


# --- the well ------------------------------------------------------------------------------------------------
def well_opening(y_shift=0.0, shrink=1.0):
    x, y, _, _ = WELL
    return ellipse(x, y + y_shift, WELL_IN[0] * shrink, WELL_IN[1] * shrink)


def paint_well(scene):
    x, y, rx, ry = WELL
    L = Layer(x - rx - 20, y - ry - 30, 2 * rx + 40, 150, z=100, seed="cage/well")
    # the drum: a curved wall of stones, lit from the side by the brazier
    L.part(spline(f"{x - rx},{y}! {x + rx},{y}! {x + rx - 4},{y + 80} {x},{y + 96} {x - rx + 4},{y + 80}"), "3a362c",
           bevel=2, ink=1.2, shadow=8)
    for row, (y0, y1) in enumerate(((y + 6, y + 38), (y + 38, y + 70), (y + 70, y + 96))):
        L.seed("cage/well row %d" % row)
        t = -1 + L.uniform(0, 0.18)
        while t < 0.99:
            t1 = min(1.0, t + L.uniform(0.2, 0.3))
            corners = []
            for tt, yy in ((t, y0), (t1, y0), (t1, y1), (t, y1)):
                sag = ry * np.sqrt(max(0.0, 1 - tt * tt)) * (0.9 if yy == y0 else 0.75)
                corners.append((x + tt * rx * (0.99 - 0.03 * row), yy + sag * 0.6))
            stone(L, corners, bevel=5, col=colour(STONE) * L.uniform(0.75, 1.0), normal=(t * 0.9, 0, 1), z=2, shadow=2)
            t = t1
    # the lamps' niches in the drum, dark glass in iron frames
    for i, (lx, ly) in enumerate(LAMPS, 1):
        L.seed("cage/lamp niche %d" % i)
        L.part(spline(f"{lx - 11},{ly + 14}! {lx - 11},{ly - 6} {lx},{ly - 18} {lx + 11},{ly - 6} {lx + 11},{ly + 14}!"),
               "141210", bevel=3, ink=1, shadow=0, z=6)
        L.part(ellipse(lx, ly, 6.5, 9), "28302c", bevel=4, metal=0.6, rough=0.05, ink=0.8, shadow=0, z=7)
        L.part(tube(f"{lx - 7},{ly} {lx + 7},{ly}", 1.6, 1.6), IRON, metal=0.6, ink=0.4, shadow=1, z=8)
    # the rim: coping stones round the opening, the far inside wall dropping into the dark
    L.seed("cage/well rim")
    L.part([ellipse(x, y, rx, ry), ellipse(x, y, *WELL_IN)], "8a8470", bevel=9, ink=1.3, shadow=6, rough=1.2,
           normal=(0, -0.6, 0.8), z=10)
    for a in np.linspace(0, 2 * np.pi, 15, endpoint=False):
        L.line(np.array([(x + WELL_IN[0] * np.cos(a), y + WELL_IN[1] * np.sin(a)),
                         (x + rx * np.cos(a + 0.04), y + ry * np.sin(a + 0.04))]), 1.3, 0.7)
    L.part(well_opening(), "0c100e", bevel=2, ink=0.6, shadow=0, z=11)
    inner = L.mask(well_opening(), 0)
    L.darken(L.mask(well_opening(8, 0.94), 6) * inner, 0.7)
    # a windlass post with a crank, lit from the fire side
    L.part(tube(f"{x + rx - 14},{y + 6} {x + rx - 14},{y - 26}", 9, 8), "4e3826", grain="v", ink=1, shadow=5, z=20)
    L.part(tube(f"{x + rx - 14},{y - 24} {x + rx + 4},{y - 24} {x + rx + 4},{y - 12}", 4, 4, 4), IRON, metal=0.6, ink=1,
           shadow=3, z=22)
    pic = with_shadow(L, shade(L, lights(), AMBIENT), -4, 10, 8, 0.75)
    cutout(scene, "well", L, "studnia", pic)
    paint_water(scene)
    paint_lamps(scene)


def water_level(L, level, eye=False):
    """The water seen in the opening: deep and dark at 0, at the brim at 4."""
    x, y, _, _ = WELL
    depth = [30, 23, 16, 9, 1.5][level]
    shrink = [0.8, 0.85, 0.9, 0.95, 1.0][level]
    surface = L.mask(well_opening(depth, shrink * 0.99), 0.5) * L.mask(well_opening(0, 0.99), 0.5)
    L.part(well_opening(depth, shrink * 0.99), colour(WATER) * (0.25 + level * 0.2), bevel=2, metal=0.9, rough=0.03,
           ink=0, shadow=0, normal=(0, -0.5, 0.9), unlit=0.05 + level * 0.08)
    L.buf *= L.mask(well_opening(0, 0.99), 0.4)[None]
    for k in range(3 + level):  # rings on the water
        r = (0.25 + k * 0.19) * shrink
        L.paint(ellipse(x + 8, y + depth, WELL_IN[0] * r, WELL_IN[1] * r * 0.9), "9ae0d0", 0.12 + level * 0.03, 1.5)
    L.paint(ellipse(x - 30 * shrink, y + depth - 6 * shrink, 26 * shrink, 4), "d8fff0", 0.2 + level * 0.07, 3)
    if eye:
        ex, ey = x + 12, y + depth - 2
        L.part(ellipse(ex, ey, 11, 7), "e8e0cc", bevel=5, metal=0.2, rough=0.1, ink=1, shadow=2, z=4)
        L.part(ellipse(ex + 2, ey, 5, 5), "d89a30", bevel=3, ink=0.8, shadow=0, z=5, unlit=0.5)
        L.part(ellipse(ex + 2, ey, 2.2, 2.4), "100c08", bevel=2, ink=0, shadow=0, z=6)
        L.paint(ellipse(ex - 2, ey - 3, 2), "ffffff", 0.9, 0.5)
    return surface


def paint_water(scene):
    x, y, _, _ = WELL
    for level in range(5):
        for eye in ((False, True) if level == 4 else (False,)):
            W = Layer(x - WELL_IN[0] - 6, y - WELL_IN[1] - 6, 2 * WELL_IN[0] + 12, 2 * WELL_IN[1] + 40, z=105,
                      seed="cage/water %d" % level)
            water_level(W, level, eye)
            pic = shade(W, lights([Light(x - 60, y - 80, 120, "c0f0e8", 1.4, 200)]), AMBIENT)
            pic[..., :3] *= 0.45 + 0.14 * level  # deep water is dark
            cutout(scene, "water_%d%s" % (level, "_eye" if eye else ""), W, "woda_%d%s" % (level, "_oko" if eye else ""),
                   pic)
    # the ripple on the full well: a short loop of moving light on the surface
    frames = []
    R = Layer(x - WELL_IN[0], y - WELL_IN[1], 2 * WELL_IN[0], 2 * WELL_IN[1], seed="cage/ripple")
    inside = R.mask(well_opening(1.5, 0.96), 1)
    X, Y = np.meshgrid(np.arange(R.W) / 2.0 + R.x - x, np.arange(R.H) / 2.0 + R.y - y)
    d = np.hypot(X / WELL_IN[0], Y / WELL_IN[1])
    for k in range(6):
        m = np.clip(np.sin(d * 18 - k * np.pi / 3) * 0.5 + 0.5, 0, 1) ** 6 * inside * 0.4 * (1 - d * 0.6)
        frames.append(tint(np.clip(m, 0, 1), "a8fff0"))
    scene.sequence("water_ripple", frames, (R.x, R.y), "cage_air", name="woda_fala", blend="add")


def paint_lamps(scene):
    for i, (lx, ly) in enumerate(LAMPS, 1):
        L = Layer(lx - 12, ly - 14, 24, 28, z=110, seed="cage/lamp %d" % i)
        L.part(ellipse(lx, ly, 6.5, 9), "9af0c8", bevel=4, metal=0.2, ink=0.8, shadow=0, unlit=0.95)
        L.paint(ellipse(lx - 1, ly - 2, 3, 4.5), "f4fff0", 0.9, 1.2, 1)
        L.part(tube(f"{lx - 7},{ly} {lx + 7},{ly}", 1.6, 1.6), IRON, metal=0.6, ink=0.4, shadow=0, z=2)
        cutout(scene, "lamp_%d" % i, L, "s%d" % i, shade(L, lights(), AMBIENT))
        G = Layer(lx - 90, ly - 90, 180, 180, seed="cage/lamp glow %d" % i)
        m = glow(G, lx, ly, 12) * 0.6 + glow(G, lx, ly - 10, 60) * 0.22
        cutout(scene, "lamp_glow_%d" % i, G, "s%d_swiatlo" % i, tint(np.clip(windowed(G, m), 0, 1), "70f0c0"), symbol="cage_air",
               blend="add")
    x, y, _, _ = WELL
    G = Layer(x - 220, y - 320, 440, 400, seed="cage/well glow")
    Y = rows(G)
    m = glow(G, x, y, 110) * 0.16 + G.mask(polygon([(x - 90, y), (x + 90, y), (x + 40, y - 300), (x - 40, y - 300)]),
                                            30) * smoothstep(y - 300, y, Y) * 0.1
    cutout(scene, "well_glow", G, "poswiata_studnia", tint(np.clip(windowed(G, m), 0, 1), "60d8c0"), symbol="cage_air", blend="add")


# --- the hanging cages -------------------------------------------------------------------------------------
def cage_picture(n, x, top, s, kind, lean=0.0):
    L = Layer(x - 70 * s, top - 20 * s, 140 * s, 200 * s, z=150 + n * 3, seed="cage/cage %d" % n)
    cage_back(L, x, top, s)
    L.seed("cage/cage %d contents" % n)
    contents(L, kind, x, top + 94 * s, s * 1.3, lean)
    L.seed("cage/cage %d front" % n)
    cage_front(L, x, top, s)
    return L


def paint_cages(scene):
    for n, (x, top, s, kind) in CAGES.items():
        symbol = "cage_near" if n == 3 else "cage_mid"
        C = Layer(x - 16, -320, 32, top + 330, z=140 + n, seed="cage/chain %d" % n)
        chain(C, f"{x},-320 {x},{top - 6}", 0.9 * s)
        ext = lights([Light(x - 80, top + 40, 140, "ff9c50", 0.6, 200)] if n == 3 else [])
        ext = ext + [Light(x + 60 * s, top + 80 * s, 70, "ffc890", 0.9, 110 * s)]  # firelight catching what is inside
        cutout(scene, "cage_%d_chain" % n, C, "klatka_%d_lancuch" % n, with_shadow(C, shade(C, ext, AMBIENT), -3, 4, 2),
               symbol)
        L = cage_picture(n, x, top, s, kind, 0.04 * (n % 3 - 1))
        pic = with_shadow(L, shade(L, ext, AMBIENT), -5, 7, 4, 0.65)
        cutout(scene, "cage_%d" % n, L, "klatka_%d" % n, pic, symbol, pivot=(x - L.x, top - 8 * s - L.y))


BIRD_CAGE = dict(s=0.78)


def paint_small_cage(scene):
    """Cage 4: a small cage on a block, its door shut (frame 1) or swung open (frame 2), a glass inside."""
    x, top = SMALL_CAGE
    s = BIRD_CAGE["s"]
    foot = top + 142 * s
    for frame, opened in ((1, False), (2, True)):
        L = Layer(x - 80, top - 24, 160, 170, z=160, seed="cage/small cage")
        cage_back(L, x, top, s)
        cage_front(L, x, top, s, door=True)
        L.seed("cage/small cage door")
        if opened:  # the door swings out to the left on its hinge
            hx = x - 19 * s
            L.part(polygon([(hx, top + 40 * s), (hx - 34 * s, top + 46 * s), (hx - 34 * s, foot - 12 * s),
                            (hx, foot - 6 * s)]), "1a1410", bevel=2, ink=0, shadow=0, z=14)
            for f in (0.2, 0.5, 0.8):
                L.part(tube(f"{hx - 34 * s * f},{top + 40 * s + 6 * f * s} {hx - 34 * s * f},{foot - 8 * s}", 2.6 * s,
                            2.6 * s), RUST_DOOR, metal=0.6, ink=0.8, shadow=2, z=15)
            L.erase(L.mask(polygon([(hx, top + 40 * s), (hx - 34 * s, top + 46 * s), (hx - 34 * s, foot - 12 * s),
                                    (hx, foot - 6 * s)]), 0) * (L.buf[2] < 0.03))
        else:
            for f in (-0.4, 0.0, 0.4):
                L.part(tube(f"{x + f * 42 * s},{top + 40 * s} {x + f * 42 * s},{foot - 6 * s}", 2.8 * s, 2.8 * s),
                       RUST_DOOR, metal=0.6, ink=0.8, shadow=2, z=15)
        for yy in (top + 44 * s, foot - 10 * s):
            L.part(tube(f"{x - 20 * s if not opened else x - 53 * s},{yy} {x + 20 * s if not opened else x - 19 * s},{yy}",
                        3 * s, 3 * s), RUST_DOOR, metal=0.6, ink=0.8, shadow=2, z=16)
        L.part(box(x + 16 * s, top + 86 * s, x + 26 * s, top + 100 * s), "7a6a50", metal=0.7, ink=0.8, shadow=2, z=17)
        pic = with_shadow(L, shade(L, lights(), AMBIENT), -6, 6, 4, 0.7)
        cutout(scene, "small_cage_%d" % frame, L, "klatka_4_%d" % frame, pic)
    G = Layer(x - 20, foot - 34, 40, 30, z=158, seed="cage/small cage glass")
    shard(G, [(x - 9, foot - 10), (x - 2, foot - 28), (x + 12, foot - 14), (x + 6, foot - 7)])
    cutout(scene, "small_cage_glass", G, "szklo", shade(G, lights([Light(x + 20, foot - 60, 60, "c0e0ff", 1.2, 80)]),
                                                        AMBIENT))


RUST_DOOR = "6a4e3e"


def paint_rope_mirror(scene):
    x, end = ROPE
    L = Layer(x - 40, BEAM_Y, 80, end - BEAM_Y + 70, z=170, seed="cage/rope")
    L.part(tube(curve([(x - 6, BEAM_Y + 8), (x - 2, (BEAM_Y + end) / 2), (x, end)]), 4, 4.5, 4), "8a7450", ink=0.9,
           shadow=3)
    for t in np.linspace(0.02, 0.98, 40):  # the twist of the strands
        yy = BEAM_Y + 8 + (end - BEAM_Y - 8) * t
        xx = x - 6 + 6 * t
        L.line(np.array([(xx - 2, yy - 2), (xx + 2, yy + 2)]), 0.9, 0.5)
    L.part(tube(f"{x - 10},{end - 2} {x},{end + 6} {x + 10},{end - 2}", 3, 3, 3), "8a7450", ink=0.8, shadow=2, z=4)
    L.part(tube(f"{x - 12},{end + 4} {x + 12},{end + 2}", 3, 3), "8a7450", ink=0.8, shadow=2, z=6)  # the binding
    corners = [(x - 14, end), (x + 6, end - 4), (x + 22, end + 20), (x + 8, end + 52), (x - 8, end + 34), (x - 22, end + 24)]
    shard(L, corners, col="a8b8c8", bevel=3, z=2)
    inner = np.array(corners, float)
    shard(L, [tuple(p) for p in inner + (inner.mean(0) - inner) * 0.18], col="22303c", bevel=1.5, z=3, shadow=0)
    L.paint(polygon([(x - 10, end + 4), (x + 2, end + 2), (x - 4, end + 22), (x - 14, end + 22)]), "dceaff", 0.6, 1.5, 0.9)
    L.paint(ellipse(x + 8, end + 26, 5, 9), "ffa850", 0.8, 3, 1)
    L.line(np.array([(x + 6, end - 2), (x - 2, end + 30)]), 1.0, 0.7)
    pic = with_shadow(L, shade(L, lights([Light(x + 60, end, 100, "ffb466", 1.6, 120)]), AMBIENT), -4, 6, 3)
    cutout(scene, "rope_mirror", L, "lina_lustro", pic, pivot=(x - 6 - L.x, 8))


def paint_floor_glass(scene):
    x, y = GLASS_1
    L = Layer(x - 30, y - 20, 60, 40, z=180, seed="cage/glass 1")
    shard(L, [(x - 18, y + 4), (x - 2, y - 10), (x + 20, y - 4), (x + 8, y + 9)], normal=(0, -0.8, 0.6))
    L.paint(polygon([(x - 10, y + 2), (x, y - 6), (x + 4, y - 4)]), "f0faff", 0.8, 1, 0.9)
    pic = shade(L, lights([Light(x - 10, y - 40, 40, "d0f0ff", 1.6, 60)]), AMBIENT)
    cutout(scene, "glass_1", L, "szklo_1", pic)


def place_traveller(scene):
    scene.instance("cage_mid", "user_a", "Character_art", DOOR_A[0] + 70, FLOOR + 84,
                   "art/cast/cast_traveller.places.movie", scale="1.3")


# --- light and air -------------------------------------------------------------------------------------------
def paint_air(scene):
    bx, by = BRAZIER
    fx = Layer(bx - 70, by - 170, 140, 150, seed="cage/fire")
    frames = [flame(fx, bx, by - 24, 42, 130, wild=1.2, phase=k * 0.8) for k in range(8)]
    scene.sequence("fire", frames, (fx.x, fx.y), "cage_air", name="plomien")
    G = Layer(bx - 320, by - 320, 640, 560, seed="cage/fire glow")
    m = glow(G, bx, by - 60, 70) * 0.5 + glow(G, bx, by - 20, 260) * 0.14
    cutout(scene, "fire_glow", G, "poswiata", tint(np.clip(windowed(G, m), 0, 1), "ffa050"), symbol="cage_air", blend="add")
    gx, gy = MOON_AT
    A = Layer(gx - 60, gy + 80, 420, 560, seed="cage/moon shaft")
    Y = rows(A)
    shaft = A.mask(polygon([(gx - 34, gy + 86), (gx + 34, gy + 86), (WELL[0] + 120, WELL[1] + 10),
                            (WELL[0] - 40, WELL[1] + 30)]), 14)
    m = shaft * (0.24 + 0.05 * A.field("big")) * smoothstep(gy + 80, gy + 140, Y) * smoothstep(WELL[1] + 60, 380, Y)
    cutout(scene, "shaft", A, "smuga", tint(np.clip(m, 0, 1), "a8d4f8"), symbol="cage_air", blend="add")
    D = Layer(gx - 40, gy + 100, 400, 500, seed="cage/dust")
    pts = []
    for _ in range(80):
        t = D.uniform()
        pts.append((gx + t * (WELL[0] - gx + 40) + D.rng.normal() * (14 + t * 30), gy + 110 + t * 440))
    cutout(scene, "dust", D, "kurz", motes(D, pts, alpha=0.8), symbol="cage_air", blend="add")


def paint_front(scene):
    N = Layer(LEFT, 0, WIDTH, HEIGHT, z=330, seed="cage/front")
    # the near gallery post on the left and a low wall of stones along the bottom
    N.part(box(LEFT - 20, -20, -98, HEIGHT + 20), "2a2018", bevel=10, grain="v", ink=1.6, shadow=14)
    N.part(tube(curve([(-100, 60), (-40, 20), (40, -10)]), 24, 18), "2a2018", grain="v", ink=1.5, shadow=12)
    N.part(tube(curve([(LEFT - 20, 14), (500, 4), (RIGHT + 20, 18)]), 40, 40, 40), "241a12", grain="h", ink=1.5,
           shadow=16)  # the near beam of the gallery, over the viewer
    for x in (-60, 430, 900):
        N.part(tube(curve([(x, 20), (x + 6, 34), (x + 2, 46)]), 10, 8, 6), "1c140e", ink=1.2, shadow=8)
    N.seed("cage/front stones")
    for x, y, w, h in ((-60, 760, 120, 40), (240, 788, 90, 34), (700, 792, 100, 34), (1120, 770, 110, 46)):
        stone(N, [(x - w, y - h), (x + w * 0.6, y - h * 0.9), (x + w, y + h), (x - w, y + h)], bevel=20, chip=4)
    N.seed("cage/front chain")
    chain(N, "1184,-10 1188,110 1186,230", 2.0)
    N.part(tube("1186,230 1188,270 1170,292 1150,276 1154,256", 11, 12, 9, 2), IRON, metal=0.7)
    pic = shade(N, [Light(980, 520, 240, "ff9848", 1.4, 300), Light(300, 200, 200, "7cacdc", 0.5, 520),
                    Light(-120, 400, 160, "ff9848", 0.9, 200)], DUSK)
    scene.picture("front", pic, (N.x, N.y), "cage_front", name="front")


def paint(scene):
    for group in ("cage_far", "cage_room", "cage_wall", "cage_mid", "cage_near", "cage_air", "cage_front"):
        scene.symbols.setdefault(group, [])
    paint_far(scene)
    paint_room(scene)
    paint_wall(scene)
    paint_well(scene)
    paint_small_cage(scene)
    paint_rope_mirror(scene)
    paint_floor_glass(scene)
    paint_cages(scene)
    place_traveller(scene)
    paint_air(scene)
    paint_front(scene)
