"""Checks of the baked interface and cast movies: run `python3 art/props/ui_check.py`.

Every picture a place names exists, every nested symbol is defined in the ui or
cast movies, no span, key, label or script lies past its symbol's last frame,
and every symbol with a hit area offers at least 64 x 64 design pixels to a finger.
Exits 1 and lists the faults when any is found.
"""
import os
import sys
import xml.etree.ElementTree as ET

ASSETS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "assets")
INDEXES = ("art/ui/ui.places.movie", "art/cast/cast.places.movie")
MIN_TAP = 64


def load(path, symbols, assets=ASSETS):
    root = ET.parse(os.path.join(assets, path)).getroot()
    for e in root:
        if e.tag == "include":
            load(e.get("file"), symbols, assets)
        elif e.tag == "symbol":
            symbols[e.get("name")] = e
    return symbols


def faults(symbols, assets=ASSETS):
    out = []
    for name, sym in sorted(symbols.items()):
        last = int(sym.get("frames", 1))
        labels = {l.get("name") for l in sym.findall("label")}
        for e in sym:
            where = "%s/%s %s" % (name, e.tag, e.get("name", ""))
            frames = [e.get("from"), e.get("to")] + [k.get("frame") for k in e.findall("key")]
            if e.tag in ("label", "at"):
                frames.append(e.get("frame"))
            for f in frames:
                if f is not None and f.isdigit() and int(f) > last:
                    out.append("%s: frame %s past the last frame %d" % (where, f, last))
            if e.tag == "at" and e.get("goto") and not e.get("goto").isdigit() and e.get("goto") not in labels:
                out.append("%s: no label %s" % (where, e.get("goto")))
            if e.tag != "place":
                continue
            if e.get("image") and not os.path.exists(os.path.join(assets, e.get("image"))):
                out.append("%s: missing picture %s" % (where, e.get("image")))
            if e.get("symbol") and e.get("symbol") not in symbols:
                out.append("%s: unknown symbol %s" % (where, e.get("symbol")))
        hit = sym.get("hit")
        if hit:
            area = sym.find("place[@name='%s']" % hit)
            if area is None:
                out.append("%s: no hit area %s" % (name, hit))
            else:
                w, h = (float(v) for v in area.get("size").split())
                if min(w, h) < MIN_TAP:
                    out.append("%s: hit area %gx%g is under %d px" % (name, w, h, MIN_TAP))
    return out


def main():
    symbols = {}
    for path in INDEXES:
        load(path, symbols)
    found = faults(symbols)
    for f in found:
        print(f)
    print("%d symbols, %d faults" % (len(symbols), len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
