"""Cut-out export and the places movie for interface and cast pieces.

A piece is a movie symbol: pictures placed on a timeline, with the instance
names the game looks for.  Pictures are exported once, trimmed, at 1.5 times the
design size (or at design size for the few the game centres by their size),
and the symbol records where each one landed, so no position is typed twice.
"""
import os
from xml.sax.saxutils import quoteattr

import numpy as np
from PIL import Image
from scipy import ndimage

EXPORT = 1.5  # picture pixels per design pixel
BUFFER = 2  # painter buffer pixels per design pixel


def _num(v):
    v = float(v)
    if abs(v - round(v)) < 1e-6:
        return "%d" % round(v)
    return ("%.2f" % v).rstrip("0").rstrip(".")


def downscale(rgba, factor):
    """Premultiplied resample of a straight-alpha float picture."""
    h, w = rgba.shape[:2]
    W, H = max(1, int(round(w * factor))), max(1, int(round(h * factor)))
    a = rgba[..., 3]
    res = lambda ch: np.array(Image.fromarray(ch.astype(np.float32)).resize((W, H), Image.LANCZOS))
    al = np.clip(res(a), 0, 1)
    rgb = [res(rgba[..., i] * a) / np.maximum(al, 1e-4) for i in range(3)]
    return np.clip(np.dstack(rgb + [al]), 0, 1)


def bleed(rgba8):
    """Copy the nearest opaque colour under transparent pixels, so filtering shows no dark fringe."""
    a = rgba8[..., 3]
    solid = a > 8
    if solid.all() or not solid.any():
        return rgba8
    _, (iy, ix) = ndimage.distance_transform_edt(~solid, return_indices=True)
    out = rgba8.copy()
    out[..., :3] = rgba8[iy, ix, :3]
    return out


class Picture:
    """A painted cut-out: a straight-alpha float picture at buffer density and where its top-left lies."""

    def __init__(self, rgba, x, y, density=BUFFER):
        self.rgba, self.x, self.y, self.density = rgba, float(x), float(y), density

    def save(self, folder, name, design_size=False, quality=90):
        """Trim, resample and write name.webp; return (file, x, y, w, h) in design units."""
        factor = (1.0 if design_size else EXPORT) / self.density
        pic = downscale(self.rgba, factor) if factor != 1 else self.rgba
        per = self.density * factor
        a = pic[..., 3] > 1 / 255
        if not a.any():
            raise ValueError("empty picture: " + name)
        ys, xs = np.nonzero(a)
        y0, y1, x0, x1 = ys.min(), ys.max() + 1, xs.min(), xs.max() + 1
        if design_size:
            y0, x0, y1, x1 = 0, 0, pic.shape[0], pic.shape[1]
        pic = pic[y0:y1, x0:x1]
        px = bleed((np.clip(pic, 0, 1) * 255 + 0.5).astype(np.uint8))
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".webp")
        im = Image.fromarray(px, "RGBA")
        if px[..., 3].min() == 255:
            im = im.convert("RGB")
            im.save(path, "WEBP", quality=quality, method=6)
        else:
            im.save(path, "WEBP", quality=quality, method=6, exact=True, alpha_quality=100)
        return (name + ".webp", self.x + x0 / per, self.y + y0 / per, (x1 - x0) / per, (y1 - y0) / per)


class Symbol:
    """A timeline under construction; str() gives its movie XML."""

    def __init__(self, name, cls=None, frames=None, hit=None):
        self.name, self.cls, self.frames, self.hit = name, cls, frames, hit
        self.items = []

    def label(self, name, frame):
        self.items.append(("label", {"name": name, "frame": frame}, None))
        return self

    def place(self, name=None, keys=(), **attrs):
        """attrs as in the movie format; keys: a list of dicts with 'frame' and eased properties."""
        a = {"name": name} if name else {}
        a.update(attrs)
        self.items.append(("place", a, list(keys)))
        return self

    def at(self, frame, **verbs):
        a = {"frame": frame}
        a.update(verbs)
        self.items.append(("at", a, None))
        return self

    @staticmethod
    def _attrs(d):
        out = []
        for k, v in d.items():
            if v is None:
                continue
            if isinstance(v, bool):
                v = "true" if v else "false"
            elif isinstance(v, (int, float, np.floating, np.integer)):
                v = _num(v)
            elif isinstance(v, (tuple, list)):
                v = " ".join(_num(t) for t in v)
            out.append(" %s=%s" % (k, quoteattr(str(v))))
        return "".join(out)

    def __str__(self):
        head = {"name": self.name, "class": self.cls, "frames": self.frames, "hit": self.hit}
        lines = ["  <symbol%s>" % self._attrs(head)]
        for kind, a, keys in self.items:
            if kind == "place" and keys:
                lines.append("    <place%s>" % self._attrs(a))
                lines += ["      <key%s/>" % self._attrs(k) for k in keys]
                lines.append("    </place>")
            else:
                lines.append("    <%s%s/>" % (kind, self._attrs(a)))
        lines.append("  </symbol>")
        return "\n".join(lines)


class Sheet:
    """The pictures and symbols of one asset folder (assets/art/ui, assets/art/cast)."""

    def __init__(self, root, folder):
        self.root, self.folder = root, folder  # root: the assets folder; folder: e.g. "art/ui"
        self.symbols = {}

    def picture(self, pic, name, design_size=False):
        """Write a picture and return the place attributes that put it where it was painted."""
        f, x, y, w, h = pic.save(os.path.join(self.root, self.folder), name, design_size)
        return {"image": self.folder + "/" + f, "size": (w, h), "x": x, "y": y}

    def add(self, symbol):
        if symbol.name in self.symbols:
            raise ValueError("symbol twice: " + symbol.name)
        self.symbols[symbol.name] = symbol
        return symbol

    def write(self, name):
        body = "\n".join(str(self.symbols[k]) for k in sorted(self.symbols))
        path = os.path.join(self.root, self.folder, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write("<movie>\n" + body + "\n</movie>\n")
        return path
