"""The comment bar at the top, the dialog panel at the bottom, and the sample text clip.

Comments are written in near-white, so the bar is dark: an ink-stained leather
band hung from two brass-capped rods.  The dialog panel is a plank shelf with a
parchment sheet for the sentence and an arched frame for the speaker's portrait.
"""
import numpy as np

from painter import Layer, box, curve, ellipse, polygon, spline, tube
from props.ui_kit import BRASS, IRON, LEATHER_DARK, PARCHMENT, brass_frame, flourish, iron_band, leather, parchment, planks, rivet, stitches
from props.ui_movie import Sheet, Symbol, lit, span, ui_lights
from props.ui_kit import arrow, plate

FOLDER = "ui"
BAR = (112, 912, 72)  # the comment bar's x range and height at one line of text
TXT_Y = 19


def comment_bar(L):
    x0, x1, h = BAR
    low = [(x, h - 1 - 3 * abs(np.sin(x * 0.05)) - L.uniform(0, 2)) for x in np.linspace(x1 - 16, x0 + 16, 40)]
    shape = polygon([(x0 + 8, -2), (x1 - 8, -2), (x1 - 2, h - 24), (x1 - 10, h - 6)] + low + [(x0 + 10, h - 6), (x0 + 2, h - 24)])
    leather(L, shape, "211a20", bevel=10, height=0.5, shadow=0, mottle=0.18, rough=0.9, chip=0.8)
    for y in (7, h - 14):
        L.paint(tube(curve([(x0 + 22, y), ((x0 + x1) / 2, y + 0.5), (x1 - 22, y)]), 1.6, 1.6), "a8884a", 0.55, 0.3)
        L.bump(tube(curve([(x0 + 22, y), ((x0 + x1) / 2, y + 0.5), (x1 - 22, y)]), 1.6, 1.6), -1.2, 0.5)
    L.fold("%f,6 %f,30 %f,%f" % (x0 + 60, x0 + 58, x0 + 62, h - 6), 10, 0.4)
    L.fold("%f,6 %f,30 %f,%f" % (x1 - 60, x1 - 62, x1 - 58, h - 6), 10, 0.4)
    stitches(L, "%f,%f %f,%f %f,%f" % (x0 + 18, h - 8, (x0 + x1) / 2, h - 7, x1 - 18, h - 8), 9, "8a7a60", 1.3)
    L.paint(box(x0, -2, x1, 10), "0c0a0c", 0.5, 6)
    for x in (x0 + 6, x1 - 6):
        L.part(tube(curve([(x, -2), (x, h * 0.55)]), 11, 11), BRASS, metal=1, rough=0.3, bevel=4, ink=1.1, shadow=0)
        L.part(ellipse(x, h * 0.55 + 3, 8, 6), BRASS, metal=1, rough=0.3, ink=1.1, shadow=0)
        rivet(L, x, 10, 2.4, "d8b868", shadow=0)


def dialog_board(L):
    planks(L, 0, -176, 1024, 0, 3, "4e3622", vertical=False, shadow=0)
    iron_band(L, "0,-172 1024,-172", 9, IRON)
    for x in (40, 984):
        rivet(L, x, -172, 3.2)
    edge = [(214, -158), (1004, -162), (1000, -16), (216, -14)]
    pts = []
    for (ax, ay), (bx, by) in zip(edge, edge[1:] + edge[:1]):
        for t in np.linspace(0, 1, 24, endpoint=False):
            pts.append((ax + (bx - ax) * t + L.uniform(-1.5, 1.5), ay + (by - ay) * t + L.uniform(-1.5, 1.5)))
    sheet = polygon(pts)
    parchment(L, sheet, "c2ab80", burn=1.0, chip=1.8, shadow=7)
    for cx, cy in ((222, -150), (996, -154), (992, -24), (224, -22)):
        L.bump(ellipse(cx, cy, 26, 20), 7, 9)
    L.darken(L.mask(box(600, -170, 1010, -10), 60), 0.35)
    for y in np.arange(-128, -30, 30):
        L.line(curve([(236, y), (610, y + 1), (984, y - 1)]), 0.5, 0.16)
    for x, y, fx in ((234, -140, 1), (984, -142, -1)):
        flourish(L, x, y, 1.0, fx)
    for _ in range(5):
        x, y = L.uniform(260, 980), L.uniform(-150, -24)
        L.paint(ellipse(x, y, L.uniform(1.5, 3.5)), "3a2414", L.uniform(0.25, 0.5), 0.6)


def portrait_frame(L):
    """An arched iron-bound wooden frame; the portrait shows through its opening."""
    outer = "20,-12! 20,-150 40,-196 110,-222 180,-196 200,-150 200,-12!"
    inner = "34,-24! 34,-146 50,-184 110,-206 170,-184 186,-146 186,-24!"
    L.part([spline(outer), spline(inner)], "5a3c24", bevel=7, rough=1.2, grain="v", chip=1.0, ink=1.4, shadow=8, shadow_strength=0.7)
    L.part([spline(inner), spline("38,-26! 38,-144 53,-180 110,-201 167,-180 182,-144 182,-26!")], BRASS, metal=1, rough=0.3, bevel=2, ink=0.9, shadow=3)
    for x, y in ((27, -20), (193, -20), (27, -148), (193, -148), (110, -214)):
        rivet(L, x, y, 3.4, "c8a860")


def portrait_back(L):
    """The dark niche behind a portrait, so a loaded picture or a bust reads against it."""
    L.part("34,-24! 34,-146 50,-184 110,-206 170,-184 186,-146 186,-24!", "0e0d12", bevel=30, height=-0.3, ink=0, shadow=0, mottle=0.2)
    L.darken(L.mask(ellipse(110, -40, 90, 60), 30), 0.5)


def paint(scene):
    sheet = Sheet(scene)
    x0, x1, h = BAR
    L = Layer(x0 - 8, 0, x1 - x0 + 16, h, seed="ui/comment_bar")
    comment_bar(L)
    bar = sheet.picture(lit(L, ui_lights(L, 1.7, 1.0)), "comment_bar")
    bgs = Symbol("TopCommentPanel_bg_art", frames=1)
    bgs.place("band", **bar)
    sheet.add(bgs)
    tp = Symbol("TopCommentPanel_art", frames=1)
    tp.place("bg", symbol="TopCommentPanel_bg_art", mouse=False, children=False)
    tp.place("txt", text="", x=x0 + 44, y=TXT_Y, size=(x1 - x0 - 88, h - 2 * TXT_Y), font="CommentFont", fontSize=24,
             color="#f8f8f8", align="center", wrap=True)
    sheet.add(tp)

    L = Layer(-6, -188, 1036, 194, seed="ui/dialog_board")
    dialog_board(L)
    board = sheet.picture(lit(L), "dialog_board")
    L = Layer(10, -232, 200, 228, seed="ui/dialog_frame")
    portrait_frame(L)
    frame = sheet.picture(lit(L), "dialog_portrait_frame")
    L = Layer(30, -210, 160, 190, seed="ui/dialog_niche")
    portrait_back(L)
    niche = sheet.picture(lit(L), "dialog_portrait_niche")

    bg = Symbol("NPCDialogPanel_bg_art", frames=1)
    bg.place("board", **board)
    sheet.add(bg)
    ch = Symbol("NPCDialogPanel_character_art", frames=3)
    ch.label("rycerz", 1).label("pustelnik", 2).label("sedzia", 3)
    ch.place("portrait", symbol="Knight_portrait_art", **span(1, 1))
    ch.place("portrait", symbol="Hermit_portrait_art", **span(2, 2))
    ch.place("holder", symbol="Empty_art", **span(3, 3), x=-76, y=-190)
    ch.stops(1, 2, 3)
    sheet.add(ch)
    dp = Symbol("NPCDialogPanel_art", frames=1)
    dp.place("bg", symbol="NPCDialogPanel_bg_art", y=0)
    dp.place("niche", **niche)
    dp.place("character", symbol="NPCDialogPanel_character_art", x=110, y=-24, mouse=False)
    dp.place("frame", **frame)
    dp.place("txt", text="", x=240, y=-150, size=(744, 126), font="CommentFont", fontSize=24, color="#2b1a10",
             align="left", wrap=True)
    sheet.add(dp)

    # story text over the cutscene: a text block and, beneath it, the drawn button to go on
    L = Layer(-96, -44, 192, 88, seed="ui/cutscene_button")
    plate(L, 176, 70)
    with L.at(0, 0, 0.8, 0):
        arrow(L, 1.0, "dcd2c0")
    cs = Symbol("CutsceneTextClip_art", frames=1)
    cs.place("txt", text="", x=112, y=160, size=(800, 40), font="BookFont", fontSize=24, color="#ffffff", align="center", wrap=True)
    btn = sheet.picture(lit(L), "cutscene_button")
    btn["x"] += 512
    btn["y"] += 660
    cs.place("btnBG", **btn)
    cs.place("btnTxt", text="", x=432, y=646, size=(160, 28), font="CommentFont", fontSize=20, color="#f8f8f8", align="center")
    sheet.add(cs)

    gt = Symbol("GameTextClip_art", frames=1)
    gt.place("sample_txt", text="", x=0, y=0, size=(400, 40), font="CommentFont", fontSize=24, color="#f8f8f8",
             align="left", wrap=True)
    sheet.add(gt)
    sheet.finish()
