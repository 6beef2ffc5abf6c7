"""Buttons and controls: the close-zoom arrow, the options button, the volume slider and the pause popup.

Button runs follow the hover layout of the game's buttons: "over" from frame 2
(resting at 6), "out" from frame 7, back to frame 1 at frame 11.  Captions are
text fields; the pictures carry only drawn signs.
"""
import numpy as np

from painter import Layer, box, curve, ellipse, mirrored, polygon, spline, tube
from props.ui_kit import (BRASS, IRON, LEATHER_DARK, PARCHMENT, WAX, arrow, brass_frame, cross, flourish, glow_disc, horn,
                          iron_band, medallion, note, parchment, planks, plate, rivet, tick)
from props.ui_movie import Picture, Sheet, Symbol, lit, span, with_shadow

FOLDER = "ui"
LANGS = ("pl", "en", "fr", "it", "es", "de", "ru", "tr", "br", "pt", "cs", "hu")
# popup captions: title, music, sounds, back to the menu, save and quit
CAPTIONS = {
    "pl": ("Pauza", "Muzyka", "Dźwięki", "Menu", "Zapisz i wyjdź"),
    "en": ("Pause", "Music", "Sounds", "Menu", "Save and quit"),
    "fr": ("Pause", "Musique", "Sons", "Menu", "Sauver et quitter"),
    "it": ("Pausa", "Musica", "Suoni", "Menu", "Salva ed esci"),
    "es": ("Pausa", "Música", "Sonidos", "Menú", "Guardar y salir"),
    "de": ("Pause", "Musik", "Geräusche", "Menü", "Speichern und beenden"),
    "ru": ("Пауза", "Музыка", "Звуки", "Меню", "Сохранить и выйти"),
    "tr": ("Duraklatıldı", "Müzik", "Sesler", "Menü", "Kaydet ve çık"),
    "br": ("Pausa", "Música", "Sons", "Menu", "Salvar e sair"),
    "pt": ("Pausa", "Música", "Sons", "Menu", "Guardar e sair"),
    "cs": ("Pauza", "Hudba", "Zvuky", "Menu", "Uložit a odejít"),
    "hu": ("Szünet", "Zene", "Hangok", "Menü", "Mentés és kilépés"),
}


def hover_button(sheet, name, face, glow, area):
    """An over/out button symbol: the face, a glow that rises on hover, and its hit area."""
    s = Symbol(name, frames=11, hit="area")
    s.label("over", 2).label("out", 7)
    s.place("face", **face)
    s.place("glow", blend="add", keys=[
        {"frame": 1, "alpha": 0}, {"frame": 2, "alpha": 0}, {"frame": 6, "alpha": 0.5, "ease": "quad-out"},
        {"frame": 7, "alpha": 0.5}, {"frame": 11, "alpha": 0, "ease": "quad-in"}], **glow)
    s.place("area", shape="box", x=area[0], y=area[1], size=(area[2], area[3]), visible=False)
    s.at(1, stop=True).at(6, stop=True).at(11, goto=1)
    return sheet.add(s)


def glow_for(sheet, file, x, y, w, h, r):
    return sheet.picture(Picture(glow_disc(w, h, w / 2, h / 2, r, "ffd8a0", 0.8), x, y), file)


# --- pictures --------------------------------------------------------------------

def zoom_arrow(L):
    """A half-round board rising from the bottom edge with a forged arrow pointing down: back out of the close view."""
    L.part("0,84! 4,52 26,18 65,4 104,18 126,52 130,84!", "3e2c1e", bevel=10, rough=1.2, grain="h", chip=1.0, ink=1.4, shadow=0)
    L.part([spline("0,84! 4,52 26,18 65,4 104,18 126,52 130,84!"), spline("8,84! 12,55 31,25 65,12 99,25 118,55 122,84!")], "8a6a38", metal=0.9, bevel=3, rough=0.35, ink=1.1, shadow=0)
    for x, y in ((14, 62), (116, 62), (65, 9)):
        rivet(L, x, y, 2.6, "c8a860", shadow=1)
    with L.at(65, 48, 1.0, 90):
        arrow(L, 1.0, "dcd2c0", metal=0.9)


def options_face(L):
    """A round brass-rimmed button with a cog: the pause menu."""
    medallion(L, -42, 42, 36)
    teeth = []
    for i in range(8):
        a0 = i * np.pi / 4
        for a, r in ((a0 - 0.2, 17), (a0 - 0.12, 23), (a0 + 0.12, 23), (a0 + 0.2, 17)):
            teeth.append((-42 + np.cos(a) * r, 42 + np.sin(a) * r))
    L.part([polygon(teeth), ellipse(-42, 42, 7)], "d0c8b8", metal=0.9, rough=0.3, bevel=3, ink=1.2, shadow=4)


def slider_track(L):
    L.part(box(-12, -13, 312, 13), "4a3424", bevel=5, rough=1.2, grain="h", chip=0.8, ink=1.2, shadow=5)
    L.part(box(0, -4, 300, 4), "0e0a08", bevel=2, height=-0.5, ink=0.8, shadow=0)
    for x in (-4, 304):
        rivet(L, x, 0, 3, "b08c46")
    for x in np.linspace(20, 280, 14):
        L.line(curve([(x, 7), (x, 11)]), 0.8, 0.5)


def slider_knob(L):
    """A brass slide with grip grooves and a pointer notch."""
    L.part("-15,-26! 15,-26! 18,-18 18,18 15,26! -15,26! -18,18 -18,-18", BRASS, metal=1, rough=0.3, bevel=6, ink=1.3, shadow=6)
    for x in (-8, 0, 8):
        L.part(tube(curve([(x, -16), (x, 16)]), 2.2, 2.2), "6a5228", metal=1, height=-0.4, ink=0.5, shadow=0)
    L.part(polygon([(-5, 26), (5, 26), (0, 33)]), BRASS, metal=1, bevel=2, ink=1, shadow=2)


def popup_board(L, w=640, h=470):
    x0, y0, x1, y1 = -w / 2, -h / 2, w / 2, h / 2
    planks(L, x0, y0, x1, y1, 5, "4a3220", vertical=True, shadow=10, shadow_strength=0.8)
    for y in (y0 + 26, y1 - 26):
        iron_band(L, "%f,%f %f,%f" % (x0, y, x1, y), 14, IRON, rivets=9)
    pts = []
    edge = [(x0 + 40, y0 + 50), (x1 - 40, y0 + 46), (x1 - 44, y1 - 50), (x0 + 42, y1 - 46)]
    for (ax, ay), (bx, by) in zip(edge, edge[1:] + edge[:1]):
        for t in np.linspace(0, 1, 20, endpoint=False):
            pts.append((ax + (bx - ax) * t + L.uniform(-1.5, 1.5), ay + (by - ay) * t + L.uniform(-1.5, 1.5)))
    parchment(L, polygon(pts), "c2ab80", burn=1.0, chip=1.8, shadow=8)
    for cx, cy in edge:
        L.bump(ellipse(cx, cy, 24, 18), 6, 8)
    flourish(L, x0 + 62, y0 + 74, 1.1, 1)
    flourish(L, x1 - 62, y0 + 72, 1.1, -1)
    for (cx, cy) in ((x0 + 18, y0 + 18), (x1 - 18, y0 + 18), (x0 + 18, y1 - 18), (x1 - 18, y1 - 18)):
        L.part(polygon([(cx - 16, cy - 16), (cx + 16, cy - 16), (cx + 16, cy + 16), (cx - 16, cy + 16)]), "5a5a60", metal=0.8, bevel=4, chip=0.6, ink=1.1, shadow=4)
        rivet(L, cx, cy, 4, "8a8a90")


def castle(L, s=1.0, col="d0c8b8"):
    """A castle gate with two towers: back to the menu."""
    opts = dict(metal=0.7, rough=0.5, bevel=3 * s, ink=1.2, shadow=3)
    shape = [(-20, 18), (-20, -10), (-24, -10), (-24, -18), (-19, -18), (-19, -14), (-15, -14), (-15, -18), (-10, -18), (-10, -10), (-12, -10), (-12, -2), (12, -2), (12, -10), (10, -10), (10, -18), (15, -18), (15, -14), (19, -14), (19, -18), (24, -18), (24, -10), (20, -10), (20, 18)]
    L.part([polygon([(x * s, y * s) for x, y in shape]), spline("%f,%f! %f,%f %f,%f %f,%f %f,%f!" % (-6 * s, 18 * s, -6 * s, 6 * s, 0, 1 * s, 6 * s, 6 * s, 6 * s, 18 * s))], col, **opts)


def seal(L, s=1.0):
    """A wax seal with a star: save and close the book."""
    pts = [(np.cos(a) * (19 + 2.5 * np.sin(a * 7)) * s, np.sin(a) * (19 + 2.5 * np.sin(a * 7)) * s) for a in np.linspace(0, 2 * np.pi, 40, endpoint=False)]
    L.part(polygon(pts), WAX, bevel=6 * s, rough=0.4, mottle=0.1, ink=1.2, shadow=4, metal=0.2)
    star = []
    for i in range(10):
        a = -np.pi / 2 + i * np.pi / 5
        r = (11 if i % 2 == 0 else 4.6) * s
        star.append((np.cos(a) * r, np.sin(a) * r))
    L.bump(polygon(star), -4 * s, 1)
    L.paint(polygon(star), "5a0c0c", 0.6, 0.5)


def hourglass(L, s=1.0):
    """An hourglass: begin the tale again."""
    L.part(box(-30 * s, -50 * s, 30 * s, -42 * s), "6a4a2e", bevel=3, grain="h", ink=1.2, shadow=3)
    L.part(box(-30 * s, 42 * s, 30 * s, 50 * s), "6a4a2e", bevel=3, grain="h", ink=1.2, shadow=3)
    glass = spline("%f,%f %f,%f %f,%f! %f,%f %f,%f %f,%f! %f,%f! %f,%f" % (-22 * s, -42 * s, -18 * s, -14 * s, -3 * s, 0, -18 * s, 14 * s, -22 * s, 42 * s, 22 * s, 42 * s, 18 * s, 14 * s, 3 * s, 0) + " %f,%f %f,%f!" % (18 * s, -14 * s, 22 * s, -42 * s))
    L.part(glass, "8aa0b4", metal=0.7, rough=0.05, bevel=4, ink=1.1, shadow=3)
    L.paint(spline("%f,%f %f,%f! %f,%f!" % (-16 * s, 40 * s, 0, 22 * s, 16 * s, 40 * s)), "c8a060", 0.95, 0.5)
    L.paint(spline("%f,%f! %f,%f! %f,%f" % (-12 * s, -18 * s, 12 * s, -18 * s, 0, -3 * s)), "c8a060", 0.95, 0.5)
    for x in (-26, 26):
        L.part(tube(curve([(x * s, -42 * s), (x * s, 42 * s)]), 4 * s, 4 * s), "5a4030", bevel=2, ink=1, shadow=2)


def open_door(L, s=1.0):
    """A door standing ajar with light behind it: leave the game."""
    L.part(spline("%f,%f! %f,%f %f,%f %f,%f %f,%f!" % (-26 * s, 46 * s, -26 * s, -20 * s, 0, -46 * s, 26 * s, -20 * s, 26 * s, 46 * s)), "ffd890", unlit=0.85, ink=1.2, shadow=0)
    L.part(polygon([(-26 * s, 46 * s), (-26 * s, -20 * s), (-2 * s, -36 * s), (-2 * s, 56 * s)]), "6a4428", bevel=3, grain="v", rough=1.2, ink=1.3, shadow=6)
    L.part(ellipse(-8 * s, 8 * s, 2.6 * s), BRASS, metal=1, ink=0.7, shadow=1)


def paint(scene):
    sheet = Sheet(scene)

    # close-zoom arrow: origin at its top left, placed at the bottom centre of the screen
    L = Layer(-6, -6, 142, 92, seed="ui/zoom_arrow")
    zoom_arrow(L)
    face = sheet.picture(with_shadow(lit(L)), "zoom_arrow")
    hover_button(sheet, "ArrowZoomOut_art", face, glow_for(sheet, "zoom_arrow_glow", -10, -20, 150, 120, 50), (0, 0, 130, 84))

    # options button: origin at its top right
    L = Layer(-90, -6, 96, 96, seed="ui/options")
    options_face(L)
    op = Symbol("OptionsIOSButton_art", frames=1, hit="area")
    op.place("face", **sheet.picture(with_shadow(lit(L)), "options_button"))
    op.place("area", shape="box", x=-84, y=0, size=(84, 84), visible=False)
    sheet.add(op)

    # slider: the track's measure is `bar`, the knob `slider` with its `area`
    L = Layer(-20, -20, 340, 40, seed="ui/slider_track")
    slider_track(L)
    track = sheet.picture(lit(L), "slider_track")
    L = Layer(-26, -32, 52, 70, seed="ui/slider_knob")
    slider_knob(L)
    knob = sheet.picture(lit(L), "slider_knob")
    k = Symbol("Slider_knob_art", frames=1, hit="area")
    k.place("face", **knob)
    k.place("area", shape="box", x=-32, y=-36, size=(64, 72), visible=False)
    sheet.add(k)
    sl = Symbol("Slider_art", frames=1)
    sl.place("track", mouse=False, **track)
    sl.place("bar", shape="box", x=0, y=-4, size=(300, 8), visible=False)
    sl.place("slider", symbol="Slider_knob_art", x=150, y=0)
    sheet.add(sl)

    # pause popup
    L = Layer(-340, -260, 680, 520, seed="ui/popup_board")
    popup_board(L)
    board = sheet.picture(lit(L), "popup_board")

    L = Layer(-36, -36, 72, 72, seed="ui/popup_exit")
    L.part(ellipse(0, 0, 27), "2a2228", bevel=9, ink=1.3, shadow=6, rough=0.6)
    L.part([ellipse(0, 0, 27), ellipse(0, 0, 21)], "6a6c74", metal=0.9, bevel=3, ink=1.1, shadow=3, chip=0.4)
    cross(L, 0, 0, 13, "d8d0c0")
    hover_button(sheet, "popup_btn_exit_art", sheet.picture(lit(L), "popup_exit"),
                 glow_for(sheet, "popup_exit_glow", -50, -50, 100, 100, 34), (-34, -34, 68, 68))

    faces = {
        "popup_btn_back_to_menu_art": ("popup_back", lambda L: castle(L, 1.35)),
        "popup_btn_save_and_exit_art": ("popup_save_exit", lambda L: seal(L, 1.3)),
        "popup_btn_yes_art": ("popup_yes", lambda L: tick(L, 0, 4, 30, "e0d8c0")),
        "popup_btn_no_art": ("popup_no", lambda L: cross(L, 0, 0, 24, "e0d8c0")),
    }
    glow = glow_for(sheet, "popup_plate_glow", -100, -60, 200, 120, 52)
    for sym, (file, emblem) in faces.items():
        L = Layer(-84, -44, 168, 92, seed="ui/" + file)
        plate(L)
        emblem(L)
        hover_button(sheet, sym, sheet.picture(lit(L), file), glow, (-75, -35, 150, 70))

    pics = {}
    for file, fn, box_ in (("popup_music", lambda L: note(L, 0, 0, 22), (-32, -32, 64, 64)),
                           ("popup_sound", lambda L: horn(L, 0, 0, 24), (-32, -32, 64, 64)),
                           ("popup_reset_sign", lambda L: hourglass(L, 1.5), (-60, -84, 120, 170)),
                           ("popup_close_sign", lambda L: open_door(L, 1.6), (-60, -84, 120, 180))):
        L = Layer(*box_, seed="ui/" + file)
        fn(L)
        pics[file] = sheet.picture(lit(L), file)

    tx = Symbol("ESCPopupClip_texts_art", frames=len(LANGS))
    for i, lang in enumerate(LANGS):
        f = i + 1
        tx.label(lang, f)
        font = "CommentFontRU" if lang == "ru" else "CommentFont"
        title, music, sounds, menu, save = CAPTIONS[lang]
        common = dict(font=font, color="#2b1a10", **span(f, f))
        tx.place("title_txt", text=title, x=-200, y=-190, size=(400, 40), fontSize=30, align="center", bold=True, **common)
        tx.place("music_txt", text=music, x=-250, y=-118, size=(300, 28), fontSize=22, align="left", **common)
        tx.place("sound_txt", text=sounds, x=-250, y=-28, size=(300, 28), fontSize=22, align="left", **common)
        tx.place("back_txt", text=menu, x=-230, y=82, size=(200, 28), fontSize=20, align="center", **common)
        tx.place("close_txt", text=save, x=30, y=82, size=(200, 28), fontSize=20, align="center", **common)
    tx.stops(*range(1, len(LANGS) + 1))
    sheet.add(tx)

    # frames: 1 as built, then one per kind of popup
    kinds = ("esc", "reset", "close", "help_screen", "help_stock_1", "help_stock_2")
    p = Symbol("ESCPopupClip_art", frames=1 + len(kinds))
    for i, kd in enumerate(kinds):
        p.label(kd, i + 2)
    p.place("board", mouse=False, **board)
    p.place("exit", symbol="popup_btn_exit_art", x=282, y=-196)
    p.place("back", symbol="popup_btn_back_to_menu_art", x=-130, y=146, **span(1, 2))
    p.place("close", symbol="popup_btn_save_and_exit_art", x=130, y=146, **span(1, 2))
    p.place("texts", symbol="ESCPopupClip_texts_art", mouse=False, children=False, **span(2, 2))
    p.place("music_sign", mouse=False, **span(2, 2), **_moved(pics["popup_music"], -230, -60))
    p.place("sound_sign", mouse=False, **span(2, 2), **_moved(pics["popup_sound"], -230, 30))
    p.place("slider_music", symbol="Slider_art", x=-170, y=-60, **span(2, 2))
    p.place("slider_sound", symbol="Slider_art", x=-170, y=30, **span(2, 2))
    for f, sign in ((3, "popup_reset_sign"), (4, "popup_close_sign")):
        p.place("sign", mouse=False, **span(f, f), **_moved(pics[sign], 0, -70))
        p.place("yes", symbol="popup_btn_yes_art", x=-120, y=110, **span(f, f))
        p.place("no", symbol="popup_btn_no_art", x=120, y=110, **span(f, f))
    p.place("help_content", symbol="Empty_art", x=-270, y=-190, **span(5, 7))
    p.stops(*range(1, 2 + len(kinds)))
    sheet.add(p)
    sheet.finish()


def _moved(place, dx, dy):
    out = dict(place)
    out["x"] += dx
    out["y"] += dy
    return out
