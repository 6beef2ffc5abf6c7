"""The notepad: its button (a leather pad bound at the top), the page arrows and the open-book backdrop.

Button timeline (frames from 1): 1 closed; over 2..6, out 7..11; opening 12..28;
open at 29 ("stop"); over 30..38, out 39..43 while open; closing 44..62.  The
cover swings up about its binding.  Its child `notatnik` plays a short burst of
glowing ink from "anim" whenever a note is written down.
"""
import numpy as np

from painter import Layer, box, curve, ellipse, polygon, spline, tube
from props.ui_kit import BRASS, LEATHER, PARCHMENT, arrow, glow_disc, leather, parchment, planks, rivet, scuffs, stitches
from props.ui_movie import Picture, Sheet, Symbol, lit, pivot, span, with_shadow

FOLDER = "ui"
X0, X1, HINGE, Y1 = 14, 118, -118, -12  # the pad's rectangle in button coordinates


def pages(L):
    """The page block with a few ink sketches on the top page (drawings, not words)."""
    for i in range(3, 0, -1):
        L.part(box(X0 + 3 + i, HINGE + 4, X1 - 3 + i * 0.5, Y1 + i * 1.5), "b8a07a", bevel=3, ink=0.8, shadow=3, rough=0.4)
    parchment(L, box(X0 + 3, HINGE + 4, X1 - 3, Y1), "d4c096", burn=0.5, chip=0.6, shadow=2)
    for p in ("30,-78 42,-92 56,-84 70,-96", "34,-60 50,-64 64,-56 82,-62 98,-52", "36,-40 52,-44 66,-36"):
        L.line(p, 1.1, 0.8)
    L.line(curve([(80 + 10 * np.cos(t), -34 + 10 * np.sin(t)) for t in np.linspace(0, 6.3, 20)]), 1.0, 0.8)
    for a in np.linspace(0, 2 * np.pi, 8, endpoint=False):
        L.line(curve([(80 + 12 * np.cos(a), -34 + 12 * np.sin(a)), (80 + 16 * np.cos(a), -34 + 16 * np.sin(a))]), 0.9, 0.8)


def tooled_border(L, x0, y0, x1, y1, inset=7):
    """A double line pressed into leather and touched with gold."""
    for d in (inset, inset + 4):
        p = curve([(x0 + d, y1 - d), (x0 + d, y0 + d), (x1 - d, y0 + d), (x1 - d, y1 - d), (x0 + d, y1 - d)])
        L.bump(tube(p, 1.4, 1.4), -1.4, 0.5)
        L.paint(tube(p, 1.2, 1.2), "a8844a", 0.45, 0.3)


def brass_corner(L, x, y, sx, sy):
    L.part(polygon([(x, y), (x + sx * 20, y), (x, y + sy * 20)]), BRASS, metal=1, rough=0.3, bevel=3, ink=1.0, shadow=3)
    rivet(L, x + sx * 5, y + sy * 5, 1.8, "e0c070")


def cover_out(L):
    leather(L, box(X0, HINGE, X1, Y1), "46201a", bevel=10, shadow=6, shadow_strength=0.7)
    tooled_border(L, X0, HINGE, X1, Y1)
    scuffs(L, X0 + 4, HINGE + 4, X1 - 4, Y1 - 4, 12, "7a4a38")
    # a tooled crow feather on the cover
    L.bump(tube("46,-32 62,-60 84,-94", 2, 14, 10, 1), 3, 1.5)
    L.paint(tube("46,-32 62,-60 84,-94", 2, 14, 10, 1), "b08c46", 0.6, 0.6)
    L.line("48,-34 64,-62 84,-94", 1.0, 0.8)
    for x, y, sx, sy in ((X0, Y1, 1, -1), (X1, Y1, -1, -1)):
        brass_corner(L, x, y, sx, sy)
    L.part(spline("%d,-74 %d,-74! %d,-58! %d,-58" % (X1 - 10, X1 + 6, X1 + 6, X1 - 10)), "2e1810", bevel=3, ink=1.1, shadow=3)
    L.part(ellipse(X1 - 1, -66, 3.4), BRASS, metal=1, ink=0.8, shadow=1.5)


def binding(L):
    """The leather-wrapped back of the pad, with raised bands."""
    L.part(spline("%d,%d %d,%d %d,%d %d,%d" % (X0 - 5, HINGE - 9, X1 + 5, HINGE - 9, X1 + 5, HINGE + 9, X0 - 5, HINGE + 9)), "2e1610", bevel=9, rough=0.8, ink=1.4, shadow=4)
    for x in np.linspace(X0 + 16, X1 - 16, 4):
        L.bump(ellipse(x, HINGE, 4, 10), 5, 1.5)
        L.paint(ellipse(x, HINGE, 3, 9), "6a4030", 0.5, 1)
    for x in (X0 - 3, X1 + 3):
        L.part(ellipse(x, HINGE, 5, 10), BRASS, metal=1, rough=0.3, ink=1.0, shadow=2)


def cover_in(L):
    """The inside of the cover, seen when it swings up above the binding: marbled endpaper."""
    leather(L, box(X0, 2 * HINGE - Y1, X1, HINGE), "46201a", bevel=8, shadow=4, mottle=0.18)
    L.part(box(X0 + 8, 2 * HINGE - Y1 + 8, X1 - 8, HINGE - 6), "342634", bevel=2, rough=0.9, mottle=0.3, ink=0.8, shadow=2)
    for i in range(9):
        y = 2 * HINGE - Y1 + 14 + i * 10
        L.paint(tube(curve([(X0 + 10, y), (X0 + 40, y + 4 * np.sin(i)), (X0 + 70, y - 3), (X1 - 10, y + 2)]), 1.4, 2.2, 1.2), "7a6a58", 0.3, 0.8)


def quill(L):
    """A crow quill, nib at the origin."""
    L.part(tube("0,0 12,-22 30,-56 44,-84", 1, 4, 4, 2), "d8ccb4", ink=0.8, shadow=2)
    for i in range(16):
        t = 0.25 + i / 22
        x, y = 44 * t, -84 * t
        for s in (1, -1):
            L.part(tube(curve([(x, y), (x + s * 9 - 4, y + 2 - s * 2), (x + s * 14 - 8, y + 8 - s * 3)]), 3, 3, 1), "1e1e28", metal=0.4, ink=0.4, shadow=1, height=0.5)
    L.part(polygon([(0, 0), (3, -7), (-2, -6)]), "3a3a40", metal=1, ink=0.6, shadow=1)


def page_arrow(L, flip):
    """A page arrow: an iron arrow on a ribbon tab."""
    with L.at(45, 55, 1, 0, flip=flip):
        L.part("-40,-34! 28,-34 40,0 28,34 -40,34! -30,0", "6a1c1a", bevel=10, rough=0.8, mottle=0.12, ink=1.3, shadow=6)
        L.fold("-26,-22 0,-20 24,-24", 6, 0.4)
        stitches(L, "-34,-27 28,-27", 6, "c8a878", 1.3)
        stitches(L, "-34,27 28,27", 6, "c8a878", 1.3)
        with L.at(0, 0, 0.82, 0):
            arrow(L, 1.0, "d0c8b8")


def backdrop(L):
    """The open book the notes lie on, on a dark desk, lit by a candle out of view."""
    planks(L, -168, 0, 1192, 768, 6, "3a2818", vertical=False, shadow=0)
    for side in (-1, 1):
        x = 512 + side * 10
        far = 512 + side * 450
        L.part(polygon([(x, 66), (far, 50), (far + side * 8, 720), (x, 736)]), "3a1e14", bevel=14, rough=0.8, ink=1.4, shadow=14, shadow_strength=0.8)
        for i in range(4, 0, -1):
            L.part(polygon([(x, 64 + i), (far - side * (6 - i), 56 + i * 2), (far - side * (4 - i), 712 - i * 2), (x, 728 - i)]), "b09a74", bevel=3, ink=0.6, shadow=2, rough=0.4)
        pts = [(x, 60), (far - side * 8, 52), (far - side * 4, 708), (x, 722)]
        parchment(L, polygon(pts), "d2be92", burn=0.9, chip=0.8, shadow=3)
        L.bump(polygon([(x, 60), (x + side * 70, 58), (x + side * 70, 720), (x, 722)]), -8, 40, 0.5)
    L.part(tube(curve([(512, 52), (512, 740)]), 10, 10), "2a1810", bevel=4, ink=1.2, shadow=4)
    L.part(tube(curve([(516, 640), (522, 700), (548, 760), (572, 790)]), 13, 13, 12, 10), "6a1616", bevel=4, rough=0.6, ink=1.1, shadow=5)
    for side in (-1, 1):
        L.darken(L.mask(polygon([(512, 56), (512 + side * 60, 56), (512 + side * 60, 726), (512, 726)]), 30), 0.35)
    # an ink pot and a candle stub on the desk, out in the wide margins
    L.part(ellipse(-84, 700, 46, 14), "141014", ink=1.0, shadow=8, height=-0.2)
    L.part(spline("-122,698! -126,650 -112,630 -100,626 -100,612! -68,612! -68,626 -56,630 -42,650 -46,698!"), "1e2a30", metal=0.6, rough=0.1, bevel=14, ink=1.4, shadow=8)
    L.paint(ellipse(-104, 654, 8, 18), "8aa8c0", 0.35, 4, 0.3)
    L.part(ellipse(-84, 612, 16, 5), "0a0a0c", ink=0.8, shadow=0)
    L.part(tube(curve([(-84, 614), (-70, 560), (-48, 500), (-20, 452)]), 3, 4, 4, 2), "d8ccb4", ink=0.8, shadow=5)
    for i in range(18):
        t = 0.35 + i / 28
        x, y = -84 + 64 * t, 614 - 162 * t
        for sd in (1, -1):
            L.part(tube(curve([(x, y), (x + sd * 9 + 4, y + 4 - sd * 3), (x + sd * 15 + 7, y + 12 - sd * 4)]), 3.5, 3.5, 1.5), "1c1c26", metal=0.4, ink=0.4, shadow=1.5, height=0.5)
    L.part(ellipse(1110, 706, 50, 14), "4a4448", metal=0.7, bevel=4, ink=1.2, shadow=8)
    L.part(spline("1090,704! 1090,648 1096,636 1124,634 1130,646 1130,704!"), "ddd0b0", bevel=10, ink=1.3, shadow=6)
    for dx, l in ((-14, 30), (4, 46), (14, 20)):
        L.part(tube(curve([(1110 + dx, 640), (1111 + dx, 640 + l * 0.6), (1110 + dx, 640 + l)]), 6, 6, 7, 4), "e8dcc0", ink=0.7, shadow=2, height=0.7)
    L.part(tube(curve([(1110, 636), (1108, 626), (1112, 618)]), 2.2, 2, 1.5), "1a1410", ink=0, shadow=0)
    L.darken(L.mask(box(-168, 0, 1192, 768), 0) - L.mask(ellipse(470, 360, 620, 400), 160), 0.6)


def paint(scene):
    sheet = Sheet(scene)
    pics = {}
    for name, fn, rect in (("notepad_pages", pages, (0, -130, 132, 128)),
                           ("notepad_cover", cover_out, (0, -130, 140, 128)),
                           ("notepad_cover_in", cover_in, (0, -232, 132, 124)),
                           ("notepad_binding", binding, (0, -136, 132, 36)),
                           ("notepad_quill", quill, (-16, -100, 76, 110))):
        L = Layer(*rect, seed="ui/" + name)
        fn(L)
        pics[name] = sheet.picture(with_shadow(lit(L)) if name != "notepad_quill" else lit(L), name)
    pics["notepad_glow"] = sheet.picture(Picture(glow_disc(200, 200, 100, 100, 60, "ffd890", 0.8), -34, -166), "notepad_glow")

    # glowing ink written in the air over the pad, revealed in four steps
    ink = []
    stroke = curve([(30, -150), (44, -166), (58, -150), (72, -168), (86, -150), (100, -164)])
    for i in range(4):
        n = int(len(stroke) * (i + 1) / 4)
        L = Layer(10, -190, 110, 60, seed="ui/notepad_ink")
        L.part(tube(stroke[: max(n, 2)], 2.5, 3.5, 3, 2), "ffd890", unlit=1, ink=0, shadow=0)
        ink.append(sheet.picture(Picture(L_rgba := lit(L).rgba, L.x, L.y), "notepad_ink_%d" % (i + 1)))

    nt = Symbol("VorgathNotepadButton_notatnik_art", frames=40)
    nt.label("anim", 2)
    nt.place("quill", **pivot(pics["notepad_quill"], 16 / 76, 100 / 110), keys=[
        {"frame": 1, "alpha": 0, "x": 60, "y": -220}, {"frame": 2, "alpha": 0, "x": 60, "y": -220},
        {"frame": 8, "alpha": 1, "x": 30, "y": -150, "ease": "quad-out"}, {"frame": 12, "x": 44, "y": -166},
        {"frame": 16, "x": 58, "y": -150}, {"frame": 20, "x": 72, "y": -168}, {"frame": 24, "x": 86, "y": -150},
        {"frame": 28, "x": 100, "y": -164}, {"frame": 40, "alpha": 0, "x": 110, "y": -230, "ease": "quad-in"}], **span(2, 40))
    for i, p in enumerate(ink):
        a = 10 + i * 5
        nt.place("ink", blend="add", **span(a, 40 if i == 3 else a + 4), **p, keys=(
            [{"frame": a, "alpha": 1}, {"frame": 32, "alpha": 1}, {"frame": 40, "alpha": 0, "ease": "quad-in"}] if i == 3 else []))
    nt.at(1, stop=True).at(40, goto=1)
    sheet.add(nt)

    b = Symbol("VorgathNotepadButton_art", frames=62, hit="area")
    for name, f in (("over", 2), ("over_stop", 6), ("out", 7), ("down", 12), ("stop", 29), ("down_over", 30),
                    ("down_over_stop", 38), ("down_out", 39), ("up", 44)):
        b.label(name, f)
    b.place("area", shape="box", x=0, y=-136, size=(136, 136), visible=False)
    b.place("glow", blend="add", **pics["notepad_glow"], keys=[
        {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 0.45, "ease": "quad-out"},
        {"frame": 11, "alpha": 0, "ease": "quad-in"}, {"frame": 29, "alpha": 0}, {"frame": 30, "alpha": 0},
        {"frame": 38, "alpha": 0.45, "ease": "quad-out"}, {"frame": 43, "alpha": 0, "ease": "quad-in"}, {"frame": 62, "alpha": 0}])
    b.place("pages", **pics["notepad_pages"])
    hinge_fy = lambda pl: (HINGE - pl["y"]) / pl["size"][1]
    cov = pics["notepad_cover"]
    b.place("cover", **pivot(cov, 0, hinge_fy(cov)), **span(1, 20), keys=[
        {"frame": 1, "scaleY": 1}, {"frame": 2, "scaleY": 1}, {"frame": 6, "scaleY": 0.9, "ease": "quad-out"},
        {"frame": 11, "scaleY": 1, "ease": "quad-in"}, {"frame": 12, "scaleY": 1}, {"frame": 20, "scaleY": 0.02, "ease": "sine-in"}])
    b.place("cover", **pivot(cov, 0, hinge_fy(cov)), **span(54, 62), keys=[
        {"frame": 54, "scaleY": 0.02}, {"frame": 62, "scaleY": 1, "ease": "sine-out"}])
    ci = pics["notepad_cover_in"]
    b.place("cover_in", **pivot(ci, 0, hinge_fy(ci)), **span(21, 53), keys=[
        {"frame": 21, "scaleY": 0.02}, {"frame": 28, "scaleY": 1, "ease": "sine-out"}, {"frame": 44, "scaleY": 1},
        {"frame": 53, "scaleY": 0.02, "ease": "sine-in"}])
    b.place("binding", **pics["notepad_binding"])
    b.place("notatnik", symbol="VorgathNotepadButton_notatnik_art", mouse=False, children=False)
    b.at(1, stop=True).at(6, stop=True).at(11, goto=1).at(28, call="animFinished").at(29, stop=True)
    b.at(38, stop=True).at(43, goto="stop").at(62, call="animFinished")
    sheet.add(b)

    glow = sheet.picture(Picture(glow_disc(130, 150, 65, 75, 46, "ffd8a0", 0.8), -20, -20), "notepad_arrow_glow")
    for sym, flip, file in (("NotatnikStrzalkaLewo_art", -1, "notepad_arrow_left"), ("NotatnikStrzalkaPrawo_art", 1, "notepad_arrow_right")):
        L = Layer(-2, 10, 94, 92, seed="ui/" + file)
        page_arrow(L, flip)
        s = Symbol(sym, frames=11, hit="area")
        s.label("over", 2).label("out", 7)
        s.place("face", **sheet.picture(with_shadow(lit(L)), file))
        s.place("glow", blend="add", keys=[
            {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 0.5, "ease": "quad-out"},
            {"frame": 7, "alpha": 0.5}, {"frame": 11, "alpha": 0, "ease": "quad-in"}], **glow)
        s.place("area", shape="box", x=0, y=10, size=(90, 90), visible=False)
        s.at(1, stop=True).at(6, stop=True).at(11, goto=1)
        sheet.add(s)

    L = Layer(-168, 0, 1360, 768, seed="ui/notepad_page")
    backdrop(L)
    bg = sheet.picture(lit(L, [__import__("painter").Light(180, 120, 420, "ffc080", 3.4, 900),
                               __import__("painter").Light(1300, 700, 200, "9ccaf4", 1.0, 900)]), "notepad_page", design_size=True)
    s = Symbol("Notepad_page_art", frames=1)
    s.place("page", **bg)
    sheet.add(s)
    sheet.finish()
