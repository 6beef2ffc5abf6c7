"""Screen 2: the chapel.

Layer groups, back to front: chapel_far (the night through the lancets), chapel_room (nave,
apse, floor and every fitting that stays: whole, with nothing that moves), chapel_mid (what
changes: the puzzle door, the skulls' jaws, the candles), chapel_angel (the stone angel, its
wings, mirrors, heart and the rays), chapel_front (the dark foreground) and chapel_air (light:
each candle's pool, the skulls' glow, the angel's light and the dust, drawn additively).

The room is painted dim; it brightens as the additive lights are shown one by one.

Where the light goes: the angel's wings, the two mirrors and the star they close into.
Every position of a wing sets where its tip stands and where its two rays run; every position
of a mirror sets its tilt and where its reflected ray runs.  A ray ends on the mirror it is
aimed at, or else where it strikes the stone of the apse.  Wing 1 is the angel's wing on the
viewer's left, mirror 1 the left mirror.  At the solution (wing 1 at 2, wing 2 at 3, mirror 1
at 1, mirror 2 at 4) the rays run along the five lines of a star whose points are the two wing
tips, the two mirrors and the boss at the crown of the vault.
"""
import math

FOLDER = "chapel"
SOLUTION = (2, 3, 1, 4)  # wing 1, wing 2, mirror 1, mirror 2

STAR_CENTRE, STAR_RADIUS = (512.0, 316.0), 214.0


def star_point(k):
    """The star's points, 0 at the top, going clockwise."""
    a = math.radians(72 * k)
    return (STAR_CENTRE[0] + STAR_RADIUS * math.sin(a), STAR_CENTRE[1] - STAR_RADIUS * math.cos(a))


BOSS = star_point(0)  # the crystal boss at the crown of the vault
WING_TIPS_SOLVED = {1: star_point(4), 2: star_point(1)}
MIRRORS = {1: star_point(3), 2: star_point(2)}  # the centres of the two mirrors
HEART = ((star_point(4)[0] + star_point(1)[0]) / 2, star_point(1)[1])  # the two level rays meet in it
MIRROR_RADIUS = 26.0  # a ray within this distance of a mirror's centre falls on it
SHOULDERS = {1: (490.0, 226.0), 2: (534.0, 226.0)}
# the apse's stone, where a ray ends: floor, side walls and the vault
ROOM = (-60.0, 70.0, 1084.0, 598.0)

# each wing's lift in degrees at its four positions (0: level, toward the star's side points)
WING_LIFT = {1: {1: -34.0, 2: 0.0, 3: 30.0, 4: 58.0}, 2: {1: 30.0, 2: 58.0, 3: 0.0, 4: -34.0}}
# which ray of a wing falls on the far mirror at which position
WING_TO_MIRROR = {1: {2: 1, 4: 2}, 2: {3: 1, 1: 2}}
FAR_MIRROR = {1: 2, 2: 1}  # wing 1 casts onto mirror 2, wing 2 onto mirror 1
# a mirror's turn in degrees at its four positions, measured from its solved tilt
MIRROR_TURN = {1: {1: 0.0, 2: 24.0, 3: 46.0, 4: -20.0}, 2: {1: 22.0, 2: 44.0, 3: -22.0, 4: 0.0}}


def _unit(dx, dy):
    n = math.hypot(dx, dy)
    return (dx / n, dy / n)


def _rotate(d, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (d[0] * c - d[1] * s, d[0] * s + d[1] * c)


def _turn(wing, position):
    """A wing's lift as a turn in screen degrees (y grows downward: the left wing lifts clockwise)."""
    lift = WING_LIFT[wing][position]
    return lift if wing == 1 else -lift


def wing_tip(wing, position):
    """The tip of a wing, turned about its shoulder by the position's lift."""
    sx, sy = SHOULDERS[wing]
    tx, ty = WING_TIPS_SOLVED[wing]
    d = _rotate((tx - sx, ty - sy), _turn(wing, position))
    return (sx + d[0], sy + d[1])


def wall_hit(origin, direction):
    """Where a ray from origin along direction leaves the apse's box of stone."""
    x, y = origin
    dx, dy = direction
    ts = []
    x0, y0, x1, y1 = ROOM
    if dx > 1e-9:
        ts.append((x1 - x) / dx)
    if dx < -1e-9:
        ts.append((x0 - x) / dx)
    if dy > 1e-9:
        ts.append((y1 - y) / dy)
    if dy < -1e-9:
        ts.append((y0 - y) / dy)
    t = min(t for t in ts if t > 0)
    return (x + dx * t, y + dy * t)


def _mirror_on_path(a, b):
    """The mirror a segment a-b passes over (within its radius), nearest to a, or None."""
    best = None
    for k, (mx, my) in MIRRORS.items():
        vx, vy = b[0] - a[0], b[1] - a[1]
        t = ((mx - a[0]) * vx + (my - a[1]) * vy) / (vx * vx + vy * vy)
        if 0 < t <= 1:
            px, py = a[0] + vx * t, a[1] + vy * t
            if math.hypot(px - mx, py - my) < MIRROR_RADIUS and (best is None or t < best[0]):
                best = (t, k)
    return best[1] if best else None


def wing_rays(wing, position):
    """The two rays of a wing at a position: [(start, end, what it falls on)], 'what' being
    ('mirror', k), ('heart',) or ('wall',)."""
    tip = wing_tip(wing, position)
    solved_tip = WING_TIPS_SOLVED[wing]
    rays = []
    for ray in (1, 2):
        if WING_TO_MIRROR[wing].get(position) == ray:
            k = FAR_MIRROR[wing]
            rays.append((tip, MIRRORS[k], ("mirror", k)))
            continue
        if position == SOLUTION[wing - 1]:  # the level ray of the solved wing runs to the heart
            rays.append((tip, HEART, ("heart",)))
            continue
        # otherwise the ray keeps its solved bearing, turned with the wing
        base = MIRRORS[FAR_MIRROR[wing]] if ray == 1 else HEART
        d = _unit(base[0] - solved_tip[0], base[1] - solved_tip[1])
        d = _rotate(d, _turn(wing, position))
        end = wall_hit(tip, d)
        hit = _mirror_on_path(tip, end)
        if hit is not None:  # never by chance onto a mirror: bend it a little further
            d = _rotate(d, 14 * (1 if wing == 1 else -1))
            end = wall_hit(tip, d)
        rays.append((tip, end, ("wall",)))
    return rays


def mirror_axes(mirror):
    """The solved incoming and outgoing directions at a mirror."""
    wing = 2 if mirror == 1 else 1
    m = MIRRORS[mirror]
    tip = WING_TIPS_SOLVED[wing]
    return _unit(m[0] - tip[0], m[1] - tip[1]), _unit(BOSS[0] - m[0], BOSS[1] - m[1])


def mirror_normal(mirror, position):
    """The facing of a mirror's glass at a position (a unit vector out of the glass)."""
    i, o = mirror_axes(mirror)
    n = _unit(o[0] - i[0], o[1] - i[1])
    return _rotate(n, MIRROR_TURN[mirror][position] / 2)


def mirror_ray(mirror, position):
    """The reflected ray of a mirror at a position: (start, end).  The incoming light is the
    solved wing's; a turn of the glass by a turns the reflection by 2a."""
    i, _ = mirror_axes(mirror)
    n = mirror_normal(mirror, position)
    dot = i[0] * n[0] + i[1] * n[1]
    o = (i[0] - 2 * dot * n[0], i[1] - 2 * dot * n[1])
    m = MIRRORS[mirror]
    end = BOSS if position == SOLUTION[mirror + 1] else wall_hit(m, o)
    return (m, end)


def star_lines():
    """The five lines of the star as pairs of points."""
    return [(star_point(k), star_point((k + 2) % 5)) for k in range(5)]


def solved_segments():
    """Every ray at the solution."""
    w1, w2, m1, m2 = SOLUTION
    segs = [(a, b) for a, b, _ in wing_rays(1, w1) + wing_rays(2, w2)]
    return segs + [mirror_ray(1, m1), mirror_ray(2, m2)]



def ray_problems():
    """What is wrong with the rays' geometry, as sentences (empty when sound)."""
    out = []

    def on_line(p, a, b, tol=1.0):
        vx, vy = b[0] - a[0], b[1] - a[1]
        t = ((p[0] - a[0]) * vx + (p[1] - a[1]) * vy) / (vx * vx + vy * vy)
        q = (a[0] + vx * t, a[1] + vy * t)
        return math.hypot(p[0] - q[0], p[1] - q[1]) <= tol, t

    segs = solved_segments()
    for a, b in star_lines():
        covered = []
        for p, q in segs:
            (okp, tp), (okq, tq) = on_line(p, a, b), on_line(q, a, b)
            if okp and okq:
                covered.append(sorted((tp, tq)))
        covered.sort()
        reach = 0.0
        for t0, t1 in covered:
            if t0 > reach + 0.005:
                break
            reach = max(reach, t1)
        if reach < 0.995:
            out.append("the solved rays leave the star's line %s-%s open" % (tuple(map(round, a)), tuple(map(round, b))))
    for mirror in (1, 2):
        i, o = mirror_axes(mirror)
        n = mirror_normal(mirror, SOLUTION[mirror + 1])
        dot = i[0] * n[0] + i[1] * n[1]
        r = (i[0] - 2 * dot * n[0], i[1] - 2 * dot * n[1])
        if math.hypot(r[0] - o[0], r[1] - o[1]) > 1e-6:
            out.append("mirror %d's solved tilt does not reflect the wing's ray onto the boss" % mirror)
        for pos in (1, 2, 3, 4):
            a, b = mirror_ray(mirror, pos)
            if pos != SOLUTION[mirror + 1] and math.hypot(b[0] - BOSS[0], b[1] - BOSS[1]) < 30:
                out.append("mirror %d at %d already lights the boss" % (mirror, pos))
    x0, y0, x1, y1 = ROOM
    for wing in (1, 2):
        for pos in (1, 2, 3, 4):
            hits = []
            for ray, (a, b, what) in enumerate(wing_rays(wing, pos), 1):
                if not (x0 - 0.01 <= b[0] <= x1 + 0.01 and y0 - 0.01 <= b[1] <= y1 + 0.01):
                    out.append("wing %d at %d casts ray %d out of the room" % (wing, pos, ray))
                passed = _mirror_on_path(a, b)
                if what[0] == "mirror":
                    hits.append(what[1])
                elif passed is not None:
                    out.append("wing %d at %d: ray %d crosses mirror %d without lighting it" % (wing, pos, ray, passed))
                if what[0] == "heart" and pos != SOLUTION[wing - 1]:
                    out.append("wing %d at %d reaches the heart" % (wing, pos))
            lit = {1: pos in (2, 4), 2: pos in (1, 3)}[wing]
            if hits != ([FAR_MIRROR[wing]] if lit else []):
                out.append("wing %d at %d lights mirrors %s; the puzzle shows the far mirror's ray %s"
                           % (wing, pos, hits, "then" if lit else "only at other positions"))
    return out


# --- painting --------------------------------------------------------------------------------------
import numpy as np

from painter import (AMBIENT, Layer, Light, blur, box, colour, curve, drop_shadow, ellipse, flame, glow, mirrored,
    motes, over, polygon, rounded, rows, shade, smoothstep, spline, tint, tube)
from props import IRON, chain, floor, pier, rivet, skull, stone, wall
from props.arches import arch, opening, ring

LEFT, RIGHT = -168, 1192  # parallax layers span this, shifting up to 142 either way
WIDTH, HEIGHT = RIGHT - LEFT, 768
FLOOR = 598  # where the apse meets the floor
DAIS = (512, 548, 132, 30)  # centre and radii of the round dais the angel stands on
CANDLES_AT = [(112, 452), (150, 430), (190, 414), (232, 426), (268, 446)]  # the main screen's five wicks
SKULLS_AT = [(806, 404), (884, 404)]  # the two skulls on the ledge
DOOR_B = (1024, 300, 92, 70, FLOOR)  # the puzzle door's arch: centre x, springing, half width, rise, sill
DOOR_A = (-74, 300, 84, 70, FLOOR)
STONE_CHAPEL = "7a7a84"  # a colder, bluer stone than the cell's
MARBLE = "cfcac0"
CHILL = (0.012, 0.017, 0.034)  # the dark chapel's ambient
RAY = "ffe6a8"
# the seven racks, drawn abutting in their solved order: widths in the close-up's design pixels
RACK_WIDTHS = [96, 78, 104, 82, 92, 70, 93]
RACK_HEIGHT = 300
RACK_START = "6437251"


def lights(extra=()):
    """The dark chapel: moonlight from the two lancets, a cold glimmer on the angel."""
    return [Light(150, 160, 110, "86b4e8", 1.1, 340), Light(874, 160, 110, "86b4e8", 1.3, 360),
            Light(512, 80, 120, "9cb8e0", 0.5, 260), Light(-74, 470, 70, "ff9448", 2.2, 200),
            Light(190, 430, 90, "ffb466", 1.2, 150), *extra]


def with_shadow(layer, picture, dx=6, dy=8, soften=5, strength=0.7):
    return over(drop_shadow(layer.alpha().clip(0, 1), dx, dy, soften, strength), picture)


def cutout(scene, file, L, name, pic, symbol="chapel_mid", pivot=None, **attrs):
    return scene.picture(file, pic, (L.x, L.y), symbol, name=name, pivot=pivot, **attrs)


def apse_wall(p):
    """The apse curves away: stones near the middle sit deeper and a little smaller."""
    x = p[:, 0]
    k = 1 - 0.05 * np.exp(-((x - 512) / 300) ** 2)
    return np.c_[512 + (x - 512) * k, 330 + (p[:, 1] - 330) * k]


# --- the racks' picture, whole only in the solved order ---------------------------------------------
def rack_panel(L, x0, y0, s=1.0):
    """The picture carved across the seven racks, laid out from (x0, y0) at scale s: a winged figure
    holding up a star over waves, and a border running through every rack."""
    w, h = sum(RACK_WIDTHS) * s, RACK_HEIGHT * s
    with L.at(x0, y0, s):
        W, H = sum(RACK_WIDTHS), RACK_HEIGHT
        cx = W * 0.5
        L.part(box(0, 0, W, H), "26304a", bevel=5, ink=1.2, shadow=4, rough=0.8)  # the painted night
        L.seed("chapel/rack stars")
        for _ in range(40):
            L.paint(ellipse(L.uniform(14, W - 14), L.uniform(40, 200), L.uniform(1, 2.2)), "e8e0c0", L.uniform(0.5, 0.9))
        L.paint(ellipse(cx, 120, 200, 90), "4a5a80", 0.5, 50)
        # waves along the foot, running through every rack
        for i, yy in enumerate((236, 258, 280)):
            pts = [(x, yy + 8 * np.sin(x / (30 + i * 6) + i)) for x in np.linspace(10, W - 10, 80)]
            L.part(tube(curve(pts), 8, 8), colour("3e7080") * (1 - i * 0.12), bevel=3, ink=0.9, shadow=2, z=4)
        # the star the figure holds up
        pts = [(cx + 40 * np.sin(np.radians(144 * k)), 56 - 40 * np.cos(np.radians(144 * k))) for k in range(6)]
        for p, q in zip(pts, pts[1:]):
            L.part(tube(curve([p, q]), 6, 6), "e8c060", bevel=3, metal=0.7, ink=1, shadow=2, z=8)
        # the wings: long feathers sweeping out to both ends of the panel
        for f in (1, -1):
            for j in range(8):
                end = (cx + f * (100 + j * 27), 60 + j * 20)
                mid = (cx + f * (60 + j * 14), 96 + j * 6)
                L.part(tube(curve([(cx + f * 18, 132), mid, end]), 7, 15 - j * 0.5, 4), colour("d8d0bc") * (1 - j * 0.03),
                       bevel=5, ink=1, shadow=3, z=5 + (8 - j) * 0.1)
            L.part(tube(f"{cx + f * 12},130 {cx + f * 30},96 {cx + f * 22},66", 9, 8, 6), "cfc7b4", ink=1, shadow=2, z=7)
        with L.at(cx, 0):
            L.part(mirrored("0,114 16,116 28,150 40,244 0,250"), "e0d8c4", bevel=10, ink=1.1, shadow=3, z=6)
        L.part(ellipse(cx, 96, 14, 16), "e8e0cc", bevel=8, ink=1.1, shadow=3, z=7)
        L.paint(ellipse(cx, 96, 24), "ffe8a0", 0.35, 8)
        # a running scroll above, touching every rack
        pts = [(x, 22 + 7 * np.sin(x / 22)) for x in np.linspace(12, W - 12, 90)]
        L.part(tube(curve(pts), 3.5, 3.5), "c89a48", bevel=2, metal=0.6, ink=0.8, shadow=1, z=4)
    return w, h


def rack_strips(pic, L, x0, s=1.0):
    """Cut the panel picture (2x) into the seven racks' strips, left to right in the solved order."""
    out, x = [], x0
    for wdt in RACK_WIDTHS:
        a = int(round((x - L.x) * 2))
        b = int(round((x + wdt * s - L.x) * 2))
        out.append((x, pic[:, a:b].copy()))
        x += wdt * s
    return out


# --- the night through the lancets ------------------------------------------------------------------
LANCETS = [(150, 120, 40, 300), (874, 120, 40, 300)]  # centre x, springing, half width, sill


def lancet(x, top, w, sill):
    return np.vstack([[(x - w, sill)], arch(x, top, w, w * 1.6, 12), [(x + w, sill)]])


def paint_far(scene):
    L = Layer(LEFT, 0, WIDTH, HEIGHT, z=-120, seed="chapel/far")
    for x, top, w, sill in LANCETS:
        L.part(box(x - 70, 20, x + 70, sill + 20), "142848", unlit=1, ink=0, shadow=0, bevel=1)
        L.paint(ellipse(x - 10, top + 40, 60, 120), "2c5080", 0.7, 40)
        L.seed("chapel/stars %d" % x)
        for _ in range(14):
            L.paint(ellipse(L.uniform(x - 40, x + 40), L.uniform(40, sill), L.uniform(0.5, 1.0)), "dce8f4",
                    L.uniform(0.4, 0.9))
    L.paint(ellipse(860, 150, 18), "eef4f0", 1, 1.5)  # the moon in the right lancet
    L.paint(ellipse(860, 150, 40), "9cc0e0", 0.5, 20)
    for x in (150, 874):  # far treetops below the sills
        L.part(spline(f"{x - 60},{300} {x - 30},{262} {x},{278} {x + 30},{250} {x + 60},{284} {x + 70},330 {x - 70},330"),
               "0e1a2c", unlit=1, ink=0, shadow=0)
    # beyond door A, the passage back to the cell, warm; beyond door B, the dark stair
    L.part(box(DOOR_A[0] - 110, 180, DOOR_A[0] + 110, FLOOR + 20), "3a2418", bevel=1, ink=0, shadow=0)
    for k in (0.5, 0.66, 0.84):
        with L.at(DOOR_A[0], 440, k):
            L.part([box(-200, -300, 200, 240), opening(0, -120, 84, 70, 160)], "5a4034", bevel=3, ink=1, shadow=6,
                   z=(k - 1) * 100)
            L.part(box(-200, 158, 200, 260), "4a3428", bevel=2, normal=(0, -1, 0.5), ink=0.8, shadow=0, z=(k - 1) * 100)
    L.paint(ellipse(DOOR_A[0] + 10, 420, 40, 90), "ff9a4a", 0.45, 40, 1)
    L.part(box(DOOR_B[0] - 110, 180, DOOR_B[0] + 110, FLOOR + 20), "10141c", bevel=1, ink=0, shadow=0)
    for i in range(6):  # steps going up into the dark
        y = FLOOR - i * 26
        L.part(box(DOOR_B[0] - 80 + i * 6, y - 24, DOOR_B[0] + 80 - i * 6, y), colour("3c4048") * (1 - i * 0.12), bevel=3,
               normal=(0, -0.7, 0.7), ink=0.8, shadow=2, z=i)
    pic = shade(L, [Light(DOOR_A[0], 420, 40, "ff8c3c", 4, 200), Light(DOOR_B[0], 560, 80, "6c88b0", 1.5, 200)], CHILL)
    scene.picture("far", pic, (L.x, L.y), "chapel_far", name="far")


# --- the room -----------------------------------------------------------------------------------------
def paint_room(scene):
    M = Layer(LEFT, 0, WIDTH, HEIGHT, seed="chapel/room")
    M.part(box(LEFT, FLOOR - 10, RIGHT, HEIGHT), "24242a", bevel=1, ink=0, shadow=0)
    M.seed("chapel/floor")
    floor(M, [FLOOR - 4, 614, 634, 660, 694, 738, 790], 512, 300, x_range=(-900, 900), base=STONE_CHAPEL)
    M.seed("chapel/apse")
    with M.at(warp=apse_wall):
        wall(M, LEFT - 20, RIGHT + 20, -10, FLOOR, dim=0.8, base=STONE_CHAPEL, size=1.1)
    # the lancets, cut through, with deep splayed jambs
    for x, top, w, sill in LANCETS:
        M.seed("chapel/lancet %d" % x)
        M.part(lancet(x, top, w + 18, sill + 14), "5c5c66", bevel=3, rough=1.4, shadow=6)
        M.erase(M.mask(lancet(x, top, w, sill)))
        ring(M, x, top, w, w * 1.6, 20, 6, sill, z=20)
        M.part(tube(f"{x},{top - w * 1.6} {x},{sill}", 4, 4), "1a1a20", metal=0.3, shadow=2, z=24)  # the mullion
        M.part(tube(f"{x - w},{top + 40} {x + w},{top + 40}", 3, 3), "1a1a20", metal=0.3, shadow=2, z=24)
        stone(M, [(x - w - 30, sill + 10), (x + w + 30, sill + 10), (x + w + 24, sill + 30), (x - w - 24, sill + 30)],
              z=26, shadow=8)
    # the vault: ribs from the piers to the boss at the crown
    M.seed("chapel/vault")
    bx, by = BOSS
    for sx, sy in ((300, 196), (724, 196)):
        p = curve([(sx, sy), (sx + (bx - sx) * 0.3, sy - (sy - by) * 0.75), (sx + (bx - sx) * 0.72, by - 6), (bx, by)])
        M.darken(M.mask(tube(p, 60, 40), 18), 0.45)
        M.part(tube(p, 26, 18), "8a8a92", bevel=7, ink=1.3, shadow=8, z=30, rough=1.2)
        M.part(tube(p, 9, 6), "9a9aa2", bevel=3, ink=0.8, shadow=2, z=34)
    # the boss: a carved rose holding a crystal the rays meet in
    for i in range(8):
        a = i * np.pi / 4
        M.part(ellipse(bx + 22 * np.cos(a), by + 22 * np.sin(a), 15, 9, np.degrees(a)), "a09a90", bevel=5, ink=1, z=40,
               shadow=4)
    M.part(ellipse(bx, by, 18), "8a8478", bevel=6, ink=1.2, z=42)
    M.part(polygon([(bx, by - 12), (bx + 10, by), (bx, by + 12), (bx - 10, by)]), "9cc4dc", bevel=3, metal=0.9, rough=0.05,
           ink=1, z=44)
    # the piers of the apse
    for x in (300, 724):
        M.seed("chapel/pier %d" % x)
        M.darken(M.mask(box(x - 60, 190, x + 60, FLOOR + 20), 18), 0.55)
        pier(M, x, 200, FLOOR + 6, half=30)
    # door A (back to the cell) and the puzzle door's arch
    for seedname, (x, top, w, h, sill) in (("door a", DOOR_A), ("door b", DOOR_B)):
        M.seed("chapel/" + seedname)
        M.part(opening(x, top, w + 14, h + 10, sill), "3a3a42", bevel=3, shadow=6)
        M.erase(M.mask(opening(x, top, w, h, sill + 4)))
        ring(M, x, top, w, h, 32, 6, sill, z=20)
    # the skulls' ledge: a shelf on corbels under a shallow niche
    M.seed("chapel/ledge")
    M.part(opening(845, 360, 96, 50, 440), "1c1c22", bevel=6, ink=1.2, shadow=8, normal=(0, 0.3, 1))
    ring(M, 845, 360, 96, 50, 18, 5, 440, z=10)
    stone(M, [(736, 436), (954, 436), (946, 458), (744, 458)], z=30, shadow=10, shadow_strength=0.8,
          normal=(0, -0.6, 0.8))
    for x in (770, 920):
        M.part(polygon([(x - 14, 458), (x + 14, 458), (x + 8, 482), (x - 4, 494)]), "6a6a72", bevel=5, ink=1, shadow=6,
               z=28)
    # the candle stand: a wrought-iron tree
    M.seed("chapel/candle stand")
    M.part(tube("190,600 192,540 190,470", 12, 9, 8), IRON, metal=0.6, shadow=7, z=40)
    M.part(polygon([(160, 604), (220, 604), (206, 590), (174, 590)]), IRON, metal=0.6, shadow=6, z=40)
    for x, y in CANDLES_AT:
        M.part(tube(curve([(190, 500), ((190 + x) / 2, y + 56), (x, y + 44)]), 5, 5), IRON, metal=0.6, shadow=5, z=42)
        M.part(ellipse(x, y + 44, 16, 5), "3a3634", bevel=2, metal=0.7, shadow=4, z=44)
    # the candles themselves stay: only their flames and light change
    M.seed("chapel/candles")
    for i, (x, y) in enumerate(CANDLES_AT):
        hgt = 42 + 6 * np.sin(i * 2.1)
        M.part(spline(f"{x - 8},{y + 42}! {x + 8},{y + 42}! {x + 7},{y + 2} {x + 2},{y - 3} {x - 7},{y + 1}"), "d8ccb0",
               bevel=4, ink=0.9, shadow=3, z=50)
        M.part(tube(f"{x + 6},{y + 2} {x + 7},{y + 14} {x + 6},{y + 20}", 2.4, 2, 1), "e4d8bc", ink=0.5, shadow=1, z=52)
        M.part(tube(f"{x},{y} {x + 0.6},{y - 7}", 1.4, 1), "1a1410", ink=0, shadow=0, z=54)
    # the dais and the plinth's carved star (the inscription close-up shows it)
    M.seed("chapel/dais")
    cx, cy, rx, ry = DAIS
    M.darken(M.mask(ellipse(cx, cy + 12, rx + 40, ry + 14), 16), 0.5)
    M.part(spline(f"{cx - rx},{cy} {cx - rx},{cy + 26} {cx},{cy + ry + 26} {cx + rx},{cy + 26} {cx + rx},{cy}"), "6a6a74",
           bevel=5, ink=1.2, normal=(0, 0.1, 1), shadow=6, z=40)
    M.part(ellipse(cx, cy, rx, ry), "86868e", bevel=6, ink=1.2, normal=(0, -0.5, 0.85), shadow=0, z=44, rough=1.2)
    for k in range(5):  # the star cut into the dais's face
        a, b = np.radians(144 * k), np.radians(144 * (k + 1))
        p = [(cx + 22 * np.sin(a), cy + 42 - 14 * np.cos(a)), (cx + 22 * np.sin(b), cy + 42 - 14 * np.cos(b))]
        M.dent(tube(curve(p), 2.2, 2.2), 2, 0.6)
    # the mirrors' stands: iron forks on stone posts
    for k, (mx, my) in MIRRORS.items():
        M.seed("chapel/mirror stand %d" % k)
        stone(M, [(mx - 18, 560), (mx + 18, 560), (mx + 22, 604), (mx - 22, 604)], z=46, shadow=6)
        M.part(tube(f"{mx},{562} {mx},{my + 34}", 7, 6), IRON, metal=0.6, shadow=5, z=48)
        M.part(tube(curve([(mx - 36, my), (mx - 34, my + 34), (mx, my + 38), (mx + 34, my + 34), (mx + 36, my)]), 5, 5),
               IRON, metal=0.6, shadow=5, z=48)
    # damp and shade
    Y = rows(M)
    M.buf[0:3] *= 1 - 0.3 * smoothstep(0.2, 1.6, M.field("drip") * 0.7 + M.field("big") * 0.6) * (Y < FLOOR)
    M.buf[8] *= ((1 - 0.5 * np.exp(-(((Y - FLOOR) / 20) ** 2))) * (0.5 + 0.5 * smoothstep(0, 200, Y))
                 * (0.35 + 0.65 * smoothstep(800, 630, Y)))
    M.buf[8] *= 0.08 + 0.92 * smoothstep(0.03, 0.4, glow(M, 512, 360, 430))
    pic = shade(M, lights(), CHILL)
    scene.picture("room", pic, (M.x, M.y), "chapel_room", name="room", trim=False)


# --- the puzzle door ----------------------------------------------------------------------------------
def door_layer(seed):
    x, top, w, h, sill = DOOR_B
    return Layer(x - w - 4, top - h - 6, 2 * w + 8, sill - top + h + 10, z=10, seed=seed)


def door_leaf(L, racks):
    """The oak door in the arch with its panel of racks; racks is None (open) or a list of
    (rack id or None for the gap) in slot order."""
    x, top, w, h, sill = DOOR_B
    leaf = opening(x, top, w - 2, h - 2, sill + 2)
    L.part(leaf, "4c3422", bevel=6, grain="v", ink=1.2, shadow=6)
    for dx in (-w * 0.5, 0, w * 0.5):
        L.line(np.array([(x + dx, top - h * 0.9 + abs(dx) * 0.5), (x + dx, sill)]), 1.1, 0.6)
    for y in (top + 10, sill - 40):
        L.part(box(x - w + 2, y, x + w - 2, y + 12), IRON, metal=0.6, bevel=3, shadow=3, z=4)
        for dx in (-w + 14, -20, 20, w - 14):
            rivet(L, x + dx, y + 6, 3, "6a6462", z=6)
    L.part(ellipse(x - w + 24, 470, 9), IRON, metal=0.7, shadow=3, z=6)  # the ring handle
    L.part(tube(f"{x - w + 24},478 {x - w + 16},{496} {x - w + 24},{506} {x - w + 32},{496} {x - w + 24},478", 3, 3),
           IRON, metal=0.7, shadow=3, z=8)


def paint_puzzle_door(scene):
    x, top, w, h, sill = DOOR_B
    s = 120 / sum(RACK_WIDTHS)  # the panel seen from across the room
    px, py = x - 60, 356
    P = Layer(px - 4, py - 4, 128, RACK_HEIGHT * s + 8, seed="chapel/door racks")
    rack_panel(P, px, py, s)
    panel = shade(P, lights([Light(px + 60, py - 40, 120, "9cc0e8", 1.2, 200)]), CHILL)
    strips = dict(enumerate(rack_strips(panel, P, px, s), 1))
    for state, order in (("1", RACK_START.replace("3", " ")), ("all", RACK_START), ("finished", "1234567")):
        L = door_layer("chapel/puzzle door")
        door_leaf(L, order)
        L.part(box(px - 6, py - 6, px + 126, py + RACK_HEIGHT * s + 6), "2a1e14", bevel=3, ink=1.2, shadow=4, z=10)
        pic = shade(L, lights([Light(x - 140, 380, 140, "8cb0e0", 1.2, 300)]), CHILL)
        # lay the strips in slot order over the lit door
        ox, oy = int(round((px - L.x) * 2)), int(round((py - L.y) * 2))
        cur = ox
        for ch in order:
            if ch == " ":
                cur += int(round(RACK_WIDTHS[2] * s * 2))
                continue
            strip = strips[int(ch)][1]
            hh, ww = strip.shape[:2]
            region = pic[oy:oy + hh, cur:cur + ww]
            region[:] = over(region, strip)
            cur += ww
        if state == "finished":  # the seams close and the picture glows faintly
            m = P.mask(box(px, py, px + 120, py + RACK_HEIGHT * s), 4)
            g = np.zeros(pic.shape[:2], np.float32)
            g[oy - 8:oy - 8 + m.shape[0], ox - 8:ox - 8 + m.shape[1]] = m[:g.shape[0] - oy + 8, :g.shape[1] - ox + 8]
            pic[..., :3] = np.clip(pic[..., :3] + colour("ffd890") * 0.12 * g[..., None], 0, 1)
        cutout(scene, "door_puzzle_" + state, L, "drzwi_puzzle_" + state, pic)
    # open: the leaf swung inward, seen edge-on against the jamb, the stair beyond
    L = door_layer("chapel/puzzle door open")
    L.part(polygon([(x + w - 30, top - h * 0.4), (x + w - 2, top - h * 0.8), (x + w - 2, sill + 2), (x + w - 30, sill - 8)]),
           "3c2a1c", bevel=4, grain="v", ink=1.2, shadow=8, normal=(-0.7, 0, 0.7))
    pic = shade(L, lights([Light(x - 140, 380, 140, "8cb0e0", 1.2, 300)]), CHILL)
    cutout(scene, "door_puzzle_open", L, "drzwi_puzzle_open", pic)


# --- the skulls on the ledge ----------------------------------------------------------------------------
def paint_skulls(scene):
    """The jaws' four frames: no eye, eye 1, eye 2, both.  An eye set makes its skull's jaw drop."""
    for frame, eyes in ((1, ()), (2, (1,)), (3, (2,)), (4, (1, 2))):
        L = Layer(748, 330, 200, 120, z=20, seed="chapel/skulls")
        for k, (x, y) in enumerate(SKULLS_AT, 1):
            L.seed("chapel/skull %d" % k)
            with L.at(x, y, 0.36, 0, flip=1 if k == 1 else -1):
                skull(L, turn=10, gape=14 if k in eyes else 2)
            g = 1 if k == 1 else -1
            for ex in (x + g * 14.7, x - g * 9.1):
                ey = y + 2.2
                if k in eyes:
                    L.part(ellipse(ex, ey, 4.6, 4), "e8a040", bevel=3, metal=0.4, rough=0.1, ink=0.8, z=30, unlit=0.7)
                    L.paint(ellipse(ex - 1, ey - 1, 1.5), "fff4c0", 1, 0.5, 1)
        pic = with_shadow(L, shade(L, lights([Light(845, 300, 120, "8cb0e0", 1.0, 200)]), CHILL), 5, 6, 4)
        cutout(scene, "skulls_%d" % frame, L, "szczeki_%d" % frame, pic)
    G = Layer(700, 250, 300, 260, seed="chapel/skulls glow")
    m = sum(glow(G, x + 3, y + 2, 24) for x, y in SKULLS_AT) * 0.55 + glow(G, 845, 400, 110) * 0.3
    cutout(scene, "skulls_light", G, "swiatlo", tint(np.clip(m, 0, 1), "ffb060"), symbol="chapel_air", blend="add")


# --- the candles' flames and light ------------------------------------------------------------------------
def paint_candle_flames(scene):
    for i, (x, y) in enumerate(CANDLES_AT, 1):
        fx = Layer(x - 14, y - 40, 28, 44, seed="chapel/flame %d" % i)
        frames = [flame(fx, x, y + 2, 7, 32, phase=i * 1.7 + k * 0.8) for k in range(6)]
        scene.sequence("candle_flame_%d" % i, frames, (fx.x, fx.y), "chapel_air", name="flame_%d" % i)
    for i, (x, y) in enumerate(CANDLES_AT, 1):
        G = Layer(x - 260, y - 260, 520, 520, seed="chapel/candle light %d" % i)
        m = glow(G, x, y - 8, 24) * 0.5 + glow(G, x, y + 40, 160) * 0.16
        cutout(scene, "candle_light_%d" % i, G, "swieca_swiatlo_%d" % i, tint(np.clip(m, 0, 1), "ffa850"),
               symbol="chapel_air", blend="add")


# --- the angel ----------------------------------------------------------------------------------------------
ANGEL_LIGHT = [Light(512, 90, 160, "ffe0a8", 2.0, 260)]
ANGEL_BOX = (400, 100, 224, 462)  # x, y, w, h of the figure on its drum


def angel_lights():
    return lights([Light(300, 200, 180, "a8c4f0", 1.4, 300)])


def angel_figure(L, eyes_open=True):
    """The stone angel: a robed figure on a drum, a stole crossed below the socket of its heart."""
    cx = 512
    hx, hy = HEART
    foot = 500  # the robe's hem on the drum
    with L.at(cx, 0):
        L.part(mirrored(f"0,{foot} 50,{foot}! 52,{foot + 50} 0,{foot + 54}"), "8a8a90", bevel=6, ink=1.2, shadow=6,
               rough=1.2, z=2)  # the drum it stands on
        L.part(ellipse(0, foot, 50, 10), "9a9aa0", bevel=4, normal=(0, -0.6, 0.8), ink=1, shadow=0, z=3)
        # the robe, falling in long folds from the shoulders, wider at the hem
        L.part(mirrored(f"0,208 24,210 44,230! 50,290 46,360 54,430 62,{foot - 2} 0,{foot + 6}"), MARBLE, bevel=22,
               ink=1.2, shadow=6, z=6, rough=0.9)
        L.part(mirrored(f"0,{foot - 6} 62,{foot - 8} 66,{foot}! 0,{foot + 8}"), "b8b2a8", bevel=4, ink=1, z=8)
    L.seed("chapel/angel folds")
    for dx, y0 in ((-34, 330), (-18, 300), (-2, 320), (14, 310), (30, 340), (44, 400), (-48, 410)):
        L.fold(curve([(cx + dx, y0), (cx + dx * 1.15 + L.uniform(-3, 3), (y0 + foot) / 2), (cx + dx * 1.3, foot - 4)]), 7, 1.0)
    # a stole crossing the breast below the heart's socket, its hem worked with stars (as the close-up shows)
    for f in (1, -1):
        band = curve([(cx + f * 44, 206), (cx + f * 36, 250), (cx - f * 7, 291), (cx - f * 21, 337), (cx - f * 34, 430)])
        L.part(tube(band, 11, 12, 13, 13, 14), "b4ae9e", bevel=4, ink=1.1, shadow=4, z=12 + (f > 0))
    # the heart's socket: a hollow in the breast, ringed in bronze
    L.part(ellipse(hx, hy, 17, 16), "181418", bevel=5, ink=1.2, normal=(0, 0.4, 1), z=14)
    L.line(ellipse(hx, hy, 19, 18), 1.5, 0.8)
    # head, hair and face: the head bowed a little, hair falling to the shoulders
    L.part(tube(f"{cx},218 {cx},192", 20, 17), "c4beb2", ink=1, shadow=4, z=16)
    L.part(spline(f"{cx - 30},150 {cx - 26},128 {cx},118 {cx + 26},128 {cx + 31},152 {cx + 36},206 {cx + 24},214 "
                  f"{cx - 24},214 {cx - 36},206"), "a8a298", bevel=10, ink=1.2, shadow=5, z=17)
    L.part(spline(f"{cx - 23},150 {cx - 20},132 {cx},126 {cx + 20},132 {cx + 23},152 {cx + 18},182 {cx},196 "
                  f"{cx - 18},182"), "d8d2c6", bevel=12, ink=1.2, shadow=4, z=18)
    L.part(spline(f"{cx - 26},150 {cx - 22},126 {cx},116 {cx + 22},126 {cx + 27},150 {cx + 14},134 {cx},138 {cx - 14},134"),
           "b2ac a2".replace(" ", ""), bevel=6, ink=1.1, shadow=3, z=20)
    for f in (-1, 1):
        L.fold(curve([(cx + f * 24, 156), (cx + f * 29, 184), (cx + f * 30, 208)]), 3, 0.8)
        ex = cx + f * 10
        L.dent(ellipse(ex, 158, 8, 4), 2.5, 1.2, 0.4)  # the socket under the brow
        if eyes_open:
            L.paint(ellipse(ex, 159, 5, 2.2), "eae6dc", 0.9, 0.4)
            L.paint(ellipse(ex, 159, 1.8), "2a2624", 0.9, 0.3)
        else:
            L.line(curve([(ex - 6, 158), (ex, 161), (ex + 6, 158)]), 1.4, 0.85)
        L.line(curve([(ex - 7, 152 - f * 0), (ex, 150), (ex + 7, 152)]), 1.0, 0.5)  # the brow
    L.bump(tube(f"{cx},152 {cx + 1},172", 4, 6), 2.5, 1)  # the nose
    L.line(curve([(cx - 3, 173), (cx + 3, 173)]), 0.9, 0.6)
    L.line(curve([(cx - 6, 182), (cx, 184), (cx + 6, 182)]), 1.1, 0.7)


def paint_angel(scene):
    x, y, w, h = ANGEL_BOX
    for file, name, eyes in (("angel", "aniol", True), ("angel_blink", "aniol_miga", False)):
        L = Layer(x, y, w, h, z=60, seed="chapel/angel")
        angel_figure(L, eyes)
        pic = with_shadow(L, shade(L, angel_lights(), CHILL), 8, 6, 6)
        cutout(scene, file, L, name, pic, symbol="chapel_angel")
    # the heart socket's two frames: the empty bronze rim, the heart in place
    hx, hy = HEART
    S = Layer(hx - 26, hy - 26, 52, 52, z=70, seed="chapel/heart socket")
    S.part([ellipse(hx, hy, 20, 19), ellipse(hx, hy, 16, 15)], "8a6a3a", bevel=2, metal=0.8, ink=1, shadow=2)
    cutout(scene, "heart_socket", S, "serce_1", shade(S, angel_lights(), CHILL), symbol="chapel_angel")
    H = Layer(hx - 26, hy - 26, 52, 52, z=72, seed="chapel/heart")
    H.part([ellipse(hx, hy, 20, 19), ellipse(hx, hy, 16, 15)], "8a6a3a", bevel=2, metal=0.8, ink=1, shadow=2)
    heart_shape(H, hx, hy, 0.5)
    pic = over(shade(H, angel_lights(), CHILL), tint(glow(H, hx, hy, 10) * 0.5, "ff7040"))
    cutout(scene, "heart", H, "serce_2", pic, symbol="chapel_angel")


def heart_shape(L, x, y, s):
    """A carved heart of red stone with gold veins, about 60 s wide, centred on (x, y)."""
    with L.at(x, y, s):
        L.part(mirrored("0,-14 10,-26 26,-26 34,-12 30,6 0,34!"), "a8302a", bevel=12, metal=0.3, rough=0.15, ink=1.2,
               shadow=4, unlit=0.15)
        L.line(curve([(-16, -16), (-6, 0), (4, -8), (12, 10)]), 1.2, 0.6)
        L.paint(ellipse(-12, -14, 6, 4), "ffc0a0", 0.6, 3)


def wing_shape(L, length):
    """A stone wing along +x from the shoulder at (0, 0), its leading edge up; feathers one by one,
    the flight feathers first, then the arm, then two rows of coverts over it."""
    k = length / 180
    with L.at(0, 0, k):
        for j in range(10):  # secondaries, hanging from the arm, each overlapping the next
            root, tip = (14 + j * 12, 4 - j * 1.6), (20 + j * 13.5, 90 - j * 3.2)
            L.part(tube(curve([root, ((root[0] + tip[0]) / 2 + 4, (root[1] + tip[1]) / 2), tip]), 12, 24, 22, 9),
                   colour("bdb7aa") * (0.88 + 0.01 * j), bevel=7, ink=1.1, shadow=4, z=1 + j * 0.1)
            L.fold(curve([root, tip]), 2.0, 0.5)
        for j in range(8):  # primaries, fanning out to the tip
            root, tip = (118 + j * 8, -6 - j * 2), (150 + j * 10.5, 82 - j * 13)
            L.part(tube(curve([root, ((root[0] + tip[0]) / 2 + 5, (root[1] + tip[1]) / 2), tip]), 10, 22, 19, 7),
                   colour("c8c2b4") * (0.9 + 0.015 * j), bevel=7, ink=1.1, shadow=4, z=3 + j * 0.1)
            L.fold(curve([root, tip]), 2.0, 0.5)
        L.part(spline("0,-14 50,-38 120,-46 184,-24 176,-8 100,-2 30,14 0,12"), "c4beb0", bevel=12, ink=1.2, shadow=6,
               z=6)
        for row, (y0, n, rx, ry) in enumerate(((8, 10, 15, 16), (-14, 9, 12, 12))):
            for j in range(n):
                t = j / (n - 1)
                x, y = 10 + t * (150 - row * 10), y0 - t * (12 + row * 14) + 4 * row
                L.part(spline(f"{x - rx},{y - ry * 0.4} {x},{y - ry * 0.6} {x + rx},{y - ry * 0.3} {x + rx * 0.5},"
                              f"{y + ry * 0.6} {x},{y + ry}! {x - rx * 0.6},{y + ry * 0.5}"),
                       colour("d2ccc0") * (0.94 + 0.04 * row), bevel=6, ink=1, shadow=3, z=8 + row + t * 0.1)
        L.part(polygon([(174, -28), (192, -20), (180, -6), (164, -16)]), "e8c870", bevel=3, metal=0.85, rough=0.06,
               ink=1, shadow=2, z=12)  # the polished tip that throws the light


def paint_wings(scene):
    for wing in (1, 2):
        sx, sy = SHOULDERS[wing]
        for pos in (1, 2, 3, 4):
            tx, ty = wing_tip(wing, pos)
            length = np.hypot(tx - sx, ty - sy)
            ang = np.degrees(np.arctan2(ty - sy, tx - sx))
            L = Layer(sx - 230, sy - 230, 460, 460, z=55, seed="chapel/wing %d" % wing)
            # the tip's gem sits 184 along the wing, 16 above its axis: aim so that it lands on the computed tip
            off = np.degrees(np.arctan2(16, 184))
            if wing == 1:
                with L.at(sx, sy, 1, ang - 180 - off, flip=-1):
                    wing_shape(L, length * 180 / np.hypot(184, 16))
            else:
                with L.at(sx, sy, 1, ang + off):
                    wing_shape(L, length * 180 / np.hypot(184, 16))
            pic = with_shadow(L, shade(L, angel_lights(), CHILL), 8, 8, 6, 0.55)
            cutout(scene, "wing_%d_%d" % (wing, pos), L, "skrzydlo_%d_stan_%d" % (wing, pos), pic, symbol="chapel_angel",
                   pivot=(sx - L.x, sy - L.y))
            for ray, (a, b, _) in enumerate(wing_rays(wing, pos), 1):
                paint_ray(scene, "wing_%d_%d_ray_%d" % (wing, pos, ray), "skrzydlo_%d_stan_%d_promien_%d" % (wing, pos, ray),
                          a, b)


def paint_ray(scene, file, name, a, b, width=5.0):
    """A beam of light from a to b: a hot core in a soft sheath, a flare where it starts, a splash where it lands."""
    (ax, ay), (bx, by) = a, b
    x0, y0 = min(ax, bx) - 40, min(ay, by) - 40
    R = Layer(x0, y0, abs(bx - ax) + 80, abs(by - ay) + 80, seed="chapel/" + file)
    path = curve([a, b])
    m = R.mask(tube(path, width * 3.2, width * 4.2), 6) * 0.22 + R.mask(tube(path, width, width * 1.3), 1.2) * 0.7
    m = m * (0.85 + 0.15 * R.field("mid"))
    m = np.maximum(m, glow(R, ax, ay, 7) * 0.9)
    m = np.maximum(m, glow(R, bx, by, 12) * 0.75)
    cutout(scene, file, R, name, tint(np.clip(m, 0, 1), RAY), symbol="chapel_rays", blend="add")


def mirror_shape(L, mirror, pos, part):
    """A round mirror in a bronze ring, turned on its fork; part is 'frame', 'glass', 'crack' or a piece 1..4."""
    mx, my = MIRRORS[mirror]
    nx, ny = mirror_normal(mirror, pos)
    ang = np.degrees(np.arctan2(nx, -ny))  # the glass line runs across the facing
    with L.at(mx, my, 1, ang):
        if part == "frame":
            L.part(ellipse(0, 5, 30, 11), "5a4424", bevel=4, metal=0.7, ink=1.2, shadow=5)  # the back
            L.part([ellipse(0, 0, 30, 10), ellipse(0, 0, 25, 7)], "b08c46", bevel=3, metal=0.85, rough=0.1, ink=1.1,
                   shadow=3, z=4)
            for f in (-1, 1):
                rivet(L, f * 30, 2, 3.2, "8a7040", z=6)
        elif part == "glass":
            L.part(ellipse(0, 0, 25, 7), "8cb4d4", bevel=3, metal=0.95, rough=0.03, ink=0.6, shadow=0, z=5, unlit=0.2)
            L.paint(ellipse(-8, -2, 8, 2.4), "f4f8ff", 0.7, 1.5)
        elif part == "crack":
            L.part(ellipse(0, 0, 25, 7), "141a22", bevel=2, ink=0.8, shadow=0, z=5)
            for p in ("-14,-3 -4,1 6,-2", "-2,5 2,0 14,3"):
                L.line(p, 0.8, 0.5)
        else:
            q = [(0, 0)] + [(25 * np.cos(t), 7 * np.sin(t)) for t in np.linspace((part - 1) * np.pi / 2, part * np.pi / 2, 8)]
            L.part(polygon(q), "8cb4d4", bevel=1.5, metal=0.95, rough=0.04, ink=0.9, shadow=1, z=6, unlit=0.2)


def paint_mirrors(scene):
    for mirror in (1, 2):
        mx, my = MIRRORS[mirror]
        for pos in (1, 2, 3, 4):
            for part, file, name in (("frame", "mirror_%d_%d", "lustro_%d_stan_%d"),
                                     ("glass", "mirror_%d_%d_glass", "lustro_%d_stan_%d_odbicie")):
                L = Layer(mx - 44, my - 44, 88, 88, z=70, seed="chapel/mirror %d %s" % (mirror, part))
                mirror_shape(L, mirror, pos, part)
                pic = shade(L, angel_lights(), CHILL, 0.2)
                if part == "frame":
                    pic = with_shadow(L, pic, 4, 6, 3, 0.6)
                cutout(scene, file % (mirror, pos), L, name % (mirror, pos), pic, symbol="chapel_angel")
            a, b = mirror_ray(mirror, pos)
            paint_ray(scene, "mirror_%d_%d_ray" % (mirror, pos), "lustro_%d_stan_%d_promien" % (mirror, pos), a, b, 4.5)
    # mirror 1 broken: it never turns while broken, so its crack and pieces sit at position 1
    mx, my = MIRRORS[1]
    for part, file, name in (("crack", "mirror_1_crack", "pekniecie"),) + tuple(
            (k, "mirror_1_piece_%d" % k, "element_%d" % k) for k in (1, 2, 3, 4)):
        L = Layer(mx - 44, my - 44, 88, 88, z=72, seed="chapel/mirror 1 %s" % part)
        mirror_shape(L, 1, 1, part)
        cutout(scene, file, L, name, shade(L, angel_lights(), CHILL, 0.2), symbol="chapel_angel")


def paint_stair(scene):
    """The stair down that the sunk angel uncovers, under the angel."""
    cx, cy, rx, ry = DAIS
    Z = Layer(cx - rx - 10, cy - ry - 10, 2 * rx + 20, 2 * ry + 50, z=80, seed="chapel/stair")
    Z.part(ellipse(cx, cy, rx - 24, ry - 7), "3a3a42", bevel=4, ink=1.3, normal=(0, 0.6, 0.8), shadow=0)  # the shaft's lip
    Z.part(ellipse(cx, cy + 2, rx - 34, ry - 11), "060508", bevel=8, ink=1.0, shadow=0, z=2)
    for i in range(5):  # a spiral of steps going down, each darker
        a0 = np.radians(200 + i * 34)
        x, y = cx + (rx - 60) * np.cos(a0) * 0.8, cy + 4 + (ry - 16) * np.sin(a0) * 0.6 + i * 2
        Z.part(polygon([(x - 22, y - 5), (x + 22, y - 6), (x + 20, y + 4), (x - 20, y + 5)]), colour("5a5458") * (1 - i * 0.16),
               bevel=2, ink=0.9, normal=(0, -0.8, 0.6), shadow=3, z=4 + i)
    pic = shade(Z, [Light(cx, cy + 30, -40, "ffa050", 3, 70), Light(cx - 60, cy - 60, 100, "8cb0e0", 0.6, 200)], CHILL)
    pic = over(pic, tint(Z.mask(ellipse(cx + 10, cy + 10, rx - 70, ry - 20), 10) * 0.35, "ff8a30"))
    cutout(scene, "stair", Z, "zejscie", pic, symbol="chapel_angel")


def paint_dais_front(scene):
    """The dais's near rim, drawn over the angel so that it sinks into the floor."""
    cx, cy, rx, ry = DAIS
    F = Layer(cx - rx - 10, cy - 2, 2 * rx + 20, ry + 44, z=90, seed="chapel/dais front")
    F.part(spline(f"{cx - rx},{cy} {cx - rx},{cy + 26} {cx},{cy + ry + 26} {cx + rx},{cy + 26} {cx + rx},{cy} "
                  f"{cx},{cy + ry}"), "6a6a74", bevel=5, ink=1.2, normal=(0, 0.1, 1), shadow=0)
    F.part(spline(f"{cx - rx},{cy} {cx},{cy + ry} {cx + rx},{cy} {cx + rx - 4},{cy + 3} {cx},{cy + ry - 6} "
                  f"{cx - rx + 4},{cy + 3}"), "8a8a92", bevel=2, ink=0.8, shadow=0, z=2)
    for k in range(5):
        a, b = np.radians(144 * k), np.radians(144 * (k + 1))
        p = [(cx + 22 * np.sin(a), cy + 42 - 14 * np.cos(a)), (cx + 22 * np.sin(b), cy + 42 - 14 * np.cos(b))]
        F.dent(tube(curve(p), 2.2, 2.2), 2, 0.6)
    Y = rows(F)
    F.buf[8] *= 0.55 + 0.45 * smoothstep(cy + 60, cy, Y)
    cutout(scene, "dais_front", F, "cokol", shade(F, lights(), CHILL), symbol="chapel_angel_front")


# --- the air: the angel's light, dust ---------------------------------------------------------------------
def paint_air(scene):
    A = Layer(160, 30, 704, 600, seed="chapel/angel light")
    Y = rows(A)
    shaft = A.mask(polygon([(BOSS[0] - 20, BOSS[1]), (BOSS[0] + 20, BOSS[1]), (640, 560), (384, 560)]), 30)
    m = shaft * 0.16 * smoothstep(620, 200, Y) + glow(A, *BOSS, 26) * 0.8 + glow(A, 512, 320, 240) * 0.2
    cutout(scene, "angel_light", A, "aniol_swiatlo", tint(np.clip(m, 0, 1), "ffe2b0"), symbol="chapel_air", blend="add")
    D = Layer(300, 100, 420, 480, seed="chapel/dust")
    pts = [(512 + D.rng.normal() * 60 * (0.4 + t), 120 + t * 440) for t in D.uniform(0, 1, 80)]
    cutout(scene, "dust", D, "kurz", motes(D, pts, alpha=0.7), symbol="chapel_air", blend="add")
    for x, top, w, sill in LANCETS:
        S = Layer(x - 80, top - 60, 300, 560, seed="chapel/moon shaft %d" % x)
        f = 1 if x < 512 else -1
        m = S.mask(polygon([(x - w, top), (x + w, top - 30), (x + f * 200 + 60, 640), (x + f * 200 - 60, 660)]), 20)
        cutout(scene, "moon_shaft_%d" % (1 if x < 512 else 2), S, "smuga_%d" % (1 if x < 512 else 2),
               tint(m * 0.09, "a8d0f8"), symbol="chapel_air", blend="add")


def paint_front(scene):
    N = Layer(LEFT, 0, WIDTH, HEIGHT, z=330, seed="chapel/front")
    for x0, x1 in ((LEFT - 20, -70), (1110, RIGHT + 20)):  # near piers framing the room
        for y in range(800, -60, -80):
            stone(N, [(x0, y - 80), (x1, y - 80), (x1, y), (x0, y)], bevel=22, chip=3, ink=1.6, col=colour("4a4a52"))
    N.seed("chapel/front chain")
    chain(N, "1080,-10 1084,110 1086,210", 1.9)
    N.part(ellipse(1086, 240, 24, 30), IRON, metal=0.7, bevel=6)  # an empty censer
    pic = shade(N, [Light(512, 420, 60, "7c9cd0", 1.1, 620), Light(190, 440, 60, "ff9848", 1.0, 340),
                    Light(-74, 460, 20, "ff9448", 1.4, 160)], CHILL)
    scene.picture("front", pic, (N.x, N.y), "chapel_front", name="front")


GROUPS = ("chapel_far", "chapel_room", "chapel_mid", "chapel_angel", "chapel_rays", "chapel_angel_front", "chapel_front",
          "chapel_air")


def paint(scene):
    for group in GROUPS:  # the places movie lists the groups back to front
        scene.symbols.setdefault(group, [])
    paint_far(scene)
    paint_room(scene)
    paint_puzzle_door(scene)
    paint_skulls(scene)
    paint_candle_flames(scene)
    paint_stair(scene)
    paint_angel(scene)
    paint_wings(scene)
    paint_mirrors(scene)
    paint_dais_front(scene)
    paint_air(scene)
    paint_front(scene)
