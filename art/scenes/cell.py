"""Screen 1: the cell.

Layer groups, back to front: cell_far (night sky and the corridor beyond the
grate), cell_room (walls, vault, floor: whole, with nothing that moves), cell_mid
(every object that moves, changes or is taken, each with its own shadow),
cell_front (the dark foreground) and cell_air (light and dust, drawn additively).
"""
import numpy as np

from painter import (AMBIENT, Layer, Light, box, colour, curve, drop_shadow, ellipse, flame, glow, mirrored, motes,
    over, polygon, rounded, rows, shade, smoothstep, spline, tint, tube)
from props import (BONE, IRON, bone, chain, floor, foot, grate, hand, opening, pier, rag, ribcage, ring, ring_bolt,
    rivet, skull, stone, wall)
from props.arches import arch

from _cell import DUSK, FLOOR, GRATE_X, HEIGHT, LEFT, RIGHT, TORCH_AT, WIDTH, WINDOW, room_lights

FOLDER = "cell"
WX, WY = WINDOW
GRATE_TOP, GRATE_W, GRATE_H = 300, 112, 140  # springing line, half width and rise of the grate's arch


def right_wall(p):
    """Perspective of the right wall: it recedes toward the back wall at x 930."""
    return np.c_[p[:, 0], 380 + (p[:, 1] - 380) * (1 + (p[:, 0] - 930) / 1250)]


def left_wall(p):
    return np.c_[p[:, 0], 380 + (p[:, 1] - 380) * (1 + (40 - p[:, 0]) / 520)]


SHAFT = polygon([(WX - 74, WY - 20), (WX + 40, WY - 76), (WX + 560, 700), (WX + 150, 760), (WX - 74, WY + 100)])


def shaft_mask(layer):
    return layer.mask(SHAFT, 13)


def lights(extra=()):
    return room_lights(shaft_mask, extra)


def with_shadow(layer, picture, dx=6, dy=8, soften=5, strength=0.7):
    """The object's own contact shadow under it, in the same picture."""
    return over(drop_shadow(layer.alpha().clip(0, 1), dx, dy, soften, strength), picture)


# --- far: the sky through the window and the corridor beyond the grate ---------------------------
def paint_far(scene):
    L = Layer(LEFT, 0, WIDTH, HEIGHT, z=-120, seed="cell/far")
    L.part(box(WX - 280, 20, WX + 280, 360), "1c3860", unlit=1, ink=0, shadow=0, bevel=1)
    L.paint(box(WX - 280, 20, WX + 280, 360), "2a4a74", 0.5, 0)
    L.paint(box(WX - 280, 20, WX + 280, 360), "1c3860", 1, 0)
    L.seed("cell/stars")
    for _ in range(40):
        L.paint(ellipse(L.uniform(WX - 270, WX + 270), L.uniform(30, 250), L.uniform(0.5, 1.0)), "dce8f4",
                L.uniform(0.4, 0.9))
    L.paint(ellipse(WX - 14, 170, 74), "8fb8d8", 0.9, 22)
    L.paint(ellipse(WX - 10, 174, 44), "f2f8ee", 1, 0.8)
    for x, y, r in ((WX - 26, 160, 9), (WX + 6, 152, 6), (WX + 12, 188, 10)):
        L.paint(ellipse(x, y, r), "c4d6dc", 0.6, 2)
    for p in ("%d,128 %d,118 %d,128" % (WX - 90, WX - 30, WX + 40), "%d,252 %d,240 %d,246" % (WX - 30, WX + 10, WX + 70)):
        L.paint(tube(p, 2, 14, 8, 2), "41628a", 0.8, 2.5)
    # far hills and a tower on them
    L.part(polygon([(WX - 280, 290), (WX - 200, 270), (WX - 100, 262), (WX - 60, 276), (WX - 20, 250), (WX + 40, 270),
                    (WX + 90, 256), (WX + 150, 282), (WX + 220, 268), (WX + 280, 286), (WX + 280, 360), (WX - 280, 360)]),
           "1c3050", unlit=1, ink=0, shadow=0)
    L.part(polygon([(WX + 52, 262), (WX + 52, 214), (WX + 48, 214), (WX + 60, 186), (WX + 72, 214), (WX + 68, 214),
                    (WX + 68, 262)]), "162640", unlit=1, ink=0, shadow=0)
    L.paint(box(WX + 58, 224, WX + 62, 232), "ffc060")
    # the corridor: a receding passage of arches lit by a fire out of sight
    with L.at(warp=right_wall):
        wall(L, 820, RIGHT + 40, 40, 620, size=0.7)
        L.part(box(820, 596, RIGHT + 40, 740), "6a645c", bevel=2, normal=(0, -1, 0.6), rough=1.5)
        L.paint(box(GRATE_X - 70, 260, GRATE_X + 90, 560), "ffb45a", 1, 8, 1)
        for k in (0.42, 0.58, 0.76, 0.94):
            with L.at(GRATE_X + 20, 420, k):
                L.part([box(-260, -360, 260, 200), opening(0, -70, 108, 135, 199)], "6a5c54", bevel=2, shadow=0, ink=0,
                       z=(k - 1) * 160)
                L.part(box(-270, 198, 270, 330), "7a6c60", bevel=1, shadow=0, normal=(0, -1, 0.5), rough=1.5,
                       z=(k - 1) * 160)
                ring(L, 0, -70, 108, 135, 30, 5, 200, z=(k - 1) * 160)
                L.paint(box(-270, -360, 270, 330), "d8601c", 0.13, 0, 0.8)
        L.paint(ellipse(GRATE_X + 20, 320, 62, 95), "ffb058", 0.6, 26, 1)
        L.paint(box(GRATE_X - 140, 520, GRATE_X + 160, 660), "30140c", 0.55, 22, 0.5)
    pic = shade(L, [Light(GRATE_X + 20, 420, -130, "ff8c3c", 7, 140), Light(GRATE_X + 20, 420, 0, "ff7030", 0.5, 250)],
                AMBIENT)
    scene.picture("far", pic, (L.x, L.y), "cell_far", name="far")


# --- the room: walls, vault, window, floor --------------------------------------------------------
def paint_room(scene):
    M = Layer(LEFT, 0, WIDTH, HEIGHT, seed="cell/room")
    M.part(box(LEFT, FLOOR - 10, RIGHT, HEIGHT), "26241f", bevel=1, ink=0, shadow=0)
    M.seed("cell/floor")
    floor(M, [FLOOR - 4, 578, 600, 627, 660, 702, 752, 812], 500, 300, x_range=(-900, 900))
    M.seed("cell/back wall")
    wall(M, 40, 930, -10, FLOOR, dim=0.92)
    M.seed("cell/left wall")
    with M.at(warp=left_wall):
        wall(M, LEFT - 20, 40, -10, FLOOR, lean=0.7, dim=0.72)
    M.seed("cell/right wall")
    with M.at(warp=right_wall):
        wall(M, 930, RIGHT + 20, -10, FLOOR, lean=-0.35)
        M.part(opening(GRATE_X, GRATE_TOP, GRATE_W + 16, GRATE_H + 10, FLOOR), "4a4640", bevel=3, normal=(-0.9, 0, 0.6),
               rough=1.5)
        hole = M.mask(opening(GRATE_X - 8, GRATE_TOP, GRATE_W + 8, GRATE_H + 8, FLOOR + 3))
        M.erase(hole)  # the grate and the corridor show through
        ring(M, GRATE_X, GRATE_TOP, GRATE_W + 16, GRATE_H + 10, 40, 6, FLOOR, z=10)
    # the window: a deep splayed opening with a sill
    M.seed("cell/window")
    outer, inner = opening(WX, 176, 92, 112, 300), opening(WX - 8, 172, 66, 86, 276)
    M.part(outer, "77776f", bevel=2, rough=1.4)
    for i, j in zip([0, 1, 5, 10, 15, 20, 25, 29, 30], [1, 5, 10, 15, 20, 25, 29, 30, 0]):
        q = np.array([outer[i], outer[j], inner[j], inner[i]])
        n = (WX - 8, 176) - q.mean(0)
        stone(M, q, normal=(*(n / np.hypot(*n) * 1.3), 0.5), bevel=3, shadow=1, chip=0.8)
    M.erase(M.mask(inner))
    ring(M, WX, 176, 92, 112, 27, 5, 300)
    for x in (WX - 46, WX - 18, WX + 8, WX + 34):
        M.part(tube(f"{x},{98 if abs(x - WX) < 30 else 112} {x + 1},180 {x},274", 6, 6), "18181e", metal=0.2, shadow=0)
    M.part(tube(f"{WX - 70},150 {WX - 8},148 {WX + 54},150", 6, 6), "18181e", metal=0.2, shadow=0)
    stone(M, [(WX - 114, 296), (WX + 116, 296), (WX + 108, 322), (WX - 106, 322)], shadow=9, shadow_strength=0.8, z=12)
    # the vault: two piers and the rib between them, with a hole in its crown
    M.seed("cell/vault")
    M.darken(M.mask(tube(arch(470, 290, 420, 290, 20), 110, 110), 22), 0.6)
    ring(M, 470, 290, 425, 286, 44, 11, 292, z=30, shadow=7)
    ring(M, 470, 290, 407, 268, 19, 9, 292, z=24, bevel=9)
    # broken stones around the hole, the dark beyond it, roots hanging through
    for q in ([(452, -4), (486, -6), (480, 18), (456, 26)], [(560, -6), (600, -2), (596, 28), (566, 30)],
              [(470, 30), (506, 42), (500, 62), (466, 52)], [(540, 40), (578, 34), (584, 56), (546, 64)]):
        stone(M, q, bevel=6, chip=2.4, z=40, shadow=6, normal=(0, 0.5, 0.85))
    hole = spline("474,4 512,-6 560,2 578,22 556,44 522,40 494,48 466,28")
    M.part(hole, "07080c", bevel=8, ink=1.6, chip=2.5, shadow=6, normal=(0, 0.7, 0.7), z=20)
    M.paint(spline("490,10 520,2 552,10 548,28 514,26 496,32"), "1e2e48", 0.9, 6, 0.7)
    M.paint(ellipse(520, 12, 14, 8), "5a7ca8", 0.6, 5, 0.9)
    for x, l in ((496, 70), (512, 46), (534, 96), (552, 58)):
        M.part(tube(curve([(x, 24), (x + M.uniform(-6, 6), 24 + l * 0.5), (x + M.uniform(-8, 8), 24 + l)]), 3.2, 2, 0.6),
               "3a2c1c", ink=0.6, shadow=3, z=50)
    for x in (40, 880):
        M.seed("cell/pier %d" % x)
        M.darken(M.mask(box(x - 50, 290, x + 50, FLOOR + 20), 16), 0.6)
        pier(M, x, 290, FLOOR + 6)
    # damp, moss and the prisoner's scratchings
    Y = rows(M)
    drip_field, big, mid, fine = M.field("drip"), M.field("big"), M.field("mid"), M.field("fine")
    M.buf[0:3] *= 1 - 0.33 * smoothstep(0.2, 1.6, drip_field * 0.7 + big * 0.6) * (Y < FLOOR)
    moss = smoothstep(1.25, 1.6, M.field("big", flip=True) * 0.5 + mid * 0.35 + fine * 0.25
                      + 1.1 * np.exp(-(((Y - FLOOR + 10) / 70) ** 2)) + 1.4 * glow(M, WX, 330, 110)) * 0.7
    M.buf[0:3] += (colour("4c5e34")[:, None, None] * M.buf[12] - M.buf[0:3]) * moss
    M.seed("cell/scratchings")
    for g in range(6):
        x, y = 404 + g % 3 * 40, 330 + g // 3 * 34 + M.uniform(-3, 3)
        for i in range(4):
            M.paint(tube(f"{x + i * 7},{y + M.uniform(-2, 2)} {x + i * 7 + M.uniform(-2, 2)},{y + 24}", 1, 2.2, 1),
                    "d8d4c4", 0.7)
        M.paint(tube(f"{x - 4},{y + 19} {x + 27},{y + 5}", 1, 2.2, 1), "d8d4c4", 0.7)
    M.paint(tube("408,420 420,404 438,414 452,400", 1, 2, 1), "d8d4c4", 0.6)  # a little drawn bird
    M.paint(ellipse(480, 410, 12, 9), "d8d4c4", 0.0)
    M.line(ellipse(484, 410, 12, 9), 1.2, 0.7)  # a sun
    # ivy below the window
    M.seed("cell/ivy")
    for x, l in ((WX - 84, 150), (WX - 64, 90), (WX + 78, 110), (WX - 102, 60), (WX + 60, 50)):
        p = curve([(x, 320), (x + M.uniform(-9, 9), 320 + l * 0.4), (x + M.uniform(-9, 9), 320 + l * 0.7),
                   (x + M.uniform(-9, 9), 320 + l)])
        M.part(tube(p, 3, 1), "3a3020", ink=0.4, shadow=2)
        for q in p[:: 2 if l > 80 else 3]:
            with M.at(*(q + M.uniform(-6, 6, 2)), M.uniform(0.6, 1.1), M.uniform(-60, 60)):
                M.part(mirrored("0,-4! 6,-7 9,-1! 4,3 0,11!"), colour("58743e") * M.uniform(0.7, 1.2), ink=0.6, shadow=3,
                       height=0.5, z=14)
    # the wall fittings: ring bolts, the shackle chain of the skeleton, the hatch's frame, the mirror's nail
    M.seed("cell/fittings")
    chain(M, "150,214 152,262 148,300", 0.95, "77787e", z=-10)
    ring_bolt(M, 150, 206, 12)
    ring_bolt(M, 826, 168, 12)
    chain(M, "826,176 820,230 812,262", 0.95, "77787e", z=-10)
    ring_bolt(M, 706, 232, 12)
    chain(M, "706,246 706,290 705,318", 0.95, z=-20)  # ends in the shackle that holds the hand
    M.part(box(760, 360, 858, 452), "221c18", bevel=2, ink=1.2, shadow=6)  # the hatch's recess
    # its wooden frame with iron corners, as the close-up shows it
    M.part([box(750, 350, 868, 462), box(764, 364, 854, 448)], "6c4a2c", bevel=3, grain="h", ink=1.1, shadow=5, z=10)
    for x, y, f, g in ((750, 350, 1, 1), (868, 350, -1, 1), (750, 462, 1, -1), (868, 462, -1, -1)):
        M.part(polygon([(x, y), (x + 18 * f, y), (x + 18 * f, y + 5 * g), (x + 5 * f, y + 5 * g), (x + 5 * f, y + 18 * g),
                        (x, y + 18 * g)]), "5c5652", bevel=2, metal=0.6, ink=0.9, shadow=2, z=14)
        rivet(M, x + 5 * f, y + 5 * g, 2.4, "77706a", z=16)
    rivet(M, 594, 196, 3.5)  # the mirror's nail
    M.part(tube("594,198 560,226", 1.4, 1.4), "6a5a40", shadow=2)
    M.part(tube("594,198 628,226", 1.4, 1.4), "6a5a40", shadow=2)
    # a letter lost under the bed, the jug
    M.seed("cell/letter")
    M.part(polygon([(262, 598), (318, 590), (330, 606), (272, 616)]), "c8b890", bevel=2, shadow=3, normal=(0, -0.8, 0.7),
           z=60)
    M.line(polygon([(270, 602), (318, 596), (326, 606)])[:3], 0.8, 0.5)
    M.part(polygon([(322, 592), (332, 596), (330, 606)]), "a89870", bevel=1, shadow=1, z=62)
    M.seed("cell/jug")
    with M.at(596, 668, 0.9):
        M.part(tube("14,-62 38,-58 38,-34 22,-24", 8, 7, 7), "a4623a", z=80)
        M.part(mirrored("0,-76 17,-76! 12,-62 26,-44 29,-22 18,0! 0,3"), "a86840", metal=0.2, rough=0.5, z=80)
        M.part(ellipse(0, -76, 17, 5), "b87850", bevel=2, shadow=1, z=82)
        M.paint(ellipse(0, -76, 13, 3), "140c08")
        M.paint(tube("-27,-40 0,-34 27,-40", 4, 5, 4), "e0c898", 0.6)
        M.line("8,-70! 4,-58! 11,-50! 7,-40!")
    # straw on the floor
    M.seed("cell/straw")
    for cx, cy, w, h, n in ((330, 640, 70, 12, 80), (720, 636, 50, 9, 40)):
        for _ in range(n):
            p = np.array([cx + M.rng.normal() * w, cy + M.rng.normal() * h])
            d = np.array([M.uniform(-26, 26), M.uniform(-7, 7)])
            M.part(tube(curve([p - d, p + (0, M.uniform(-4, 2)), p + d]), 0.8, 2.4, 0.8), colour("b89a54") * M.uniform(0.6, 1.1),
                   ink=0.25, shadow=1.2, normal=(0, -0.5, 1), z=90)
    # hand-placed shade: contact at the floor line, under the bed, the corners, the vignette
    M.buf[8] *= ((1 - 0.5 * np.exp(-(((Y - FLOOR) / 20) ** 2))) * (0.42 + 0.58 * smoothstep(0, 250, Y))
                 * (0.55 + 0.45 * smoothstep(780, 680, Y)))
    M.buf[8] *= np.sqrt(0.25 + 0.75 * smoothstep(0.03, 0.3, glow(M, 520, 390, 520)))
    pool = lambda L: L.mask([polygon([(WX + 240 + i * 70, 700 - i * 14 + 22), (WX + 200 + i * 64, 644 - i * 8),
                                      (WX + 252 + i * 64, 638 - i * 8), (WX + 306 + i * 70, 708 - i * 14)])
                             for i in range(4)], 3.5, False)
    pic = shade(M, lights([Light(WX + 150, 300, 300, "a4d0ff", 4.0, 900, pool)]), AMBIENT)
    scene.picture("room", pic, (M.x, M.y), "cell_room", name="room", trim=False)


# --- the objects ----------------------------------------------------------------------------------
def cutout(scene, file, L, name, pic, pivot=None, symbol="cell_mid", **attrs):
    return scene.picture(file, pic, (L.x, L.y), symbol, name=name, pivot=pivot, **attrs)


def paint_grate(scene):
    L = Layer(GRATE_X - 160, 100, 330, 540, z=6, seed="cell/grate")
    with L.at(warp=right_wall):
        xs = [GRATE_X - 96 + i * 38.4 for i in range(6)]
        grate(L, xs, GRATE_TOP - GRATE_H - 30, FLOOR - 4, [GRATE_TOP - 70, GRATE_TOP + 30, GRATE_TOP + 140, FLOOR - 40])
    pic = shade(L, lights(), AMBIENT)
    # the knight waits in the corridor, just beyond the grate
    scene.instance("cell_gate", "rycerz", "Knight_art", GRATE_X + 6, FLOOR + 4, "art/cast/cast_knight.places.movie",
                   scale="0.92")
    # the grate stands behind the room's arch, so that it rises into the wall when it opens
    cutout(scene, "grate", L, "krata", pic, symbol="cell_gate")


def paint_grate_light(scene):
    # the shadow the bars throw on the floor of the cell: a separate, untouchable layer
    S = Layer(700, FLOOR, 520, HEIGHT - FLOOR, seed="cell/grate shadow")
    bars = [polygon([(x, FLOOR + 16 + (x - 950) * 0.15), (x + 9, FLOOR + 16 + (x - 950) * 0.15),
                     (x * 1.6 - 640 + 20, 780), (x * 1.6 - 640, 780)]) for x in [GRATE_X - 96 + i * 38.4 for i in range(6)]]
    m = S.mask(bars, 2, False) * smoothstep(HEIGHT + 20, FLOOR, rows(S))
    cutout(scene, "grate_shadow", S, "krata_cien", tint(m * 0.55, "0a0604"))
    # the warm spill through the grate, drawn additively
    spill = S.mask(polygon([(GRATE_X - 110, FLOOR + 10), (GRATE_X + 130, FLOOR + 40), (GRATE_X + 60, 780), (720, 780)]), 14)
    cutout(scene, "grate_spill", S, "krata_swiatlo", tint(spill * (1 - m) * 0.22, "ff9448"), symbol="cell_air",
           blend="add")


def paint_bed(scene):
    L = Layer(110, 440, 480, 200, z=50, seed="cell/bed")
    style = dict(grain="h", bevel=3, rough=0.8, chip=0.7)
    for x, y in ((172, 586), (522, 586), (140, 612), (548, 612)):
        L.part(polygon([(x - 10, 520), (x + 10, 520), (x + 8, y), (x - 9, y)]), colour("6a4c32") * (0.5 if y < 600 else 1),
               **{**style, "grain": "v"})
    for i in range(3):
        y = 488 + i * 13
        L.part(polygon([(150 - i * 13 + L.uniform(-5, 5), y), (540 + i * 9, y + 2), (548 + i * 9 + L.uniform(-5, 5), y + 15),
                        (138 - i * 13, y + 13)]), colour("8c6a46") * L.uniform(0.85, 1.1), normal=(0, -0.8, 0.7),
               shadow=2, **style)
    L.part(polygon([(112, 527), (568, 529), (566, 551), (114, 548)]), "6c4c30", **style)
    for x in (138, 544):
        L.part(box(x - 9, 526, x + 9, 552), "48423e", metal=0.5, bevel=2)
        rivet(L, x, 533)
        rivet(L, x, 545)
    for _ in range(110):
        p = np.array([360 + L.rng.normal() * 110, 506 + L.rng.normal() * 6])
        d = np.array([L.uniform(-26, 26), L.uniform(-7, 7)])
        L.part(tube(curve([p - d, p + (0, L.uniform(-4, 2)), p + d]), 0.8, 2.4, 0.8), colour("b89a54") * L.uniform(0.6, 1.1),
               ink=0.25, shadow=1.2, normal=(0, -0.5, 1))
    under = tint(L.mask(polygon([(130, 548), (560, 548), (572, 606), (120, 612)]), 9) * 0.75, "06070c")
    pic = over(under, with_shadow(L, shade(L, lights([Light(700, 330, 120, "ffa858", 1, 200)]), AMBIENT, 0.45, 0.8),
                                  4, 10, 6))
    cutout(scene, "bed", L, "lozko", pic)


def paint_rags(scene):
    """A striped wool blanket thrown over the foot of the bed, hanging to the floor in tatters."""
    L = Layer(440, 470, 170, 160, z=60, seed="cell/rags")
    outline = ("452,500 468,486 496,482 522,488 556,486 578,500 590,526 586,556 592,594! 578,580! 572,612! 556,586! "
               "540,616! 526,584! 508,600! 498,572! 478,590! 466,556 458,528")
    rag(L, outline, "5e4c3c", bevel=11,
        folds=[("476,494 486,526 492,576", 8), ("506,492 514,530 520,588", 8), ("536,494 548,532 550,596", 8),
               ("562,496 574,532 578,584", 7)],
        patch=[(500, 540), (520, 538), (522, 560), (501, 562)])
    L.bump(box(446, 470, 596, 526), -14, 7)
    Y = rows(L)
    for y0 in (512, 548, 584):
        stripe = np.clip(1 - np.abs(Y - (y0 + (L.field("mid") * 2))) / 5, 0, 1)
        L.buf[0:3] += (colour("8c3a2a")[:, None, None] * L.buf[12] - L.buf[0:3]) * stripe * 0.8
    L.paint(box(460, 486, 580, 522), "8a7a62", 0.35, 5)
    pic = with_shadow(L, shade(L, lights(), AMBIENT, 0.5), 4, 8, 5)
    cutout(scene, "rags", L, "szmaty", pic)


def paint_bed_bones(scene):
    """The prisoner lying on the bed: ribcage, arms and legs (the skull is a cut-out of its own)."""
    L = Layer(150, 420, 330, 120, z=70, seed="cell/bed bones")
    with L.at(300, 474, 0.7, -84):
        ribcage(L)
    bone(L, (318, 470), (388, 486), 6.5)
    bone(L, (392, 488), (450, 496), 5.5)
    bone(L, (392, 482), (450, 490), 5)
    foot(L, 458, 492, 1)
    bone(L, (296, 454), (240, 470), 5.5)
    bone(L, (238, 472), (196, 494), 4)
    hand(L, 192, 498, 60, 0.9, 0.9)
    pic = with_shadow(L, shade(L, lights(), AMBIENT, 0.45, 0.8), 3, 6, 3.5, 0.8)
    cutout(scene, "bed_bones", L, "klatka_btn", pic)


def paint_skull(scene):
    L = Layer(160, 400, 100, 110, z=80, seed="cell/skull")
    with L.at(208, 464, 0.38, -70):
        skull(L, -8, 5, 0.8)
    pic = with_shadow(L, shade(L, lights(), AMBIENT, 0.45, 0.8), 3, 6, 3)
    cutout(scene, "skull", L, "czacha", pic, pivot=(208 - L.x, 464 - L.y))
    # the skull in pieces on the floor: the face split from the crown, shards about, and the glass eye
    B = Layer(170, 580, 190, 100, z=100, seed="cell/skull broken")
    with B.at(258, 632, 0.36, 96):
        skull(B, 4, 2, 0.9, jaw=False, cracks=True)
    B.erase(B.mask(polygon([(280, 596), (304, 596), (304, 668), (282, 668), (288, 650), (276, 636), (286, 620), (276, 608)])))
    with B.at(214, 646, 0.3, -150):  # the crown, upturned like a bowl
        B.part(mirrored("0,-98 35,-92 61,-71 71,-40 68,-12 50,-8! 30,-20! 12,-6! 0,-16!"), BONE, bevel=40, height=0.8,
               ink=1.1, shadow=3)
        B.dent(ellipse(0, -40, 40, 30), 10, 10, 0.5)
    for corners in ([(290, 656), (304, 650), (312, 664), (294, 668)], [(178, 664), (190, 658), (196, 668), (182, 672)],
                    [(340, 640), (350, 638), (352, 648), (342, 650)]):
        B.part(rounded(np.array(corners, float)), BONE, bevel=4, ink=0.8, shadow=2, normal=(0, -0.6, 0.8))
    pic = with_shadow(B, shade(B, lights([Light(260, 560, 160, "dcd0b8", 1.6, 120)]), AMBIENT, 0.45, 0.8), 3, 3, 2.5)
    cutout(scene, "skull_broken", B, "czacha_stluczona", pic)
    E = Layer(312, 650, 40, 34, z=110, seed="cell/eye")
    E.part(ellipse(332, 667, 10, 9), "e8e4d8", metal=0.3, rough=0.05, ink=0.9, shadow=2)
    E.paint(ellipse(329, 666, 5.5, 6), "3c8cb4", 1, 0.6)
    E.paint(ellipse(328.5, 666, 2.4, 2.8), "080a10", 1, 0.4, 0.5)
    E.paint(ellipse(326.5, 663, 1.6), "ffffff", 0.9, 0.4, 1)
    pic = with_shadow(E, shade(E, lights(), AMBIENT, 0.3), 2, 3, 2)
    cutout(scene, "eye", E, "czacha_btn", pic)


def paint_wall_skeleton(scene):
    """The prisoner chained to the wall: upper body (szkielet), legs on the floor, and the hand in the shackle."""
    L = Layer(600, 280, 190, 270, z=40, seed="cell/wall skeleton")
    L.part(spline("676,370! 704,372 692,410 698,450! 686,436! 680,466! 672,430! 664,442! 668,400"), "6c5c44", bevel=8,
           chip=1, rough=0.8)  # a shred of shirt
    with L.at(686, 420, 0.9, -4):
        ribcage(L)
    bone(L, (650, 398), (634, 468), 7.5)  # the left arm hangs
    bone(L, (632, 472), (624, 530), 4.4)
    bone(L, (638, 472), (630, 531), 4.0)
    hand(L, 627, 535, 4, 1.0, 0.6)
    bone(L, (724, 396), (714, 352), 7.5)  # the right arm is held up by the shackle
    bone(L, (712, 348), (703, 330), 4.4)
    bone(L, (718, 348), (708, 330), 4.0)
    L.part([ellipse(705, 328, 11, 6), ellipse(705, 328, 6, 2.6)], "5a5a62", metal=0.85, bevel=3, ink=1.1, shadow=3, z=20)
    L.part(box(698, 318, 712, 323), "5a5a62", metal=0.85, bevel=2, ink=0.9, shadow=2, z=20)
    with L.at(676, 356, 0.42, -14):
        skull(L, -14, 8, 0.8)
    pic = with_shadow(L, shade(L, lights(), AMBIENT, 0.45, 0.8), -5, 6, 7, 0.8)
    cutout(scene, "skeleton", L, "szkielet", pic)
    # the legs lying on the floor
    D = Layer(600, 500, 220, 170, z=120, seed="cell/skeleton legs")
    for h, k, f, r in (((664, 540), (640, 580), (626, 646), -1), ((708, 540), (750, 566), (784, 640), 1)):
        bone(D, h, k, 9.5)
        bone(D, (k[0] + 6, k[1] + 8), (f[0] + 6, f[1]), 3.6)
        bone(D, (k[0], k[1] + 6), f, 7)
        D.part(ellipse(*k, 7), BONE, shadow=2)
        foot(D, *f, r)
    pic = with_shadow(D, shade(D, lights(), AMBIENT, 0.45, 0.8), 4, 4, 3)
    cutout(scene, "skeleton_legs", D, "szkielet_dol", pic)
    # the hand in the shackle, and the same hand fallen to the floor
    H = Layer(676, 270, 60, 70, z=60, seed="cell/hand")
    hand(H, 705, 326, 176, 1.25, 0.9, 1.2)
    pic = with_shadow(H, shade(H, lights(), AMBIENT, 0.45, 0.8), -3, 4, 2.5)
    cutout(scene, "hand", H, "hand", pic, pivot=(705 - H.x, 326 - H.y))
    F = Layer(680, 630, 60, 40, z=130, seed="cell/hand fallen")
    hand(F, 690, 648, -78, 0.95, 0.5, 1.3)
    pic = with_shadow(F, shade(F, lights(), AMBIENT, 0.45, 0.8), 2, 3, 2)
    cutout(scene, "hand_fallen", F, "hand_opadnieta", pic)


def paint_mirror(scene):
    """The wall mirror: frame and cracked glass in one picture, with the bare board showing where the loose
    shard sits; the shard (szklo) and the empty slot's splintered edge (szklo_puste) are cut-outs."""
    F = Layer(540, 210, 110, 140, z=30, seed="cell/mirror frame")
    inner = spline("594,233 615,241 621,280 613,321 594,327 575,321 567,280 573,241")
    F.part([spline("594,218 626,230 636,280 622,334 594,342 566,334 552,280 562,230"), inner], "6c4a2c", bevel=5,
           grain="v", metal=0.1, shadow=6)
    for a in range(0, 360, 45):
        rivet(F, 594 + 36 * np.cos(np.radians(a)), 280 + 56 * np.sin(np.radians(a)), 2.6, "b08c46")
    F.part(inner, "5c7a98", bevel=3, metal=0.95, rough=0.04, mottle=0.05, ink=0.8, shadow=0)
    F.paint(polygon([(570, 300), (600, 236), (612, 240), (578, 318)]), "c8dcec", 0.35, 4)
    for c in ("596,234! 592,262! 606,284! 600,326!", "592,262! 572,270!", "606,284! 620,292!"):
        F.line(c, 1.0, 0.9)
    F.part(SHARD, "2a1e16", bevel=1.5, grain="v", ink=0.9, shadow=0)  # the board where the shard sits
    pic = with_shadow(F, shade(F, lights(), AMBIENT, 0.45), 4, 6, 4)
    cutout(scene, "mirror", F, "lustro", pic)
    E = Layer(586, 258, 36, 48, z=31, seed="cell/mirror slot")
    E.part(SHARD, "2a1e16", bevel=1.5, grain="v", ink=0.9, shadow=0)
    E.part(polygon([(608, 266), (614, 270), (612, 280)]), "8aa8c4", bevel=1, metal=0.9, ink=0.7, shadow=1)
    E.part(polygon([(596, 296), (602, 300), (598, 304)]), "8aa8c4", bevel=1, metal=0.9, ink=0.7, shadow=1)
    cutout(scene, "mirror_slot", E, "szklo_puste", shade(E, lights(), AMBIENT, 0.5))
    G = Layer(586, 258, 36, 48, z=32, seed="cell/mirror shard")
    G.part(SHARD, "6c8aa8", bevel=2, metal=0.95, rough=0.03, mottle=0.04, ink=1.0, shadow=0)
    G.paint(polygon([(596, 300), (606, 266), (610, 268), (600, 302)]), "e0ecf4", 0.55, 1.5)
    cutout(scene, "mirror_shard", G, "szklo", shade(G, lights(), AMBIENT, 0.2))


SHARD = polygon([(592, 262), (606, 262), (616, 272), (606, 284), (610, 300), (600, 304), (592, 290)])


def paint_hatch(scene):
    """The mechanism box in the wall: its door shut with four screws, open on the gears, and open with the bar thrown."""
    from props import gear

    frames = []
    for state in (1, 2, 3):
        L = Layer(760, 360, 100, 94, z=40, seed="cell/hatch %d" % state)
        if state == 1:
            L.part(box(764, 364, 854, 448), "5a534c", bevel=4, metal=0.6, rough=0.9, mottle=0.2, ink=1.1, shadow=0)
            L.part(box(774, 374, 844, 438), "4a443e", bevel=3, metal=0.6, rough=0.9, mottle=0.2, ink=0.8, shadow=2)
            for x, y in ((771, 371), (847, 371), (771, 441), (847, 441)):
                rivet(L, x, y, 4.2, "8a8478")
                L.line(np.array([(x - 2.8, y - 2.8), (x + 2.8, y + 2.8)]), 0.9, 0.9)
            from props.gears import gear_outline
            with L.at(809, 406):
                L.dent(gear_outline(9, 20), 1.5, 0.8, 0.2)
                L.line(np.vstack([gear_outline(9, 20), gear_outline(9, 20)[:1]]), 1.3, 0.85)
                L.line(ellipse(0, 0, 5), 1.2, 0.8)
            L.part(box(838, 398, 848, 414), "6a6460", metal=0.7, bevel=2, ink=0.8, shadow=2)  # the latch
        else:
            L.part(box(764, 364, 854, 448), "1a1614", bevel=2, ink=0.8, shadow=0)
            with L.at(0, 0, 1):
                gear(L, 792, 396, 7, "c8943c", 4, "holes")
                gear(L, 826, 424, 5, "b88a3c", 3, "holes")
            L.part(box(766, 430 if state == 2 else 400, 852, 438 if state == 2 else 408), "6a6a70", metal=0.8, bevel=3,
                   shadow=2)
        pic = shade(L, lights(), AMBIENT, 0.45)
        frames.append((L, pic))
    for state, (L, pic) in enumerate(frames, 1):
        cutout(scene, "hatch_%d" % state, L, "klapka_%d" % state, pic)


def paint_rack(scene):
    """The brass rack on the window sill, beside the crow, until the crow gives it up."""
    L = Layer(WX + 20, 270, 80, 40, z=20, seed="cell/rack")
    with L.at(WX + 58, 290, 0.5, -8):
        top = [(-42, -4)]
        for i in range(9):
            x = -40 + i * 9.0
            top += [(x, -4), (x + 2, -14), (x + 5.5, -14), (x + 7.5, -4)]
        top += [(42, -4), (42, 12), (-42, 12)]
        L.part([polygon(top), ellipse(-30, 4, 3), ellipse(30, 4, 3)], "c8943c", metal=1, rough=0.3, bevel=3.5, chip=0.5,
               ink=1.3, shadow=4)
        L.paint(box(-42, -14, 42, -8), "f0d080", 0.45, 1)
    pic = with_shadow(L, shade(L, lights([Light(WX + 40, 200, 120, "9ccaf4", 2.5, 140)]), AMBIENT, 0.3), 2, 3, 2)
    cutout(scene, "rack", L, "listwa_kruk", pic)
    scene.instance("cell_mid", "kruk", "Crow_art", WX - 24, 297, "art/cast/cast_crow.places.movie")


def place_traveller(scene):
    """Where the traveller stands: at the grate (door A) and where the cell is entered (door B)."""
    scene.instance("cell_mid", "user_a", "Character_art", GRATE_X - 110, FLOOR + 62,
                   "art/cast/cast_traveller.places.movie", scale="1.3")
    scene.instance("cell_mid", "user_b", "Character_art", 110, FLOOR + 120, "art/cast/cast_traveller.places.movie",
                   scale="1.3")


def paint_drops(scene):
    """One falling drop picture and the four places it drips from."""
    L = Layer(0, 0, 12, 16, seed="cell/drop")
    L.part(spline("6,1 9,10 6,14! 3,10"), "9cc8e8", bevel=3, metal=0.9, rough=0.02, ink=0.5, shadow=0)
    pic = shade(L, [Light(-20, -40, 60, "ffb466", 2, 200), Light(30, -10, 40, "9ccaf4", 2, 100)], AMBIENT, 0)
    for i, (x, y) in enumerate(((118, 24), (338, 70), (660, 58), (958, 140)), 1):
        scene.picture("drop", pic, (x - 6, y), "cell_mid", name="kropla_%d" % i)


def paint_rat(scene):
    L = Layer(-40, 650, 150, 60, z=150, seed="cell/rat")
    with L.at(40, 700, 0.9):
        L.part(tube("26,-6 52,-2 70,-10 88,-4", 5, 3, 1), "a87c74", shadow=2, ink=0.6)
        L.part(spline("-44,-14! -30,-26 -16,-27 4,-36 26,-26 31,-6 16,0 -14,-3 -28,-10"), "6c625c", shadow=3)
        for _ in range(70):
            p = np.array([L.uniform(-22, 22), L.uniform(-28, -6)])
            L.line(np.linspace(p, p + (7, 2), 3), 0.7, 0.5)
        L.part(ellipse(-22, -29, 5, 6.5), "a8847c", shadow=1, ink=0.7)
        L.part(ellipse(-32, -19, 1.7), "ff5030", unlit=1, ink=0, shadow=0)
        for x in (-16, 14):
            L.part(tube(f"{x + 4},-6 {x},1 {x - 8},2", 4, 3, 2), "a87c74", ink=0.5, shadow=0)
    pic = over(tint(L.mask(ellipse(38, 704, 44, 6), 3) * 0.7, "06070c"),
               shade(L, lights([Light(200, 600, 190, "9ccaf4", 2.2, 240)]), AMBIENT))
    cutout(scene, "rat", L, "szczur", pic)


def paint_torch(scene):
    L = Layer(840, 240, 90, 140, z=50, seed="cell/torch")
    from props import torch_head
    torch_head(L, TORCH_AT[0], TORCH_AT[1] + 30)
    pic = with_shadow(L, shade(L, lights(), AMBIENT), -6, 8, 4)
    cutout(scene, "torch", L, "pochodnia", pic)
    fx = Layer(TORCH_AT[0] - 50, TORCH_AT[1] - 130, 100, 160, seed="cell/flame")
    frames = [flame(fx, TORCH_AT[0], TORCH_AT[1] + 34, 25, 118, phase=i * 0.8) for i in range(8)]
    scene.sequence("torch_flame", frames, (fx.x, fx.y), "cell_air", name="plomien")
    G = Layer(TORCH_AT[0] - 200, TORCH_AT[1] - 200, 400, 400, seed="cell/torch glow")
    cutout(scene, "torch_glow", G, "poswiata", tint(glow(G, TORCH_AT[0], TORCH_AT[1], 62) * 0.6, "ffa040"),
           symbol="cell_air", blend="add")


def paint_air(scene):
    A = Layer(WX - 100, 0, 720, 720, seed="cell/air")
    Y = rows(A)
    rays = np.maximum.reduce([A.mask(tube(curve([a, b]), w, w * 2.4), 2.5) * v for a, b, w, v in (
        ((WX - 50, 260), (WX + 200, 700), 14, 0.55), ((WX - 12, 250), (WX + 280, 700), 20, 0.85),
        ((WX + 22, 226), (WX + 370, 690), 22, 1), ((WX + 40, 186), (WX + 450, 670), 18, 0.7))])
    shaft = A.mask(SHAFT, 13)
    rays = np.maximum(rays, A.mask(tube(curve([(522, 30), (560, 300), (600, 560)]), 10, 40), 6) * 0.35)
    m = (shaft * 0.1 + rays * 0.44) * smoothstep(830, 130, Y) * smoothstep(np.where(rays > 0.3, 0, 150),
                                                                         np.where(rays > 0.3, 60, 260), Y)
    m = m * (1 + 0.07 * A.field("big"))
    cutout(scene, "shaft", A, "smuga", tint(np.clip(m, 0, 1), "b0dcfc"), symbol="cell_air", blend="add")
    D = Layer(WX - 40, WY + 20, 560, 480, seed="cell/dust")
    pts = []
    for _ in range(90):
        t = D.uniform()
        pts.append((WX + t * 300 + D.rng.normal() * (18 + t * 40), WY + 30 + t * 420))
    cutout(scene, "dust", D, "kurz", motes(D, pts, alpha=0.85), symbol="cell_air", blend="add")


def paint_front(scene):
    N = Layer(LEFT, 0, WIDTH, HEIGHT, z=330, seed="cell/front")
    for y in range(800, -60, -86):
        e = -90 + max(0, 300 - y) ** 2 / 620 + max(0, y - 640) * 0.35
        e2 = -90 + max(0, 386 - y) ** 2 / 620 + max(0, y - 726) * 0.35
        stone(N, [(LEFT - 20, y - 86), (e2, y - 86), (e, y), (LEFT - 20, y)], bevel=22, chip=3, ink=1.6)
    N.seed("cell/front stones")
    for x, y, w, h in ((-20, 760, 90, 52), (120, 786, 70, 36), (900, 790, 80, 34)):
        stone(N, [(x - w, y - h), (x + w * 0.6, y - h * 0.9), (x + w, y + h), (x - w, y + h)], bevel=20, chip=4)
    N.seed("cell/barrel")
    bx = 1118
    for i in (0, 5, 1, 4, 2, 3):
        a, b = -1 + i / 3, -1 + (i + 1) / 3
        N.part(spline(f"{bx + a * 84},{640 - a * a * 12}! {bx + b * 84},{640 - b * b * 12}! {bx + b * 104},730 "
                      f"{bx + b * 100},800! {bx + a * 100},800! {bx + a * 104},730"), "6a4c32", grain="v", bevel=6,
               normal=(a + 0.16, 0, 1), rough=0.9)
    N.part(ellipse(bx, 628, 86, 17), "54402c", bevel=6, normal=(0, -1, 0.5), grain="h")
    for y, w in ((664, 95), (740, 106)):
        N.part(tube(f"{bx - w},{y - 10} {bx},{y + 8} {bx + w},{y - 10}", 14, 15, 14), IRON, metal=0.6, bevel=4)
    N.seed("cell/front chain")
    chain(N, "1170,-10 1176,120 1178,250", 2.1)
    N.part(tube("1178,250 1180,290 1162,312 1142,296 1146,276", 11, 12, 9, 2), IRON, metal=0.7)
    from painter import cobweb
    web = cobweb(N, (-70, 130), [(-36, 20), (84, 30), (106, 110), (60, 190), (-16, 250), (-90, 290)], 0.36)
    pic = over(web, shade(N, [Light(380, 300, 150, "7cacdc", 0.45, 520), Light(880, 380, 170, "ff9848", 1.3, 300),
                              Light(1000, 600, 290, "ff9848", 1.3, 140), Light(100, 520, 270, "7cacdc", 0.8, 220),
                              Light(1000, 190, 290, "ff9848", 1, 140)], DUSK))
    scene.picture("front", pic, (N.x, N.y), "cell_front", name="front")


def paint(scene):
    paint_far(scene)
    paint_grate(scene)
    paint_room(scene)
    paint_grate_light(scene)
    paint_bed(scene)
    paint_rags(scene)
    paint_bed_bones(scene)
    paint_skull(scene)
    paint_wall_skeleton(scene)
    paint_mirror(scene)
    paint_hatch(scene)
    paint_rack(scene)
    place_traveller(scene)
    paint_drops(scene)
    paint_rat(scene)
    paint_torch(scene)
    paint_air(scene)
    paint_front(scene)
