"""Bake every sound of the catalogue into assets/sound/, and the catalogue into the
configuration document.

A file is made again only when what makes it changed: its catalogue entry, or the
code of its kind (effects or music). The record of what was made lies in
art/.cache/sound/.
"""

import argparse
import hashlib
import json
import os
import re
from concurrent.futures import ProcessPoolExecutor

import numpy as np

from . import codec, dsp, measure, table
from .render import quiet_cut

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))
REPO = os.path.dirname(ART)
ASSETS = os.path.join(REPO, "assets", "sound")
CONFIG = os.path.join(REPO, "assets", "config", "config.xml")
CATALOGUE = os.path.join(os.path.dirname(HERE), "catalogue.xml")
CACHE = os.path.join(ART, ".cache", "sound", "made.json")

MUSIC_LUFS = -20.0          # every piece lands here
MUSIC_PEAK = 0.84           # -1.5 dBFS, room for the codec's overshoot
AMBIENCE_DB = {"night": -10.0, "cell": -8.0, "chapel": -11.0, "hall": -9.0}   # under the music

EFFECT_CODE = ["dsp.py", "effects.py", "render.py", "codec.py"]
MUSIC_CODE = EFFECT_CODE + ["music.py", "scores.py", "bake.py"]


def _code_hash(files):
    h = hashlib.sha256()
    for f in files:
        with open(os.path.join(HERE, f), "rb") as fh:
            h.update(fh.read())
    h.update(str(MUSIC_LUFS).encode() + json.dumps(AMBIENCE_DB, sort_keys=True).encode())
    return h.hexdigest()


def jobs():
    """(group, sound, variant, output path, key) for every file of the catalogue."""
    effects, music = _code_hash(EFFECT_CODE), _code_hash(MUSIC_CODE)
    if os.path.exists(dsp_soundfont()):
        music += str(os.path.getsize(dsp_soundfont()))
    out = []
    for g, s in table.all_sounds():
        for v, f in enumerate(s.files()):
            path = os.path.join(ASSETS, g.url, f)
            key = hashlib.sha256(repr((g.name, g.url, s, v, music if g.name == table.MUSIC_GROUP else effects))
                                 .encode()).hexdigest()
            out.append((g, s, v, path, key))
    return out


def dsp_soundfont():
    from .music import SOUNDFONT
    return SOUNDFONT


def make_music(sound):
    """A finished piece: music and ambience at their levels, as a seamless stereo loop."""
    from . import music, scores
    piece = scores.PIECES[sound.recipe]
    rng = np.random.default_rng(_seed(sound.name))
    m, a = music.render_piece(piece, piece.length_beats() * 60.0 / piece.bpm + 0.05, rng)
    gm = 10 ** ((MUSIC_LUFS - measure.loudness(m)) / 20)
    ga = 10 ** ((MUSIC_LUFS + AMBIENCE_DB[piece.ambience] - measure.loudness(a)) / 20)
    y = quiet_cut(m * gm + a * ga)
    y *= 10 ** ((MUSIC_LUFS - measure.loudness(y)) / 20)
    peak = np.max(np.abs(y))
    if peak > MUSIC_PEAK:
        y *= MUSIC_PEAK / peak
    return y


def _seed(name):
    import zlib
    return zlib.crc32(name.encode())


def make(job):
    g, s, v, path, key = job
    from .render import render_effect
    if g.name == table.MUSIC_GROUP:
        y = make_music(s)
    else:
        y = render_effect(s, v)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    codec.encode(y, path, s.kbps, seed=_seed(path))
    return path, key


def _digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def write_catalogue():
    text = table.catalogue_xml()
    with open(CATALOGUE, "w") as f:
        f.write(text)
    return text


def put_into_config(text, config=CONFIG):
    """Replace the `sounds` element of the configuration document with the catalogue,
    leaving every other byte of the file as it is. Returns True when the file changed."""
    if not os.path.exists(config):
        return False
    with open(config, encoding="utf-8") as f:
        doc = f.read()
    m = re.search(r"([ \t]*)<sounds\b[^>]*?(/>|>.*?</sounds>)", doc, re.S)
    indent = m.group(1) if m else "  "
    body = "\n".join((indent + line) if line else line for line in text.rstrip("\n").split("\n"))
    if m:
        new = doc[:m.start()] + body + doc[m.end():]
    else:
        close = doc.rfind("</data>")
        if close < 0:
            raise ValueError("the configuration document has no <data> root")
        new = doc[:close] + body + "\n" + doc[close:]
    if new != doc:
        with open(config, "w", encoding="utf-8") as f:
            f.write(new)
        return True
    return False


def main(argv=None):
    ap = argparse.ArgumentParser(description="Bake the game's sounds and music.")
    ap.add_argument("names", nargs="*", help="bake only these sounds")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--force", action="store_true", help="remake files that did not change")
    args = ap.parse_args(argv)

    try:
        with open(CACHE) as f:
            made = json.load(f)
    except (OSError, ValueError):
        made = {}
    todo = []
    for job in jobs():
        g, s, v, path, key = job
        if args.names and s.name not in args.names:
            continue
        rel = os.path.relpath(path, REPO)
        rec = made.get(rel)
        if not args.force and rec and rec["key"] == key and os.path.exists(path) and _digest(path) == rec["file"]:
            continue
        todo.append(job)
    # the long pieces first, so the pool stays busy
    todo.sort(key=lambda j: j[0].name != table.MUSIC_GROUP)
    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for path, key in pool.map(make, todo):
            rel = os.path.relpath(path, REPO)
            made[rel] = {"key": key, "file": _digest(path)}
            print("baked", rel, flush=True)
    os.makedirs(os.path.dirname(CACHE), exist_ok=True)
    with open(CACHE, "w") as f:
        json.dump(made, f, indent=1, sort_keys=True)
    text = write_catalogue()
    if put_into_config(text):
        print("updated the sounds of", os.path.relpath(CONFIG, REPO))
    print("%d baked, %d up to date" % (len(todo), len(jobs()) - len(todo)))
