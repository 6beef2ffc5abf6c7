"""The inventory bag (closed and open), its name plate and deselect button, and the item pictures.

Bag coordinates: the origin is the bag's resting point at the bottom right; the
bag's face is centred near (-62, -62), where the picked item rides.
"""
import numpy as np

from painter import Layer, box, ellipse, tube
from props.ui_kit import BRASS, LEATHER, LEATHER_DARK, cross, glow_disc, leather, parchment, rivet, scuffs, stitches
from props.ui_movie import Picture, Sheet, Symbol, lit, pivot, span, with_shadow
import _ui_items as items

FOLDER = "ui"

BODY = "-126,-100 -124,-56 -118,-16 -104,-3! -22,-3! -6,-16 0,-56 2,-100 -62,-108"


def _body(L):
    leather(L, BODY, LEATHER, bevel=26, shadow=6)
    for p in ("-106,-88 -110,-50 -104,-12", "-18,-90 -12,-50 -18,-12", "-66,-98 -64,-56 -66,-8"):
        L.fold(p, 8, 0.7)
    stitches(L, "-118,-14 -62,-8 -8,-14", 6.5)
    stitches(L, "-121,-94 -122,-56 -116,-18", 6.5)
    stitches(L, "-3,-94 -2,-56 -8,-18", 6.5)
    scuffs(L, -120, -100, -4, -8, 16)
    L.darken(L.mask(box(-140, -40, 10, 4), 14), 0.35)


def bag_back(L, opened):
    """What lies behind an item dropped into the bag: the carrying strap, and when open the flap and the dark inside."""
    L.part(tube("-124,-84 -150,-120 -118,-170 -62,-184 -8,-170 22,-120 0,-84", 13, 14, 14, 14, 14, 14, 13), LEATHER_DARK, bevel=4, rough=0.6, ink=1.1, shadow=4)
    for x, y in ((-136, -148), (10, -148)):
        L.part(ellipse(x, y, 5), BRASS, metal=1, ink=0.8, shadow=2, rough=0.3)
    if opened:
        leather(L, "-126,-100 -110,-150 -62,-168 -14,-150 2,-100 -20,-112 -62,-118 -104,-112", "4c2c1a", bevel=12, height=0.6, shadow=5)
        L.fold("-100,-140 -98,-124 -100,-108", 6, 0.5)
        L.fold("-24,-140 -26,-124 -24,-108", 6, 0.5)
        stitches(L, "-116,-112 -108,-144 -62,-160 -16,-144 -8,-112", 6.5)
        L.part("-122,-100 -100,-122 -62,-128 -24,-122 -2,-100 -62,-92", "120a06", ink=1.0, shadow=0, height=-0.3)


def bag_front(L, opened):
    _body(L)
    if opened:
        leather(L, "-124,-100 -62,-110 2,-100 0,-90 -62,-98 -122,-90", "6e4228", bevel=4, shadow=2)
        stitches(L, "-118,-96 -62,-104 -4,-96", 6)
        L.part(tube("-62,-96 -62,-78 -62,-66", 13, 13, 11), "3a2214", bevel=4, shadow=3, ink=1)
        return
    leather(L, "-130,-104 -62,-118 6,-104 4,-62 -20,-40 -62,-33 -104,-40 -128,-62", "6a3e24", bevel=14, height=0.7, shadow=8, shadow_strength=0.7)
    stitches(L, "-122,-96 -122,-64 -102,-46 -62,-40 -22,-46 -2,-64 -2,-96", 6.5)
    L.fold("-112,-96 -108,-74 -104,-52", 6, 0.5)
    L.fold("-14,-96 -16,-74 -20,-52", 6, 0.5)
    scuffs(L, -124, -110, 0, -40, 12, "946a4c")
    L.part(tube("-62,-42 -62,-26 -62,-10", 14, 14, 12), "3a2214", bevel=4, shadow=3, ink=1)
    L.part([box(-76, -40, -48, -16), box(-71, -35, -53, -21)], BRASS, metal=1, rough=0.25, bevel=3, shadow=3, ink=1.1)
    L.part(tube("-62,-28 -62,-38", 3.5, 3.5), "8a7040", metal=1, shadow=1, ink=0.7)
    for x in (-118, -6):
        rivet(L, x, -98, 3.6, BRASS)


def name_plate(L):
    """A torn label of parchment tied to the bag: the picked item's name is written over it."""
    parchment(L, "-318,-64! -150,-70 -134,-56 -136,-30 -150,-18 -316,-16! -310,-40", "c4ac80", burn=0.9, chip=1.6)
    L.part(tube("-148,-46 -136,-52 -126,-60", 3, 3, 2.5), "8a7a5a", ink=0.6, shadow=2, rough=0.8)
    L.part(ellipse(-146, -44, 4.5), "2a1a10", ink=0.5, shadow=0, height=-0.3)


def x_button(L):
    """The deselect button: a small iron ring with a cross, at the upper left of the picked item."""
    L.part(ellipse(0, 0, 22), "2a2228", bevel=8, ink=1.3, shadow=6, rough=0.6)
    L.part([ellipse(0, 0, 22), ellipse(0, 0, 17)], "6a6c74", metal=0.9, bevel=3, ink=1.1, shadow=3, chip=0.4)
    cross(L, 0, 0, 11, "d8d0c0")


def count_badge(L):
    """A brass tag for the count, hung at the item's lower right."""
    L.part(ellipse(0, 0, 13), "8a6a30", metal=1, bevel=5, ink=1.2, shadow=4, rough=0.3)
    L.part(ellipse(0, 0, 10), "c8a458", metal=0.9, bevel=3, ink=0.6, shadow=1, rough=0.2, height=-0.3)


def _pic(name, x, y, w, h, fn, *args, **shade):
    L = Layer(x, y, w, h, seed="ui:" + name)
    fn(L, *args)
    return lit(L, **shade)


def paint(scene):
    sheet = Sheet(scene)
    P = {}
    P["bag_back_closed"] = _pic("bag_back_closed", -170, -200, 210, 200, bag_back, False)
    P["bag_back_open"] = _pic("bag_back_open", -170, -200, 210, 200, bag_back, True)
    P["bag_closed"] = _pic("bag_closed", -150, -135, 170, 140, bag_front, False)
    P["bag_open"] = _pic("bag_open", -150, -135, 170, 140, bag_front, True)
    P["bag_name_plate"] = _pic("bag_name_plate", -350, -85, 230, 80, name_plate)
    P["bag_x_btn"] = _pic("bag_x_btn", -34, -34, 68, 68, x_button)
    P["item_count"] = _pic("item_count", -20, -20, 40, 40, count_badge)
    for k in ("bag_closed", "bag_open", "bag_back_closed", "bag_back_open", "bag_name_plate", "bag_x_btn"):
        P[k] = with_shadow(P[k])
    places = {k: sheet.picture(v, k) for k, v in P.items()}
    glow = Picture(glow_disc(200, 200, 100, 100, 70, "ffd890", 0.8), -162, -168)
    places["bag_glow"] = sheet.picture(glow, "bag_glow")
    iglow = Picture(glow_disc(96, 96, 48, 48, 34, "ffe0a0", 0.9), -48, -48)
    places["item_glow"] = sheet.picture(iglow, "item_glow")

    # item pictures: one frame per item id; ids without a picture show an empty frame
    el = Symbol("Elementy_art", frames=7)
    for i in range(1, 8):
        if i in items.ITEMS:
            name, pic = items.paint(i)
            el.place("item", **span(i, i), **sheet.picture(pic, "item_" + name))
    el.place("element", symbol="Elementy_element_art", x=24, y=24, mouse=False)
    el.place("blink", symbol="Elementy_blink_art", mouse=False, children=False)
    el.place("area", shape="box", x=-38, y=-38, size=(76, 76), visible=False)
    for i in range(1, 8):
        el.at(i, stop=True)
    sheet.add(el)

    cnt = Symbol("Elementy_element_art", frames=9)
    cnt.place("badge", **span(2, 9), **places["item_count"])
    for n in range(2, 10):
        cnt.place("count_txt", **span(n, n), text=str(n), x=-12, y=-13, size=(24, 26), font="BookFont", fontSize=18, color="#2b1a10", align="center", bold=True)
    for n in range(1, 10):
        cnt.at(n, stop=True)
    sheet.add(cnt)

    bl = Symbol("Elementy_blink_art", frames=2)
    bl.place("glow", **span(2, 2), blend="add", **places["item_glow"])
    bl.at(1, stop=True).at(2, stop=True)
    sheet.add(bl)

    ov = Symbol("zasobnik_over_out_5_art", frames=14)
    ov.label("over", 2).label("out", 9)
    ov.place("glow", blend="add", keys=[
        {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 8, "alpha": 0.55, "ease": "quad-out"},
        {"frame": 9, "alpha": 0.55}, {"frame": 14, "alpha": 0, "ease": "quad-in"}], **places["bag_glow"])
    ov.at(1, stop=True).at(8, stop=True).at(14, stop=True)
    sheet.add(ov)

    nm = Symbol("name_mc_7_art", frames=1)
    nm.place("plate", **places["bag_name_plate"])
    nm.place("name_txt", text="", x=-306, y=-60, size=(158, 40), font="CommentFont", fontSize=20, color="#2b1a10", align="center", wrap=False)
    nm.at(1, stop=True)
    sheet.add(nm)

    xb = Symbol("Zasobnik_x_btn_art", frames=1)
    xb.place("icon", **places["bag_x_btn"])
    xb.place("area", shape="box", x=-32, y=-32, size=(64, 64), visible=False)
    sheet.add(xb)

    # the bag: 1 closed, 2 open, "found" 3..20 (calls added), "remove" 21..60 (calls removed)
    z = Symbol("Zasobnik_art", frames=60, hit="area")
    z.label("found", 3).label("remove", 21)
    z.place("area", shape="box", x=-140, y=-140, size=(150, 140), visible=False)
    z.place("back", **span(1, 1), **places["bag_back_closed"])
    z.place("back", **span(2, 60), **places["bag_back_open"])
    z.place("kontener", symbol="Empty_art", x=-62, y=-70)
    z.place("elementy", symbol="Elementy_art", **span(3, 20), x=-62, y=-250, keys=[
        {"frame": 3, "y": -250, "alpha": 0, "scale": 1.3}, {"frame": 7, "y": -190, "alpha": 1, "scale": 1.15, "ease": "quad-out"},
        {"frame": 12, "y": -190, "scale": 1.15}, {"frame": 17, "y": -80, "scale": 1, "ease": "quad-in"}, {"frame": 20, "y": -80}])
    z.place("elementy", symbol="Elementy_art", **span(21, 60), x=-62, y=-80, keys=[
        {"frame": 21, "y": -80, "alpha": 1}, {"frame": 34, "y": -200, "ease": "quad-out"}, {"frame": 46, "y": -200, "alpha": 1},
        {"frame": 60, "y": -230, "alpha": 0, "ease": "quad-in"}])
    z.place("front", **span(1, 1), **places["bag_closed"])
    z.place("front", **span(2, 60), **pivot(places["bag_open"], 0.5, 1), keys=[
        {"frame": 2}, {"frame": 17, "scaleY": 1}, {"frame": 18, "scaleY": 0.94, "ease": "quad-out"}, {"frame": 20, "scaleY": 1, "ease": "quad-in"}])
    z.place("over", symbol="zasobnik_over_out_5_art", mouse=False, children=False)
    z.place("name_mc", symbol="name_mc_7_art", mouse=False, children=False, visible=False)
    z.place("x_btn", symbol="Zasobnik_x_btn_art", x=-112, y=-128, visible=False)
    z.at(1, stop=True).at(2, stop=True).at(20, call="added").at(60, call="removed")
    sheet.add(z)
    sheet.add(Symbol("Empty_art", frames=1))
    sheet.finish()
