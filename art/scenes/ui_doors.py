"""Door icons: a forged arrow on a round board for each way out, and an arched door; each open and locked.

Locked icons keep their shape but lose their warmth: the iron rusts dark, a chain
crosses the board and a padlock hangs over it, so the difference reads at phone size.
"""
import numpy as np

from painter import Layer, curve, ellipse, polygon, tube
from props.ui_kit import BRASS, IRON, arrow, glow_disc, padlock, rivet
from props.ui_movie import Picture, Sheet, Symbol, lit, span, with_shadow

FOLDER = "ui"
DIRECTIONS = {"left": 180, "up": -90, "right": 0, "down": 90}
R = 40  # the board's radius


def board(L, locked):
    L.part(ellipse(0, 0, R), "3a2a1e" if not locked else "2a2420", bevel=12, height=0.6, rough=1.1, grain="h", ink=1.4, shadow=7, shadow_strength=0.7)
    for y in (-14, 13):
        L.line(curve([(-R * 0.95, y), (0, y + 1), (R * 0.95, y)]), 1.2, 0.7)
    rim = "8a6a38" if not locked else "5a5048"
    L.part([ellipse(0, 0, R + 1), ellipse(0, 0, R - 5)], rim, metal=0.9 if not locked else 0.5, rough=0.35, bevel=3, chip=0.5, ink=1.2, shadow=3)
    for a in np.arange(6) * np.pi / 3 + np.pi / 6:
        rivet(L, np.cos(a) * (R - 2.5), np.sin(a) * (R - 2.5), 2.2, "c8a860" if not locked else "6a625a")


def door_emblem(L, locked):
    """A small arched door with iron straps and a ring."""
    door = "-17,26! -17,-8 -12,-20 0,-26 12,-20 17,-8 17,26!"
    L.part(door, "8a5a34" if not locked else "5a4434", bevel=5, rough=1.3, grain="v", chip=0.8, ink=1.3, shadow=4)
    for x in (-6, 6):
        L.line(curve([(x, -22 if abs(x) < 8 else -18), (x, 2), (x, 25)]), 1.0, 0.8)
    for y in (-10, 14):
        L.part(tube(curve([(-17, y), (17, y)]), 4, 4), IRON, metal=0.8, bevel=1.5, ink=0.8, shadow=2)
    L.part([ellipse(9, 4, 4.2), ellipse(9, 4, 2.6)], "b08c46" if not locked else "6a625a", metal=1, ink=0.7, shadow=2)
    L.part(tube(curve([(-22, 27), (22, 27)]), 4, 4), "5a4a3a", bevel=2, ink=0.9, shadow=2)


def icon(L, frame, locked):
    board(L, locked)
    col = "d8cfc0" if not locked else "7a6a60"
    if frame == "door":
        door_emblem(L, locked)
    else:
        with L.at(0, 0, 0.78, DIRECTIONS[frame]):
            arrow(L, 1.0, col, metal=0.9 if not locked else 0.4)
    if locked:
        L.darken(L.mask(ellipse(0, 0, R), 6), 0.25)
        for s in (1, -1):
            p = curve([(-R * 0.95, -R * 0.45 * s), (0, -R * 0.08 * s), (R * 0.95, R * 0.5 * s)])
            L.part(tube(p, 5, 5, 5), "4a4446", metal=0.7, bevel=2, ink=1.0, shadow=3, chip=0.6)
            for t in np.linspace(0.08, 0.92, 9):
                q = p[int(t * (len(p) - 1))]
                L.line(curve([q - (0, 2.5), q + (0, 2.5)]), 0.9, 0.8)
        padlock(L, 10, 14, 11, "6a6870")


def paint(scene):
    sheet = Sheet(scene)
    sym = Symbol("VorgathDoorSymbol_art", frames=10)
    f = 1
    for frame in ("left", "up", "right", "down", "door"):
        for locked in (False, True):
            label = frame + ("_locked" if locked else "")
            L = Layer(-50, -50, 100, 100, seed="ui/door/" + label)
            icon(L, frame, locked)
            pic = with_shadow(lit(L))
            sym.label(label, f)
            sym.place("face", **span(f, f), mouse=False, **sheet.picture(pic, "door_" + label))
            sym.at(f, stop=True)
            f += 1
    sym.place("icon", symbol="VorgathDoorSymbol_icon_art", mouse=False, children=False)
    sym.place("blink", symbol="VorgathDoorSymbol_blink_art", mouse=False, children=False)
    sheet.add(sym)

    halo = sheet.picture(Picture(glow_disc(120, 120, 60, 60, 44, "ffd8a0", 0.9), -60, -60), "door_halo")
    ic = Symbol("VorgathDoorSymbol_icon_art", frames=14)
    ic.label("over", 2).label("out", 9)
    ic.place("halo", blend="add", keys=[
        {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 8, "alpha": 0.6, "ease": "quad-out"},
        {"frame": 9, "alpha": 0.6}, {"frame": 14, "alpha": 0, "ease": "quad-in"}], **halo)
    ic.stops(1, 8, 14)
    sheet.add(ic)

    flash = sheet.picture(Picture(glow_disc(160, 160, 80, 80, 50, "fff0c8", 1.0), -80, -80), "door_flash")
    bl = Symbol("VorgathDoorSymbol_blink_art", frames=18)
    bl.label("anim", 2)
    bl.place("flash", blend="add", origin=(80, 80), x=0, y=0, image=flash["image"], size=flash["size"], keys=[
        {"frame": 1, "alpha": 0, "scale": 0.6}, {"frame": 2, "alpha": 0, "scale": 0.6}, {"frame": 6, "alpha": 1, "scale": 1.1, "ease": "quad-out"},
        {"frame": 10, "alpha": 0.4, "scale": 1.0}, {"frame": 13, "alpha": 0.9, "scale": 1.05}, {"frame": 18, "alpha": 0, "scale": 1.2, "ease": "quad-in"}])
    bl.at(1, stop=True).at(18, goto=1)
    sheet.add(bl)
    sheet.finish()
