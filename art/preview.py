"""Compose a scene from its places movie, as the game would show it (used by art/sheet)."""
import os
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")


def compose(movie, symbols=None, hide=(), shift=0.0, view=(0, 0, 1024, 768), scale=1.0, shifts=None):
    """RGB array of the named symbols' places drawn in order; shift moves every symbol by x design pixels
    (shifts maps symbol -> factor of shift, for parallax)."""
    x0, y0, w, h = view
    out = np.zeros((int(h * scale), int(w * scale), 3), np.float32)
    root = ET.parse(movie).getroot()
    library = {}
    for inc in root.iter("include"):
        for sym in ET.parse(os.path.join(ASSETS, inc.get("file"))).getroot().iter("symbol"):
            library[sym.get("name")] = sym

    def flat(places, ox=0.0, oy=0.0, k=1.0):
        """Image places with the offsets of the symbol instances they sit in (frame 1, no rotation)."""
        for p in places:
            if p.get("symbol") in library:
                k2 = k * float(p.get("scale", 1))
                yield from flat(library[p.get("symbol")].findall("place"), ox + float(p.get("x", 0)) * k,
                                oy + float(p.get("y", 0)) * k, k2)
            else:
                yield p, ox, oy, k

    for sym in root.iter("symbol"):
        name = sym.get("name")
        if symbols and name not in symbols:
            continue
        dx = shift * (shifts or {}).get(name, 1.0)
        for p, ix, iy, k in flat(sym.findall("place")):
            if p.get("name") in hide or p.get("visible") == "false" or int(p.get("from", 1)) > 1:
                continue  # frame 1 only
            src = p.get("image") or (p.get("images") % 1 if p.get("images") else None)
            if not src:
                continue
            im = Image.open(os.path.join(ASSETS, src)).convert("RGBA")
            sw, sh = (float(v) * k for v in p.get("size").split())
            ox, oy = (float(v) * k for v in (p.get("origin") or "0 0").split())
            px, py = ix + float(p.get("x")) * k - ox + dx - x0, iy + float(p.get("y")) * k - oy - y0
            W, H = max(1, int(round(sw * scale))), max(1, int(round(sh * scale)))
            a = np.asarray(im.resize((W, H), Image.LANCZOS), np.float32) / 255
            X, Y = int(round(px * scale)), int(round(py * scale))
            xa, ya, xb, yb = max(X, 0), max(Y, 0), min(X + W, out.shape[1]), min(Y + H, out.shape[0])
            if xa >= xb or ya >= yb:
                continue
            s = a[ya - Y: yb - Y, xa - X: xb - X]
            if p.get("blend") == "add":
                out[ya:yb, xa:xb] += s[..., :3] * s[..., 3:]
            else:
                out[ya:yb, xa:xb] = out[ya:yb, xa:xb] * (1 - s[..., 3:]) + s[..., :3] * s[..., 3:]
    return np.clip(out, 0, 1)


def save(rgb, path):
    Image.fromarray((rgb * 255 + 0.5).astype(np.uint8)).save(path)


if __name__ == "__main__":
    import sys

    movie, out = sys.argv[1], sys.argv[2]
    view = tuple(map(float, sys.argv[3].split(","))) if len(sys.argv) > 3 else (-168, 0, 1360, 768)
    hide = sys.argv[4].split(",") if len(sys.argv) > 4 else ()
    save(compose(movie, view=view, hide=hide), out)
