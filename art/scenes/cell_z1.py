"""The cell's window, seen close: the night beyond, the bars, the sill the crow lands on."""
import numpy as np

from painter import (AMBIENT, Layer, Light, box, colour, curve, ellipse, mirrored, over, polygon, rows, shade,
    smoothstep, spline, tube)
from props import rivet, stone
from props.arches import opening

from _zoom import HEIGHT, LEFT, WIDTH, big_stones, canvas, vignette

FOLDER = "cell"
DEPENDS = ["cast_crow"]
CX = 512
SILL = 560
CROW_AT, CROW_SCALE = (CX + 40, 532), 3.0  # the crow's feet on the sill, and its size against the cell's crow
LIGHTS = [Light(CX - 60, 150, 70, "9ccaf4", 3.0, 330), Light(1250, 760, 160, "ffb466", 1.8, 380)]


def paint_sky(scene):
    L = canvas("cell z1/sky", -200)
    L.part(box(LEFT, 0, LEFT + WIDTH, HEIGHT), "1c3860", unlit=1, ink=0, shadow=0, bevel=1)
    L.paint(box(LEFT, 380, LEFT + WIDTH, HEIGHT), "24446c", 0.8, 60)
    L.paint(ellipse(CX - 40, 250, 180), "8fb8d8", 0.8, 50)
    L.paint(ellipse(CX - 40, 250, 96), "f2f8ee", 1, 1.2)
    for x, y, r in ((CX - 70, 226, 20), (CX - 6, 206, 12), (CX + 6, 280, 22), (CX - 96, 290, 10)):
        L.paint(ellipse(x, y, r), "c4d6dc", 0.6, 4)
    for p in ("%d,150 %d,130 %d,146" % (CX - 300, CX - 180, CX - 20), "%d,370 %d,350 %d,362" % (CX - 60, CX + 60, CX + 220)):
        L.paint(tube(p, 3, 30, 18, 3), "41628a", 0.8, 5)
    L.seed("cell z1/stars")
    for _ in range(60):
        L.paint(ellipse(L.uniform(LEFT, LEFT + WIDTH), L.uniform(20, 380), L.uniform(0.6, 1.4)), "dce8f4", L.uniform(0.4, 1))
    # hills, a wood and the far castle tower
    L.part(spline("%d,560 %d,470 %d,500 %d,440 %d,480 %d,452 %d,520 %d,560!" % (LEFT - 10, CX - 340, CX - 200, CX - 40,
                                                                            CX + 120, CX + 300, CX + 560, LEFT + WIDTH + 10)),
           "1a2e4c", unlit=1, ink=0, shadow=0)
    for i in range(40):
        x = LEFT + i * 36 + L.uniform(-8, 8)
        h = L.uniform(30, 60)
        L.part(polygon([(x - 14, 540), (x, 540 - h), (x + 14, 540)]), "142440", unlit=1, ink=0, shadow=0)
    tx = CX + 190
    L.part(polygon([(tx - 24, 470), (tx - 24, 330), (tx - 32, 330), (tx, 270), (tx + 32, 330), (tx + 24, 330), (tx + 24, 470)]),
           "12203a", unlit=1, ink=0, shadow=0)
    L.paint(box(tx - 5, 356, tx + 5, 372), "ffc060", 1, 0.5)
    scene.picture("z1_sky", shade(L, [], AMBIENT), (L.x, L.y), "cell_z1_back", name="niebo", trim=False)


def paint_wall(scene):
    L = canvas("cell z1/wall")
    big_stones(L, dim=0.9)
    outer = opening(CX, 240, 330, 200, SILL)
    L.erase(L.mask(outer))
    # the splayed reveal, stones turned toward the window
    inner = opening(CX - 16, 236, 270, 160, SILL - 30)
    L.seed("cell z1/reveal")
    for i, j in zip([0, 1, 5, 10, 15, 20, 25, 29, 30], [1, 5, 10, 15, 20, 25, 29, 30, 0]):
        q = np.array([outer[i], outer[j], inner[j], inner[i]])
        n = (CX - 16, 240) - q.mean(0)
        stone(L, q, normal=(*(n / np.hypot(*n) * 1.3), 0.5), bevel=8, shadow=3, chip=2)
    L.erase(L.mask(inner))
    # the sill, with the prisoner's knife marks and moss
    L.seed("cell z1/sill")
    stone(L, [(CX - 420, SILL - 34), (CX + 420, SILL - 34), (CX + 470, SILL + 60), (CX - 470, SILL + 60)], bevel=12, z=20,
          shadow=10, normal=(0, -0.8, 0.7))
    stone(L, [(CX - 470, SILL + 60), (CX + 470, SILL + 60), (CX + 470, HEIGHT + 20), (CX - 470, HEIGHT + 20)], bevel=10)
    for i in range(7):
        x = CX - 300 + i * 14
        L.line(np.array([(x, SILL - 10), (x + 3, SILL + 20)]), 1.4, 0.8)
    L.line(np.array([(CX - 304, SILL + 2), (CX - 200, SILL - 4)]), 1.4, 0.8)
    Y = rows(L)
    moss = smoothstep(1.1, 1.5, L.field("big") * 0.5 + L.field("mid") * 0.4 + 1.2 * np.exp(-(((Y - SILL) / 50) ** 2)))
    L.buf[0:3] += (colour("4c5e34")[:, None, None] * L.buf[12] - L.buf[0:3]) * moss * 0.7
    L.seed("cell z1/ivy")
    for x, l in ((CX - 380, 260), (CX - 330, 160), (CX + 360, 220)):
        p = curve([(x, SILL - 20), (x + L.uniform(-20, 20), SILL - 20 - l * 0.4), (x + L.uniform(-20, 20), SILL - 20 - l * 0.7),
                   (x + L.uniform(-20, 20), SILL - 20 - l)])
        L.part(tube(p, 6, 2), "3a3020", ink=0.6, shadow=3)
        for q in p[::3]:
            with L.at(*(q + L.uniform(-12, 12, 2)), L.uniform(1.6, 2.6), L.uniform(-60, 60)):
                L.part(mirrored("0,-4! 6,-7 9,-1! 4,3 0,11!"), colour("58743e") * L.uniform(0.7, 1.2), ink=0.6, shadow=3,
                       height=0.5, z=30)
    vignette(L, CX, 330, 560, 0.12)
    scene.picture("z1_wall", shade(L, LIGHTS, AMBIENT), (L.x, L.y), "cell_z1_back", name="sciana")


def paint_bars(scene):
    """The bars layer: the uprights (krata) and the rusted cross-bars set in the stone (ex01_z01_kraty)."""
    L = canvas("cell z1/bars", 40)
    for x in (CX - 190, CX - 96, CX, CX + 96, CX + 190):
        top = 100 if abs(x - CX) < 120 else 150
        L.part(tube(f"{x},{top} {x + 3},330 {x},{SILL - 20}", 20, 22, 20), "26262e", metal=0.6, rough=0.6, mottle=0.25)
    upright = shade(L, LIGHTS, AMBIENT)
    C = canvas("cell z1/crossbars", 45)
    for y in (250, 420):
        C.part(tube(f"{CX - 300},{y} {CX},{y + 3} {CX + 300},{y}", 18, 18), "3a302a", metal=0.5, rough=0.9, mottle=0.3)
        for x in (CX - 190, CX - 96, CX, CX + 96, CX + 190):
            rivet(C, x, y + 1, 7, "4a4038")
    C.paint(box(LEFT, 0, LEFT + WIDTH, HEIGHT), "6a3a1c", 0.25, 0)
    cross = shade(C, LIGHTS, AMBIENT)
    scene.picture("z1_bars", upright, (L.x, L.y), "cell_z1_bars", name="krata")
    scene.picture("z1_crossbars", cross, (C.x, C.y), "cell_z1_bars", name="ex01_z01_kraty")


def paint_crow(scene):
    """The cell's crow seen close: the same bird, jointed the same way (head at the neck, wing at the shoulder)."""
    import cast_crow as crow

    fx, fy = CROW_AT
    k = CROW_SCALE
    lights = LIGHTS + [Light(fx - 200, fy - 420, -40, "a8d0ff", 2.6, 300), Light(fx + 400, fy - 100, 160, "ffb466", 1.2, 500)]
    parts = (("body", crow.body, (), (0, 0)), ("wing", crow.wing, (False,), crow.SHOULDER),
             ("wing_up", crow.wing, (True,), crow.SHOULDER), ("head", crow.head, (), crow.NECK))
    for name, fn, args, joint in parts:
        L = Layer(fx - 60 * k, fy - 140 * k, 135 * k, 150 * k, z=50, seed="cell z1/crow " + name)
        with L.at(fx, fy, k):
            fn(L, *args)
        pic = shade(L, lights, AMBIENT, 0.35)
        if name == "body":
            from painter import drop_shadow
            pic = over(drop_shadow(L.mask(ellipse(fx, fy + 4, 34 * k, 5 * k), 3), 0, 0, 4, 0.7), pic)
        jx, jy = fx + joint[0] * k, fy + joint[1] * k
        place = scene.picture("z1_crow_" + name, pic, (L.x, L.y), "cell_z1_crow", name=name, pivot=(jx - L.x, jy - L.y))
        if name == "wing_up":
            place.attrs["visible"] = "false"


def paint_sill(scene):
    """The crow on the sill, and the brass rack beside it until the crow gives it up."""
    paint_crow(scene)
    L = Layer(CX + 170, SILL - 80, 240, 100, z=30, seed="cell z1/rack")
    with L.at(CX + 280, SILL - 40, 1.3, -10):
        top = [(-42, -4)]
        for i in range(9):
            x = -40 + i * 9.0
            top += [(x, -4), (x + 2, -14), (x + 5.5, -14), (x + 7.5, -4)]
        top += [(42, -4), (42, 12), (-42, 12)]
        L.part([polygon(top), ellipse(-30, 4, 3), ellipse(30, 4, 3)], "c8943c", metal=1, rough=0.3, bevel=3.5, chip=0.5,
               ink=1.3, shadow=5)
        L.paint(box(-42, -14, 42, -8), "f0d080", 0.45, 1)
        L.paint(ellipse(8, 6, 12, 5), "4a7a5a", 0.4, 3)
    pic = shade(L, LIGHTS + [Light(CX + 200, SILL - 200, 140, "9ccaf4", 2.0, 260)], AMBIENT, 0.3)
    from painter import drop_shadow
    pic = over(drop_shadow(L.alpha().clip(0, 1), 4, 6, 4, 0.75), pic)
    scene.picture("z1_rack", pic, (L.x, L.y), "cell_z1_sill", name="listwa")


def paint(scene):
    paint_sky(scene)
    paint_wall(scene)
    paint_bars(scene)
    paint_sill(scene)
