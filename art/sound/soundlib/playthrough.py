"""A play-through of the demo as the game's mixer would sound it: each screen's music
cross-fading into the next, and the effects of its scenes laid over it at their
catalogue volumes. It lets one look at screen changes and at the effects against
the music without running the game.
"""

import os

import numpy as np

from . import codec, measure
from .check import read_catalogue, game_loop_frames

RATE = 44100
FADE = 2.0      # the music group's tweenTime

# (seconds, group, sound): what a player hears, screen by screen
SCRIPT = [
    (0.0, "music", "00_menu"), (0.8, "1", "00_pojawia_sie_tytul"), (3.5, "1", "00_pojawia_sie_tytul"),
    (6.0, "1", "u_kometa_pojawia_sie"), (11.0, "1", "u_kometa_pojawia_sie"),
    (15.0, "default", "00_start"), (16.0, "music", "intro"), (24.0, "default", "interfejs_rozmowa"),
    (40.0, "music", "01_cela"), (44.0, "1", "kropla"), (46.0, "1", "01_kruk_kracze"),
    (49.0, "1", "01_lozko_sie_porusza"), (49.5, "1", "01_glowa_czaszki_urywa"),
    (50.4, "1", "01_czaszka_sie_rozbija"), (53.0, "default", "zasobnik"), (55.0, "1", "kropla"),
    (57.0, "default", "interfejs_otwieranie_torby"), (58.0, "1", "01_kruk_skrzydla"),
    (60.0, "default", "01_puzzle_odkrecanie"), (61.6, "default", "01_puzzle_leci"),
    (62.9, "default", "01_puzzle_upada"), (64.0, "1", "01_mini_gra_nakladanie_gearsa"),
    (65.0, "1", "01_kreca_sie_kola_na_zagadce_loop"), (69.0, "1", "01_mini_gra_po_rozwiazaniu"),
    (74.0, "1", "01_otwieranie_kraty"),
    (80.0, "music", "02_kaplica"), (84.0, "1", "02_puzzle_zamieniaja_sie_miejscami"),
    (86.0, "1", "02_mini_gra_rozwiazana"), (90.0, "1", "02_podpadalenie_drewienka"),
    (96.0, "1", "02_drewienko_upada"), (98.0, "1", "02_ruchy_skrzydla_przestawianie"),
    (100.0, "1", "02_przestawianie_pozycji_lustra"), (102.0, "1", "02_wkladanie_oczu_do_czaszek"),
    (104.0, "1", "02_otwieranie_drzwi_aniol"),
    (110.0, "music", "03_klatki"), (114.0, "1", "03_klikanie_na_klatki"), (117.0, "1", "03_odrywanie_desek"),
    (120.0, "1", "03_otwieranie_drzwiczek_klatki"), (122.0, "1", "03_lancuchy"),
    (126.0, "default", "notatnik_pisanie"),
    (130.0, "music", "02_kaplica"), (134.0, "1", "02_serce_po_wstawieniu"), (137.0, "1", "02_aniol_drga"),
    (138.1, "1", "02_aniol_zapada_sie"), (145.0, "music", "00_menu"),
]
LOOP_STOPS = {"02_podpadalenie_drewienka": 95.0, "01_kreca_sie_kola_na_zagadce_loop": 69.0,
              "01_mini_gra_po_rozwiazaniu": 73.0}
END = 160.0


def _ease_out(p):
    p = np.clip(p, 0, 1)
    return 1 - (1 - p) ** 2


def render(catalogue):
    entries = {(g, s): (files, attrs) for g, s, files, attrs in read_catalogue(catalogue)}
    n = int(END * RATE)
    music = np.zeros((n, 2))
    effects = np.zeros((n, 2))
    cache = {}
    starts = [(t, s) for t, g, s in SCRIPT if g == "music"]
    used = {}

    def decoded(path):
        if path not in cache:
            x, _ = codec.decode(path)
            cache[path] = x if x.shape[1] == 2 else np.repeat(x, 2, axis=1)
        return cache[path]

    for t, group, name in SCRIPT:
        files, attrs = entries[(group, name)]
        k = used.get(name, 0)
        used[name] = k + 1
        x = decoded(files[k % len(files)])
        vol = float(attrs.get("volume", 1))
        i = int(t * RATE)
        if attrs.get("repeat") == "true":
            loop_n = game_loop_frames(len(x), RATE)
            body = x[codec.LOOP_DELAY: codec.LOOP_DELAY + loop_n]
            if group == "music":
                later = [s for s, _ in starts if s > t]
                stop = later[0] if later else END
            else:
                stop = LOOP_STOPS.get(name, t + 5)
            length = min(n, int((stop + FADE) * RATE)) - i
            reps = int(np.ceil(length / loop_n))
            seg = np.tile(body, (reps, 1))[:length]
            tt = np.arange(length) / RATE
            fade_in = _ease_out(tt / FADE) if attrs.get("tween") == "true" else np.ones(length)
            fade_out = np.where(tt < stop - t, 1.0, 1 - _ease_out((tt - (stop - t)) / FADE))
            seg = seg * (vol * fade_in * fade_out)[:, None]
            (music if group == "music" else effects)[i:i + length] += seg
        else:
            seg = x[: n - i] * vol
            effects[i:i + len(seg)] += seg
    return music, effects


def report(catalogue, png):
    music, effects = render(catalogue)
    mix = music + effects
    measure.spectrogram_png(mix, png, "play-through", px_per_s=12)
    base, ext = os.path.splitext(png)
    measure.spectrogram_png(music, base + "_music" + ext, "play-through, music only", px_per_s=12)
    # the music's short-term level around each change of screen
    lines = []
    win = int(0.4 * RATE)
    level = lambda a: 10 * np.log10(np.mean(a ** 2) + 1e-20)
    for t, g, s in SCRIPT:
        if g != "music" or t == 0:
            continue
        i = int(t * RATE)
        before = level(music[i - 4 * win: i])
        lowest = min(level(music[j: j + win]) for j in range(i, i + int(FADE * 1.5 * RATE), win // 2))
        lines.append("change to %-10s at %5.1f s: music %.1f dB before, lowest %.1f dB during the fade"
                     % (s, t, before, lowest))
    peak = 20 * np.log10(np.max(np.abs(mix)) + 1e-20)
    lines.append("peak of the whole mix %.1f dBFS" % peak)
    return lines, peak
