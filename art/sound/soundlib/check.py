"""Check the baked sounds on their decoded samples, decoded as the game decodes them.

For every file of the catalogue: it exists, it is 44.1 kHz, it does not clip, it is
not silent, and it starts and ends in silence. For every gapless loop: the frames
that the game's loop plays, stitched end to start the way its mixer stitches them,
show no click at the seam. For the music: each piece lasts a minute or more and
all lie within 2 LU of each other. And every name the game asks for is there.
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ET

import numpy as np

from . import codec, measure

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
ASSETS = os.path.join(REPO, "assets")
CATALOGUE = os.path.join(os.path.dirname(HERE), "catalogue.xml")

CLIP = 0.999                # a decoded sample at or above this has clipped
SILENT_DB = -40.0           # a sound whose peak stays below this is silent
EDGE_DB = -60.0             # the first and last 64 frames must stay below this
SEAM_DB = 6.0               # a loop's seam may not stand out of its body by more
MUSIC_SPREAD_LU = 2.0
MUSIC_MIN_S = 60.0
BUDGET = 14 * 1024 * 1024
BUFFER = 4096               # frames the game's mixer asks for at a time

# What the game's code asks for by name (group, sound).
REQUIRED = [("default", n) for n in (
    "zasobnik", "notatnik_pisanie", "notatnik_pokaz", "notatnik_przycisk", "notatnik_schowaj",
    "interfejs_otwieranie_torby", "interfejs_zamykanie_torby", "interfejs_rozmowa",
    "interface_sound_down", "interface_sound_up", "interface_sound_move", "00_start", "przycisk",
    "wybor_ekranu", "01_puzzle_odkrecanie", "01_puzzle_leci", "01_puzzle_upada")] + [("1", n) for n in (
    "00_pojawia_sie_tytul", "u_kometa_pojawia_sie", "01_lozko_sie_porusza", "01_glowa_czaszki_urywa",
    "01_czaszka_sie_rozbija", "01_lamie_sie_kosc_kosciotrup", "01_otwieranie_kraty", "kropla",
    "01_mini_gra_odkrecam", "01_puzzle_wieko_przechylenie", "01_kreca_sie_kola_na_zagadce_loop",
    "01_mini_gra_nakladanie_gearsa", "01_puzzle_kolo_upada", "01_mini_gra_po_rozwiazaniu",
    "02_puzzle_zamieniaja_sie_miejscami", "02_wkladam_brakujacy_puzzel", "02_mini_gra_rozwiazana",
    "02_podpadalenie_drewienka", "02_drewienko_upada", "02_ruchy_skrzydla_przestawianie",
    "02_ruchy_skrzydla_drganie", "02_przestawianie_pozycji_lustra", "02_serce_po_wstawieniu",
    "02_wkladanie_kawalkow_lustra", "02_wkladanie_oczu_do_czaszek", "02_otwieranie_drzwi_aniol",
    "02_aniol_drga", "02_aniol_zapada_sie", "03_klikanie_na_klatki", "03_odrywanie_desek",
    "03_otwieranie_drzwiczek_klatki")] + [("music", "intro")]


def read_catalogue(path):
    """[(group, sound, [file paths], attributes with the group's defaults)]"""
    root = ET.parse(path).getroot()
    sounds = root if root.tag == "sounds" else root.find("sounds")
    out = []
    for g in sounds.findall("group"):
        folder = g.get("url", g.get("name") + ".mp3")
        for s in g.findall("sound"):
            attrs = {k: v for k, v in g.attrib.items() if k not in ("name", "url", "volume")}
            attrs.update({k: v for k, v in s.attrib.items() if k not in ("name", "url")})
            url = s.get("url", s.get("name") + ".mp3").replace(" ", "")
            files = [os.path.join(ASSETS, "sound", folder + f) for f in url.split(",")]
            out.append((g.get("name"), s.get("name"), files, attrs))
    return out


def game_loop_frames(decoded_frames, rate):
    """The loop length the game computes from the decoded length in milliseconds."""
    ms = decoded_frames * 1000.0 / rate
    return int(ms * 44100 / 1000 - 1152) - codec.LOOP_DELAY


def mixer_stream(decoded, n, passes=2.5):
    """What the game's gapless loop writes: BUFFER frames at a time, each time copying
    from frame P + LOOP_DELAY and wrapping P at n."""
    total = int(n * passes)
    out = np.zeros((total, decoded.shape[1]))
    pos, p = 0, 0
    while pos < total:
        left = min(BUFFER, total - pos)
        while left:
            k = min(left, n - p)
            out[pos:pos + k] = decoded[codec.LOOP_DELAY + p: codec.LOOP_DELAY + p + k]
            pos, left, p = pos + k, left - k, p + k
            if p == n:
                p = 0
    return out


def check(args):
    problems = []
    rows = []
    entries = read_catalogue(args.catalogue)
    have = {(g, s) for g, s, _, _ in entries}
    for need in REQUIRED:
        if need not in have:
            problems.append("missing sound %s:%s" % need)
    music_loudness = {}
    listed = set()
    for group, name, files, attrs in entries:
        loops = attrs.get("repeat") == "true"
        exact = attrs.get("exactLoops") == "true"
        for path in files:
            listed.add(os.path.abspath(path))
            rel = os.path.relpath(path, REPO)
            if not os.path.exists(path):
                problems.append("%s: no such file" % rel)
                continue
            x, rate = codec.decode(path)
            if rate != 44100:
                problems.append("%s: %d Hz, not 44100" % (rel, rate))
            peak = np.max(np.abs(x)) if len(x) else 0.0
            clipped = int(np.sum(np.abs(x) >= CLIP))
            row = {"file": rel, "group": group, "name": name, "seconds": len(x) / rate,
                   "peak": 20 * np.log10(peak + 1e-20), "clipped": clipped}
            if clipped:
                problems.append("%s: %d clipped samples" % (rel, clipped))
            if row["peak"] < SILENT_DB:
                problems.append("%s: silent (peak %.1f dBFS)" % (rel, row["peak"]))
            if loops and exact:
                n = game_loop_frames(len(x), rate)
                if n != len(x) - codec.MP3_FRAME - codec.LOOP_DELAY:
                    problems.append("%s: the game's loop length %d loses frames of the %d decoded"
                                    % (rel, n, len(x)))
                body = x[codec.LOOP_DELAY: codec.LOOP_DELAY + n]
                stream = mixer_stream(x, n)
                seam = measure.seam_db(body)
                # the stream must repeat the body exactly, pass after pass
                if not np.array_equal(stream[n:2 * n], body):
                    problems.append("%s: the mixer's second pass differs from the loop" % rel)
                row["seam"] = seam
                row["loop"] = n / rate
                if seam > SEAM_DB:
                    problems.append("%s: the loop's seam stands %.1f dB out" % (rel, seam))
                if group == "music":
                    lufs = measure.loudness(body)
                    row["lufs"] = lufs
                    music_loudness[rel] = lufs
                    if n / rate < MUSIC_MIN_S:
                        problems.append("%s: %.1f s of music, less than a minute" % (rel, n / rate))
            else:
                start = measure.edge_level_db(x[:, 0] if x.ndim == 2 else x, 64, True)
                end = measure.edge_level_db(x[:, 0] if x.ndim == 2 else x, 64, False)
                row["edges"] = max(start, end)
                if start > EDGE_DB or end > EDGE_DB:
                    problems.append("%s: starts or ends with a click (%.1f / %.1f dBFS)" % (rel, start, end))
                if loops:
                    seam = measure.seam_db(x)
                    row["seam"] = seam
            if args.pictures:
                os.makedirs(args.pictures, exist_ok=True)
                measure.spectrogram_png(x, os.path.join(args.pictures, rel.replace("/", "_") + ".png"),
                                        "%s:%s" % (group, os.path.basename(path)),
                                        px_per_s=15 if len(x) > 20 * rate else 200)
            rows.append(row)
    if music_loudness:
        spread = max(music_loudness.values()) - min(music_loudness.values())
        if spread > MUSIC_SPREAD_LU:
            problems.append("music loudness spreads over %.1f LU" % spread)
    else:
        spread = 0.0
    for root, _, files in os.walk(os.path.join(ASSETS, "sound")):
        for f in files:
            p = os.path.abspath(os.path.join(root, f))
            if p not in listed:
                problems.append("%s: not in the catalogue" % os.path.relpath(p, REPO))
    size = sum(os.path.getsize(os.path.join(r, f)) for r, _, fs in os.walk(os.path.join(ASSETS, "sound")) for f in fs)
    if size > BUDGET:
        problems.append("sound takes %.1f MB, over %.0f MB" % (size / 2 ** 20, BUDGET / 2 ** 20))
    return rows, problems, spread, size


def main(argv=None):
    ap = argparse.ArgumentParser(description="Check the baked sounds on their decoded samples.")
    ap.add_argument("--catalogue", default=CATALOGUE, help="a catalogue, or a configuration document")
    ap.add_argument("--pictures", help="write a spectrogram of every file into this folder")
    ap.add_argument("--playthrough", metavar="PNG",
                    help="mix a play-through as the game would and picture it (and its music alone)")
    ap.add_argument("-v", "--verbose", action="store_true", help="print a line for every file")
    args = ap.parse_args(argv)
    import unittest
    from . import test_soundlib
    tests = unittest.TextTestRunner(verbosity=0, stream=sys.stdout).run(
        unittest.defaultTestLoader.loadTestsFromModule(test_soundlib))
    rows, problems, spread, size = check(args)
    if not tests.wasSuccessful():
        problems.append("the bake's own tests failed")
    if args.verbose:
        for r in rows:
            extra = "".join("  %s %.1f" % (k, r[k]) for k in ("loop", "seam", "lufs", "edges") if k in r)
            print("%-58s %6.2f s  peak %6.1f dBFS%s" % (r["file"], r["seconds"], r["peak"], extra))
    print("%d files, %.2f MB, music within %.2f LU" % (len(rows), size / 2 ** 20, spread))
    if args.playthrough:
        from .playthrough import report
        lines, peak = report(args.catalogue, args.playthrough)
        print("\n".join(lines))
        if peak > -0.1:
            problems.append("the play-through's mix clips (%.1f dBFS)" % peak)
    for p in problems:
        print("FAIL", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
