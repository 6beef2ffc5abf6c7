"""The title lettering, "Umbrakor": the only words ever painted.

Letters are cut from a heavy book face and forged: dark iron with gilded faces,
each letter set a little off the line, a thorned bar beneath and a crow feather
through the K.  Also the game's window icon, which wears the title's initial.
"""
import numpy as np

from painter import Layer, Light, curve, ellipse, polygon, tube
from props.ui_kit import BRASS, IRON, medallion, rivet
from props.ui_lettering import feather, glyph_outlines, lettering
from props.ui_movie import Sheet, Symbol, lit

FOLDER = "ui"


def icon(L):
    """The window icon: a crow-black medallion with a gilded U."""
    medallion(L, 0, 0, 120, face="1c1a22", rim=BRASS)
    rings, adv = glyph_outlines("U", 190)
    with L.at(-adv / 2, 66, 1.0, 0):
        L.part(rings, "4a3a2c", metal=0.6, bevel=7, ink=1.6, shadow=10, shadow_strength=0.8)
        L.part(rings, BRASS, metal=1.0, bevel=3, rough=0.3, chip=0.8, ink=0.5, shadow=0, height=0.6, z=3)


def paint(scene):
    sheet = Sheet(scene)
    L = Layer(-20, -150, 720, 230, seed="ui/title")
    feather(L, 430, 30, 0.95, -58)
    x1 = lettering(L, 10, 10, 120)
    pic = lit(L, [Light(-200, -400, 400, "ffc890", 2.8, 1400), Light(900, 40, 160, "9ccaf4", 1.8, 900)])
    t = Symbol("Title_art", frames=1)
    t.place("title", **sheet.picture(pic, "title"))
    sheet.add(t)

    L = Layer(-128, -128, 256, 256, seed="ui/icon")
    icon(L)
    pic = lit(L, [Light(-260, -300, 300, "ffc890", 3.2, 700), Light(300, 60, 120, "9ccaf4", 1.4, 600)])
    ic = Symbol("WindowIcon_art", frames=1)
    ic.place("icon", **sheet.picture(pic, "window_icon", design_size=True))
    sheet.add(ic)
    sheet.finish()
    # the window icon is also wanted as a PNG
    from painter.export import bleed, downsample, to_bytes
    from PIL import Image
    import io
    im = Image.fromarray(to_bytes(downsample(pic.rgba, 0.5)), "RGBA")
    buf = io.BytesIO()
    im.save(buf, "PNG", optimize=True)
    scene.files["art/ui/window_icon.png"] = buf.getvalue()
